// The drawing record TZiehung: 24 bytes per past drawing, little-endian.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace ko {

static_assert(std::endian::native == std::endian::little, "the history file is little-endian");

struct TZiehung {
    double Datum = 0;                 // day count, day 0 = 30 December 1899
    std::array<uint8_t, 6> Zahlen{};  // the six drawn numbers, in the order stored
    uint8_t Zusatzzahl = 0;           // extra number, 0 = none
    uint8_t Glueckszahl = 0;          // lucky number
    uint8_t Replay = 0;
    std::array<uint8_t, 6> Joker{};  // the Joker digits, leftmost first
    uint8_t reserved = 0;

    static constexpr int kSize = 24;

    // The eight number bytes 8 to 15 (six numbers, extra number, lucky number).
    uint8_t numberByte(int index1to8) const {
        return index1to8 <= 6 ? Zahlen[index1to8 - 1] : index1to8 == 7 ? Zusatzzahl : Glueckszahl;
    }

    void toBytes(uint8_t* out) const {
        std::memcpy(out, &Datum, 8);
        std::memcpy(out + 8, Zahlen.data(), 6);
        out[14] = Zusatzzahl;
        out[15] = Glueckszahl;
        out[16] = Replay;
        std::memcpy(out + 17, Joker.data(), 6);
        out[23] = reserved;
    }

    static TZiehung fromBytes(const uint8_t* in) {
        TZiehung z;
        std::memcpy(&z.Datum, in, 8);
        std::memcpy(z.Zahlen.data(), in + 8, 6);
        z.Zusatzzahl = in[14];
        z.Glueckszahl = in[15];
        z.Replay = in[16];
        std::memcpy(z.Joker.data(), in + 17, 6);
        z.reserved = in[23];
        return z;
    }

    int sumOfNumbers() const {
        int sum = 0;
        for (uint8_t n : Zahlen) sum += n;
        return sum;
    }

    bool operator==(const TZiehung&) const = default;
};

}  // namespace ko
