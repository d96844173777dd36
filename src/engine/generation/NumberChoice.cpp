// The number-choice dialog's logic: weights, the status sentence, value lists, the random fill, the row
// editor.
#include "generation/NumberChoice.h"

#include "core/Dates.h"
#include "core/Errors.h"
#include "core/IntConv.h"
#include "formats/ValueList.h"

namespace ko {

namespace {
// CheckBox1Click compares weight texts with this one, so a weight of zero has to be spelled
// exactly this way to uncheck its box.
const QString kZero = QStringLiteral("0");
constexpr int kListModeCaptionLine = 36;
}  // namespace

// Index 0 stands for no number and stays unchecked, so indices and numbers agree.
NumberChoice::NumberChoice() {
    checked.fill(true);
    checked[0] = false;
    colour.fill(ChoiceColour::Info);
}

QString NumberChoice::sentence(int n) const {
    return QStringLiteral("Die Zahl %1 geht mit der Gewichtung %2 in die Berechnung ein")
        .arg(n)
        .arg(weight[n]);
}

// Acts only on a change, which keeps a repeated call from stepping the weight twice and ends the
// recursion with CheckBox1Click.
void NumberChoice::setChecked(int n, bool on) {
    if (checked[n] == on) return;
    checked[n] = on;
    CheckBox1Click(n);
}

// Checking a number steps its weight: "3" becomes "4", or "2" while Minus is set. Unchecking keeps
// a weight that is a whole number from 0 up.
void NumberChoice::CheckBox1Click(int n) {
    if (checked[n]) {
        auto value = toInt(weight[n]);
        weight[n] = value ? QString::number(qint64(*value) + (Minus ? -1 : 1)) : kZero;
    }
    if (auto value = toInt(weight[n]); !value || *value < 0) weight[n] = kZero;
    // With Minus set, "1" drops to "0" and the box unchecks itself; the nested call finds it
    // unchecked and changes nothing more.
    if (weight[n] == kZero) setChecked(n, false);
    status = sentence(n);
}

// Minus stays set until the next press with the other button, so later checks made by code
// subtract too. A right press doesn't toggle the box, hence the direct call.
void NumberChoice::CheckBox17MouseDown(int n, bool rightButton) {
    Minus = rightButton;
    if (rightButton) CheckBox1Click(n);
}

void NumberChoice::CheckBox1MouseMove(int n) { status = sentence(n); }

void NumberChoice::uncheckAll() {
    for (int n = 1; n <= 42; ++n) {
        setChecked(n, false);
        colour[n] = ChoiceColour::Info;
    }
}

// The first click starts the draw, each later one fixes one more number, and the click after
// Losgeht reaches MaxTipp ends it. With MaxTipp 6 that is seven clicks.
void NumberChoice::BitBtn4Click() {
    if (Timer1Enabled && Losgeht >= MaxTipp) {
        FormClose();
    } else if (Timer1Enabled) {
        ++Losgeht;
    } else {
        Timer1Enabled = true;
        uncheckAll();
        Tippreihe.fill(0);
        Losgeht = 1;
    }
}

// Each tick keeps the entries of Tippreihe below Losgeht and draws the rest anew.
void NumberChoice::Timer1Timer(RandomGenerator& random) {
    zufallCaption = QString::number(Losgeht) + QStringLiteral(" Stopp");
    uncheckAll();
    for (int i = 1; i < Losgeht; ++i) {
        setChecked(Tippreihe[i], true);
        colour[Tippreihe[i]] = ChoiceColour::Yellow;
    }
    for (int i = Losgeht; i <= MaxTipp;) {
        int a = static_cast<int>(random.next(42)) + 1;
        Tippreihe[i] = a;
        // A number already checked is drawn again: i stays put, so the next draw overwrites this
        // entry.
        if (checked[a]) continue;
        setChecked(a, true);
        colour[a] = ChoiceColour::Yellow;
        ++i;
    }
}

// The checks and colours of the last tick stay, as they are the result of the draw.
void NumberChoice::FormClose() {
    Timer1Enabled = false;
    zufallCaption = QStringLiteral("Zufall");
    Losgeht = 1;
}

// Repeats each checked number by its weight, in ascending order; 0 counts as one copy and a
// negative weight as none. Weights "2" for 4 and "0" for 9 give 4, 4, 9.
NumberPool NumberChoice::poolFromWeights() const {
    NumberPool pool;
    for (int n = 1; n <= 42; ++n) {
        if (!checked[n]) continue;
        auto w = toInt(weight[n]);
        if (!w)
            throw Error(QStringLiteral("Die Gewichtung \"%1\" der Zahl %2 ist keine ganze Zahl.")
                            .arg(weight[n])
                            .arg(n),
                        kWeightNotWholeMessage, weight[n], QString::number(n));
        int copies = *w == 0 ? 1 : std::max(*w, 0);
        // Tested before inserting, and in 64 bits so that a huge weight cannot overflow the sum.
        if (qint64(pool.size()) + copies > kMaxPoolEntries)
            throw Error(
                QStringLiteral("Mit der Gewichtung %1 der Zahl %2 hätte die Liste mehr als %3 Einträge.")
                    .arg(weight[n])
                    .arg(n)
                    .arg(kMaxPoolEntries),
                kWeightTooLargeMessage, weight[n], QString::number(n));
        pool.insert(pool.end(), copies, n);
    }
    return pool;
}

void NumberChoice::SpeedButton1Save(const QString& path) {
    ValueList list;
    for (int n = 1; n <= 42; ++n) {
        // An empty line means unchecked when loading, so a checked number needs some text.
        if (checked[n] && weight[n].isEmpty()) weight[n] = QStringLiteral("1");
        if (checked[n]) list[n] = weight[n];
    }
    saveValueList(list, path);
}

void NumberChoice::SpeedButton2Load(const QString& path) {
    // Read completely first, so an exception leaves the choice unchanged.
    ValueList list = readValueList(path);
    for (int n = 1; n <= 42; ++n) {
        const QString& line = list[n];
        setChecked(n, !line.isEmpty());
        // The file decides: after a right click the weight change of a check subtracts and may uncheck the
        // box again, which would lose a number of the list.
        checked[n] = !line.isEmpty();
        // Set last, because setChecked alters the weight.
        weight[n] = line.isEmpty() ? QStringLiteral("1") : line;
    }
}

// The reverse of poolFromWeights: a pool of 5, 5, 9 checks 5 with weight "2" and 9 with "1".
NumberChoice listModeChoice(const NumberPool& pool) {
    std::array<int, 43> counts{};
    for (int n : pool)
        if (n >= 1 && n <= 42) ++counts[n];
    NumberChoice choice;
    for (int n = 1; n <= 42; ++n) {
        choice.setChecked(n, counts[n] > 0);
        choice.weight[n] = QString::number(counts[n]);
    }
    return choice;
}

QString defaultValueListName(double today) { return formatYyyymmdd(today) + QStringLiteral(".hlw"); }

void beginRowEditor(NumberChoice& choice, const TipRow& row, int rowNumber, const MessageList& messages) {
    choice.caption = QString::number(rowNumber) + QStringLiteral(". ") + messages.text(kRowWordMessage);
    choice.rechnenVisible = false;
    choice.zufallVisible = true;
    choice.MaxTipp = 6;
    choice.uncheckAll();
    for (const QString& box : row.boxes) {
        auto n = toInt(box);
        // Stops at the first box without a valid number; the numbers before it stay checked.
        if (!n || *n < 1 || *n > 42) break;
        choice.setChecked(*n, true);
        choice.colour[*n] = ChoiceColour::Yellow;
    }
}

// Takes the six smallest checked numbers in ascending order; with fewer, the remaining boxes keep
// their old text.
std::array<QString, 6> rowEditorResult(const NumberChoice& choice, const TipRow& row) {
    std::array<QString, 6> boxes = row.boxes;
    size_t b = 0;
    for (int n = 1; n <= 42 && b < boxes.size(); ++n)
        if (choice.checked[n]) boxes[b++] = QString::number(n);
    return boxes;
}

void endRowEditor(NumberChoice& choice, const MessageList& messages) {
    choice.rechnenVisible = true;
    choice.zufallVisible = false;
    choice.colour.fill(ChoiceColour::Info);
    choice.caption = messages.text(kListModeCaptionLine);
}

}  // namespace ko
