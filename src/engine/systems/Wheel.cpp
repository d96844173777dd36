// Wheels: the bounds, the input check, the exhaustive check and the search.
#include "systems/Wheel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>

#include "systems/WheelMath.h"

namespace ko {

using wheelmath::binomial;

namespace {

constexpr uint64_t kSaturated = std::numeric_limits<uint64_t>::max();

// ceil(a * b / c) without overflow for the sizes here, saturating.
uint64_t ceilMulDiv(uint64_t a, uint64_t b, uint64_t c) {
    if (b != 0 && a > kSaturated / b) return kSaturated;
    return (a * b + c - 1) / c;
}

uint64_t schoenheim(int v, int k, int t) {
    if (t == 0) return 1;
    return ceilMulDiv(static_cast<uint64_t>(v), schoenheim(v - 1, k - 1, t - 1), static_cast<uint64_t>(k));
}

// The chosen numbers' positions: bit i for the i-th number ascending; 0 when a number is not chosen or a
// number repeats, so that the row is not six chosen numbers.
uint64_t rowMask(const WheelRow& row, const std::vector<int>& numbers) {
    uint64_t mask = 0;
    for (int n : row) {
        auto it = std::lower_bound(numbers.begin(), numbers.end(), n);
        if (it == numbers.end() || *it != n) return 0;
        mask |= uint64_t{1} << (it - numbers.begin());
    }
    return std::popcount(mask) == 6 ? mask : 0;
}

// Every M-subset of the v positions shares at least T with some row: the subsets each row meets are marked
// by rank, then all ranks must be marked.
bool masksCoverAll(int v, const std::vector<uint64_t>& rows, int t, int m) {
    if (rows.empty()) return false;
    uint64_t total = binomial(v, m);
    std::vector<uint64_t> marked((total + 63) / 64, 0);
    const wheelmath::RankTable& ranks = wheelmath::RankTable::instance();
    for (uint64_t row : rows)
        wheelmath::forEachCoveredSubset(row, v, t, m, [&](uint64_t s) {
            uint32_t r = ranks.rank(s);
            marked[r >> 6] |= uint64_t{1} << (r & 63);
        });
    for (uint64_t i = 0; i + 1 < marked.size(); ++i)
        if (marked[i] != kSaturated) return false;
    uint64_t tailBits = total - (marked.size() - 1) * 64;
    uint64_t tailMask = tailBits == 64 ? kSaturated : (uint64_t{1} << tailBits) - 1;
    return (marked.back() & tailMask) == tailMask;
}

std::vector<WheelRow> rowsOfMasks(const std::vector<uint64_t>& masks, const std::vector<int>& numbers) {
    std::vector<WheelRow> rows;
    rows.reserve(masks.size());
    for (uint64_t mask : masks) {
        WheelRow row{};
        uint8_t pos[64];
        int n = wheelmath::positionsOf(mask, pos);
        for (int i = 0; i < 6 && i < n; ++i) row[i] = numbers[pos[i]];
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The search over positions 0 .. v-1. The state is a list of rows and, for every M-subset by rank, how many
// rows meet it in at least T positions; the uncovered subsets are kept in a list for picking one at random.
class WheelSearch {
public:
    WheelSearch(int v, int t, int m, uint32_t seed, uint64_t lowerBound, const WheelOptions& options)
        : v_(v), t_(t), m_(m), lowerBound_(lowerBound), options_(options), rng_(seed) {
        total_ = binomial(v, m);
        all_ = (uint64_t{1} << v) - 1;
        count_.assign(total_, 0);
        pos_.resize(total_);
        uncovered_.resize(total_);
        for (uint32_t s = 0; s < total_; ++s) pos_[s] = uncovered_[s] = s;
        // The work one unit of effort buys: subset ranks computed and rows looked at.
        budget_ = static_cast<uint64_t>(std::clamp(options.effort, 1, 10)) * 150'000'000ull;
    }

    // Rows for every uncovered subset, each the best of some random candidates that cover it.
    void construct() {
        // More candidates where a row covers few subsets and looking at one is cheap.
        const uint64_t candidates = std::clamp<uint64_t>(20000 / binomialSum(), 6, 64);
        while (!uncovered_.empty()) {
            uint64_t s = wheelmath::subsetOfRank(uncovered_[below(uncovered_.size())], m_, v_);
            uint8_t sPos[8];
            int nS = wheelmath::positionsOf(s, sPos);
            uint64_t best = 0;
            int bestGain = -1;
            for (uint64_t candidate = 0; candidate < candidates; ++candidate) {
                // T of the subset's positions, then any others.
                uint64_t row = 0;
                std::shuffle(sPos, sPos + nS, rng_);
                for (int i = 0; i < t_; ++i) row |= uint64_t{1} << sPos[i];
                while (std::popcount(row) < 6) row |= uint64_t{1} << below(v_);
                int gain = 0;
                wheelmath::forEachCoveredSubset(row, v_, t_, m_, [&](uint64_t c) {
                    if (count_[ranks_.rank(c)] == 0) ++gain;
                });
                work_ += binomialSum();
                if (gain > bestGain) {
                    bestGain = gain;
                    best = row;
                }
            }
            addRow(best);
        }
        best_ = rows_;
        reportProgress();
    }

    // Takes away the row that alone covers the fewest subsets and repairs the rest by moving one position of
    // one row at a time, until the budget is spent, a stop is asked or the bound is reached.
    void improve() {
        std::vector<uint32_t> lost, gained;
        uint64_t moves = 0;
        while (rows_.size() > 1 && rows_.size() > lowerBound_ && work_ < budget_ && !stopped_) {
            removeRow(leastNeededRow());
            double temperature = kStartTemperature;
            uint64_t movesAtTemperature = 0;
            const uint64_t movesPerStep = std::max<uint64_t>(200, rows_.size() * 5);
            while (!uncovered_.empty() && work_ < budget_) {
                if ((++moves & 255) == 0) {
                    if (options_.stopRequested && options_.stopRequested()) {
                        stopped_ = true;
                        break;
                    }
                    if ((moves & 16383) == 0) reportProgress();
                }
                move(temperature, lost, gained);
                if (++movesAtTemperature == movesPerStep) {
                    movesAtTemperature = 0;
                    temperature *= kCooling;
                    if (temperature < kEndTemperature) temperature = kStartTemperature;
                }
            }
            if (!uncovered_.empty()) break;
            best_ = rows_;
            reportProgress();
        }
    }

    const std::vector<uint64_t>& best() const { return best_; }
    bool stopped() const { return stopped_; }

private:
    // The annealing: the temperature falls step by step from the start to the end, then starts again.
    static constexpr double kStartTemperature = 0.5;
    static constexpr double kEndTemperature = 0.04;
    static constexpr double kCooling = 0.97;

    uint64_t below(uint64_t n) { return rng_() % n; }
    double unit() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

    uint64_t binomialSum() const {
        uint64_t sum = 0;
        for (int i = t_; i <= m_ && i <= 6; ++i) sum += binomial(6, i) * binomial(v_ - 6, m_ - i);
        return sum;
    }

    void cover(uint32_t s) {
        if (count_[s]++ == 0) {
            uint32_t last = uncovered_.back();
            uncovered_[pos_[s]] = last;
            pos_[last] = pos_[s];
            uncovered_.pop_back();
        }
    }
    void uncover(uint32_t s) {
        if (--count_[s] == 0) {
            pos_[s] = static_cast<uint32_t>(uncovered_.size());
            uncovered_.push_back(s);
        }
    }

    void addRow(uint64_t row) {
        rows_.push_back(row);
        wheelmath::forEachCoveredSubset(row, v_, t_, m_, [&](uint64_t s) { cover(ranks_.rank(s)); });
        work_ += binomialSum();
    }

    void removeRow(size_t index) {
        uint64_t row = rows_[index];
        rows_[index] = rows_.back();
        rows_.pop_back();
        wheelmath::forEachCoveredSubset(row, v_, t_, m_, [&](uint64_t s) { uncover(ranks_.rank(s)); });
        work_ += binomialSum();
    }

    size_t leastNeededRow() {
        size_t best = 0;
        uint64_t bestAlone = kSaturated;
        for (size_t r = 0; r < rows_.size(); ++r) {
            uint64_t alone = 0;
            wheelmath::forEachCoveredSubset(rows_[r], v_, t_, m_, [&](uint64_t s) {
                if (count_[ranks_.rank(s)] == 1) ++alone;
            });
            if (alone < bestAlone) {
                bestAlone = alone;
                best = r;
            }
        }
        work_ += binomialSum() * rows_.size();
        return best;
    }

    // One step: an uncovered subset S at random, a row meeting it in T - 1 positions (else in the most), one
    // of the row's positions outside S exchanged for one of S outside the row. Taken when it covers more or
    // by the annealing rule.
    void move(double temperature, std::vector<uint32_t>& lost, std::vector<uint32_t>& gained) {
        uint64_t s = wheelmath::subsetOfRank(uncovered_[below(uncovered_.size())], m_, v_);
        size_t chosen = 0;
        int chosenMeet = -1;
        uint64_t ties = 0;
        for (size_t r = 0; r < rows_.size(); ++r) {
            int meet = std::popcount(rows_[r] & s);
            if (meet > chosenMeet) {
                chosenMeet = meet;
                chosen = r;
                ties = 1;
            } else if (meet == chosenMeet && below(++ties) == 0) {
                chosen = r;
            }
        }
        uint64_t row = rows_[chosen];
        uint8_t outPos[8], inPos[8];
        int nOut = wheelmath::positionsOf(row & ~s, outPos);
        int nIn = wheelmath::positionsOf(s & ~row, inPos);
        uint64_t x = uint64_t{1} << outPos[below(nOut)];
        uint64_t y = uint64_t{1} << inPos[below(nIn)];

        // The subsets the row stops covering hold x, not y and exactly T of the row; those it starts covering
        // hold y, not x and exactly T of the new row. Both are {x or y} + (T - 1 of the row without x) +
        // (M - T of the positions in neither).
        lost.clear();
        gained.clear();
        uint8_t keep[8], other[64];
        int nKeep = wheelmath::positionsOf(row & ~x, keep);
        int nOther = wheelmath::positionsOf(all_ & ~(row | y), other);
        int delta = 0;
        wheelmath::forEachSubset(keep, nKeep, t_ - 1, 0, [&](uint64_t a) {
            wheelmath::forEachSubset(other, nOther, m_ - t_, a, [&](uint64_t ab) {
                uint32_t l = ranks_.rank(ab | x);
                uint32_t g = ranks_.rank(ab | y);
                lost.push_back(l);
                gained.push_back(g);
                if (count_[l] == 1) ++delta;
                if (count_[g] == 0) --delta;
            });
        });
        work_ += 5 * lost.size() + rows_.size() + v_ + 32;
        if (delta > 0 && unit() >= std::exp(-delta / temperature)) return;
        for (uint32_t g : gained) cover(g);
        for (uint32_t l : lost) uncover(l);
        rows_[chosen] = (row & ~x) | y;
    }

    void reportProgress() {
        if (!options_.progress) return;
        WheelProgress p;
        p.bestRows = static_cast<int>(best_.size());
        p.permille =
            static_cast<int>(std::min<uint64_t>(1000, work_ * 1000 / std::max<uint64_t>(1, budget_)));
        options_.progress(p);
    }

    int v_, t_, m_;
    uint64_t lowerBound_;
    const WheelOptions& options_;
    std::mt19937_64 rng_;
    const wheelmath::RankTable& ranks_ = wheelmath::RankTable::instance();
    uint64_t total_ = 0;
    uint64_t all_ = 0;
    uint64_t work_ = 0;
    uint64_t budget_ = 0;
    bool stopped_ = false;
    std::vector<uint64_t> rows_;
    std::vector<uint64_t> best_;
    std::vector<uint32_t> count_;
    std::vector<uint32_t> pos_;
    std::vector<uint32_t> uncovered_;
};

}  // namespace

bool isWheelGuarantee(WheelGuarantee g) { return 1 <= g.t && g.t <= g.m && g.m <= 6; }

bool wheelOneRowSuffices(int v, WheelGuarantee g) { return g.m - (v - 6) >= g.t; }

uint64_t wheelLowerBound(int v, WheelGuarantee g) {
    if (g.m == g.t) return schoenheim(v, 6, g.t);
    uint64_t perRow = 0;
    for (int i = g.t; i <= g.m; ++i) perRow += binomial(6, i) * binomial(v - 6, g.m - i);
    return std::max<uint64_t>(1, (binomial(v, g.m) + perRow - 1) / perRow);
}

WheelInputProblem checkWheelInput(const std::vector<int>& numbers, WheelGuarantee g) {
    if (numbers.size() < static_cast<size_t>(kWheelMinNumbers)) return WheelInputProblem::TooFewNumbers;
    if (numbers.size() > static_cast<size_t>(kWheelMaxNumbers)) return WheelInputProblem::TooManyNumbers;
    uint64_t seen = 0;
    for (int n : numbers) {
        if (n < 1 || n > 42) return WheelInputProblem::NumberOutOfRange;
        if (seen & (uint64_t{1} << n)) return WheelInputProblem::NumberTwice;
        seen |= uint64_t{1} << n;
    }
    if (!isWheelGuarantee(g)) return WheelInputProblem::BadGuarantee;
    if (wheelLowerBound(static_cast<int>(numbers.size()), g) > kWheelMaxRows)
        return WheelInputProblem::TooManyRows;
    return WheelInputProblem::None;
}

bool wheelMeetsGuarantee(const std::vector<int>& numbers, const std::vector<WheelRow>& rows,
                         WheelGuarantee g) {
    std::vector<int> sorted = numbers;
    std::sort(sorted.begin(), sorted.end());
    if (sorted.size() < 6 || sorted.size() > static_cast<size_t>(kWheelMaxNumbers) || !isWheelGuarantee(g) ||
        std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end())
        return false;
    std::vector<uint64_t> masks;
    for (const WheelRow& row : rows) {
        uint64_t mask = rowMask(row, sorted);
        if (mask == 0) return false;
        masks.push_back(mask);
    }
    return masksCoverAll(static_cast<int>(sorted.size()), masks, g.t, g.m);
}

WheelResult findWheel(std::vector<int> numbers, WheelGuarantee g, const WheelOptions& options) {
    if (checkWheelInput(numbers, g) != WheelInputProblem::None)
        throw std::invalid_argument("findWheel: numbers or guarantee out of range");
    std::sort(numbers.begin(), numbers.end());
    const int v = static_cast<int>(numbers.size());
    WheelResult result;
    result.numbers = numbers;
    result.guarantee = g;
    result.lowerBound = wheelLowerBound(v, g);

    std::vector<std::vector<uint64_t>> candidates;
    if (wheelOneRowSuffices(v, g)) {
        candidates.push_back({uint64_t{0x3f}});
    } else {
        WheelSearch search(v, g.t, g.m, options.seed, result.lowerBound, options);
        search.construct();
        candidates.push_back(search.best());
        search.improve();
        candidates.push_back(search.best());
        result.stopped = search.stopped();
    }
    // The smallest candidate that passes the exhaustive check.
    std::sort(candidates.begin(), candidates.end(),
              [](const auto& a, const auto& b) { return a.size() < b.size(); });
    for (const auto& masks : candidates) {
        std::vector<WheelRow> rows = rowsOfMasks(masks, numbers);
        if (wheelMeetsGuarantee(numbers, rows, g)) {
            result.rows = std::move(rows);
            return result;
        }
    }
    throw std::logic_error("findWheel: no set met the guarantee");
}

}  // namespace ko
