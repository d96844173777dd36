// The counting underneath the wheel search and its check: binomial coefficients, the rank of a subset among
// all subsets of its size (colexicographic), and the subsets of a given size of a set of positions.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace ko::wheelmath {

constexpr int kMaxN = 64;
constexpr int kMaxK = 7;

struct Binomials {
    std::array<std::array<uint64_t, kMaxK>, kMaxN + 1> c{};
    constexpr Binomials() {
        for (int n = 0; n <= kMaxN; ++n) {
            c[n][0] = 1;
            for (int k = 1; k < kMaxK; ++k) c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline constexpr Binomials kBinomials{};

// C(n, k) for 0 <= n <= 64, 0 <= k <= 6; 0 for k > n.
constexpr uint64_t binomial(int n, int k) { return kBinomials.c[n][k]; }

// The colexicographic rank of the set of positions in `mask` among all sets of its size: sum C(c_j, j + 1)
// over its positions c_0 < c_1 < ... .
inline uint32_t subsetRank(uint64_t mask) {
    uint64_t rank = 0;
    int j = 1;
    while (mask) {
        rank += kBinomials.c[std::countr_zero(mask)][j++];
        mask &= mask - 1;
    }
    return static_cast<uint32_t>(rank);
}

// The same rank by table look-up: the 42 positions in three chunks of 14, each chunk's share of the sum read
// from a table by the chunk's bits and the number of positions below the chunk.
class RankTable {
public:
    RankTable() {
        for (int chunk = 0; chunk < kChunks; ++chunk)
            for (int below = 0; below < kMaxK; ++below)
                for (uint32_t bits = 0; bits < kChunkSize; ++bits) {
                    uint64_t sum = 0;
                    int j = below + 1;
                    for (int b = 0; b < kChunkBits; ++b)
                        if (bits & (1u << b)) {
                            if (j < kMaxK) sum += kBinomials.c[chunk * kChunkBits + b][j];
                            ++j;
                        }
                    table_[chunk][below][bits] = static_cast<uint32_t>(sum);
                }
    }
    // For a set of at most six positions below 42.
    uint32_t rank(uint64_t mask) const {
        uint32_t c0 = mask & kChunkMask, c1 = (mask >> kChunkBits) & kChunkMask,
                 c2 = mask >> (2 * kChunkBits);
        int n0 = std::popcount(c0);
        int n1 = n0 + std::popcount(c1);
        if (n1 >= kMaxK) n1 = kMaxK - 1;  // the chunk above then holds nothing of a set of six
        return table_[0][0][c0] + table_[1][n0][c1] + table_[2][n1][c2];
    }
    static const RankTable& instance() {
        static const RankTable table;
        return table;
    }

private:
    static constexpr int kChunks = 3;
    static constexpr int kChunkBits = 14;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;
    static constexpr uint32_t kChunkMask = kChunkSize - 1;
    uint32_t table_[kChunks][kMaxK][kChunkSize];
};

// The set of k positions whose rank is `rank`.
inline uint64_t subsetOfRank(uint64_t rank, int k, int n) {
    uint64_t mask = 0;
    int c = n - 1;
    for (int j = k; j >= 1; --j) {
        while (kBinomials.c[c][j] > rank) --c;
        rank -= kBinomials.c[c][j];
        mask |= uint64_t{1} << c;
        --c;
    }
    return mask;
}

// The positions of the set bits of `mask`, ascending; returns their count.
inline int positionsOf(uint64_t mask, uint8_t* out) {
    int n = 0;
    while (mask) {
        out[n++] = static_cast<uint8_t>(std::countr_zero(mask));
        mask &= mask - 1;
    }
    return n;
}

// Calls f(base | subset) for every subset of k of the n positions in `elems`.
template <class F>
void forEachSubset(const uint8_t* elems, int n, int k, uint64_t base, F&& f) {
    if (k > n || k < 0) return;
    if (k == 0) {
        f(base);
        return;
    }
    int idx[kMaxK];
    for (int i = 0; i < k; ++i) idx[i] = i;
    for (;;) {
        uint64_t mask = base;
        for (int i = 0; i < k; ++i) mask |= uint64_t{1} << elems[idx[i]];
        f(mask);
        int i = k - 1;
        while (i >= 0 && idx[i] == n - k + i) --i;
        if (i < 0) return;
        ++idx[i];
        for (int j = i + 1; j < k; ++j) idx[j] = idx[j - 1] + 1;
    }
}

// Calls f(subset) for every set of m of the v positions that shares at least t with `row`.
template <class F>
void forEachCoveredSubset(uint64_t row, int v, int t, int m, F&& f) {
    uint64_t all = v >= 64 ? ~uint64_t{0} : (uint64_t{1} << v) - 1;
    uint8_t inside[64], outside[64];
    int nIn = positionsOf(row & all, inside);
    int nOut = positionsOf(all & ~row, outside);
    for (int i = t; i <= m && i <= nIn; ++i)
        forEachSubset(inside, nIn, i, 0, [&](uint64_t a) { forEachSubset(outside, nOut, m - i, a, f); });
}

}  // namespace ko::wheelmath
