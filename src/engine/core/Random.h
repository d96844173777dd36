// The program-wide pseudo-random generator: a 32-bit linear congruential state.
#pragma once

#include <cstdint>

namespace ko {

class RandomGenerator {
public:
    void seed(uint32_t state) { state_ = state; }
    uint32_t state() const { return state_; }
    // A number from 0 to range - 1.
    uint32_t next(uint32_t range) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<uint32_t>((static_cast<uint64_t>(range) * state_) >> 32);
    }

private:
    uint32_t state_ = 0;
};

}  // namespace ko
