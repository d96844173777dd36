// The drawing-number analysis and its report.
#include "evaluation/NumberAnalysis.h"

#include <bit>
#include <cmath>

#include "core/Dates.h"
#include "core/IntConv.h"
#include "history/Navigation.h"

namespace ko {

namespace {

// Message line of the first table's heading; the other three follow it.
constexpr int kFirstHeading = 40;

// Row 1's hits in many drawings: one AND and one popcount when the row is six different numbers the masks
// can hold and the record's mask is exact, otherwise the row check itself.
class RowHits {
public:
    explicit RowHits(const TipRow& row) : row_(row) {
        for (const QString& text : row.boxes) {
            auto n = toInt(text);
            if (!n || *n < 1 || *n > 63 || (mask_ & bit(*n))) {
                exact_ = false;
                return;
            }
            mask_ |= bit(*n);
        }
    }
    int in(const HistorySnapshot& history, size_t record) const {
        if (exact_ && history.maskExact[record]) return std::popcount(mask_ & history.numberMasks[record]);
        return Zettelcheck(row_.boxes, row_.lucky, checkDrawingOf(history.records[record])).Gewinn;
    }

private:
    static uint64_t bit(int n) { return uint64_t(1) << n; }
    const TipRow& row_;
    uint64_t mask_ = 0;
    bool exact_ = true;
};

class Analysis {
public:
    Analysis(const HistorySnapshot& h, const NumberAnalysisInput& in, const NumberAnalysisEvents& ev)
        : h_(h), in_(in), ev_(ev) {
        s_.rows = in.rows;
        s_.position = in.position;
        s_.picker = in.picker;
        s_.aktDatum = in.aktDatum;
        s_.Datum1 = in.Datum1;
        s_.Zahl = in.Zahl;
        s_.rowCheck = in.rowCheck;
        s_.total = h.empty() ? 0 : std::max(0, static_cast<int>(h.size()) - 1 - in.position);
    }

    NumberAnalysisState run() {
        s_.e = s_.picker + 10;
        // An empty history has no newest drawing for the passes to reach. Nor has the navigation when the
        // newest drawing falls on a switched-off day: the passes end where the next drawing it would show is
        // no later one, so the tables stand as at the newest drawing it shows.
        for (bool first = true; !h_.empty() && s_.e > s_.Datum1 && (first || nextMovesOn()); first = false) {
            const int from = s_.position;
            fillRow1();
            if (ev_.pass && !ev_.pass(s_)) {
                s_.stopped = true;
                break;
            }
            if (!countEarlier()) {
                s_.answeredNo = true;
                break;
            }
            s_.e = h_.records.back().Datum;
            lookAhead();
            s_.done = std::max(0, s_.position - in_.position);
            if (s_.position <= from) break;
        }
        return std::move(s_);
    }

private:
    void checkRows() {
        s_.completeCheck = checkAllRows(s_.rows, s_.Zahl, s_.rowCheck);
        s_.rowCheck = s_.completeCheck->rowCheck;
    }

    // The unlocked rows cleared and checked, then the shown drawing's numbers typed into row 1.
    void fillRow1() {
        clearUnlockedRows(s_.rows);
        checkRows();
        for (int b = 0; b < 6; ++b) s_.rows[0].boxes[b] = Edit1Change(QString::number(s_.Zahl[b + 1]));
    }

    // Row 1 against every drawing from aktDatum up to the one it comes from; false when a question was
    // answered with anything but yes.
    bool countEarlier() {
        s_.rowCheck.Gewinn = 0;
        s_.dfb = s_.picker;
        const RowHits hits(s_.rows[0]);
        for (size_t i = 0; i < h_.size(); ++i) {
            const TZiehung& z = h_.records[i];
            if (z.Datum < s_.aktDatum || z.Datum >= s_.dfb) continue;
            const int gewinn = hits.in(h_, i);
            if (gewinn <= 6) ++s_.tables[0][gewinn];
            if (gewinn < in_.threshold) continue;
            s_.Datum1 = z.Datum;
            s_.Zahl = checkDrawingOf(z);
            s_.rowCheck = Zettelcheck(s_.rows[0].boxes, s_.rows[0].lucky, s_.Zahl);
            if (ev_.question && !ev_.question(s_, i)) return false;
        }
        return true;
    }

    // What the previous- and next-drawing buttons do: show the drawing and check the rows against it.
    void show(int position) {
        const TZiehung& z = h_.records[position];
        s_.position = position;
        s_.navigated = true;
        s_.Datum1 = z.Datum;
        s_.Zahl = checkDrawingOf(z);
        if (pickerTakes(z.Datum)) s_.picker = std::floor(z.Datum);
        s_.aktDatum = in_.startDate;
        checkRows();
    }
    bool nextMovesOn() const {
        return nextShown(h_, s_.position, in_.saturdays, in_.wednesdays) > s_.position;
    }
    void next() { show(nextShown(h_, s_.position, in_.saturdays, in_.wednesdays)); }
    void previous() { show(previousShown(h_, s_.position, in_.saturdays, in_.wednesdays)); }

    // Row 1, the numbers under analysis, against the drawing shown.
    void count(int table) {
        const int hits = Zettelcheck(s_.rows[0].boxes, s_.rows[0].lucky, s_.Zahl).Gewinn;
        if (hits <= 6) ++s_.tables[table][hits];
    }

    // The next three drawings, each counted when the navigation could move to it; the pass ends with the
    // next drawing shown.
    void lookAhead() {
        const double d0 = s_.picker;
        next();
        const double d1 = s_.picker;
        if (d1 > d0) {
            count(1);
            next();
            const double d2 = s_.picker;
            if (d2 > d1) {
                count(2);
                next();
                if (s_.picker > d2) {
                    count(3);
                    previous();
                }
                previous();
            }
        }
        s_.picker = d1;
    }

    const HistorySnapshot& h_;
    const NumberAnalysisInput& in_;
    const NumberAnalysisEvents& ev_;
    NumberAnalysisState s_;
};

}  // namespace

NumberAnalysisState analyseDrawingNumbers(const HistorySnapshot& history, const NumberAnalysisInput& input,
                                          const NumberAnalysisEvents& events) {
    return Analysis(history, input, events).run();
}

QStringList numberReportLines(const std::array<HitTable, 4>& tables, const MessageList& messages) {
    QStringList lines;
    for (int t = 0; t < 4; ++t) {
        if (t > 0) lines << QStringLiteral(" ");
        lines << messages.text(kFirstHeading + t);
        for (int i = 0; i <= 6; ++i) lines << QStringLiteral("%1x    =>%2").arg(i).arg(tables[t][i]);
    }
    return lines;
}

}  // namespace ko
