// How fast the engine speaks at each rate setting, in thousandths of its
// speed at rate 0: the number of samples of bench/sentences.txt spoken
// whole at rate 0 over the number at that rate, rounded. Measured with the
// shipped voice at pitch 0; tests/test_tempo_plan.cpp measures it again
// and prints this table when the engine has changed.
//
// From rate 6 on, one join of every phoneme pair is left out, hence the
// step between 5 and 6.
#pragma once

#include <cstdint>

namespace orvena {

constexpr int32_t slowest_rate = -10;
constexpr int32_t fastest_rate = 10;

constexpr uint32_t engine_rate_speeds[fastest_rate - slowest_rate + 1] = {
    373,  // -10
    398,  // -9
    427,  // -8
    460,  // -7
    498,  // -6
    544,  // -5
    598,  // -4
    665,  // -3
    749,  // -2
    856,  // -1
    1000, // 0
    1202, // 1
    1409, // 2
    1623, // 3
    1762, // 4
    1837, // 5
    2525, // 6
    2608, // 7
    2684, // 8
    2758, // 9
    2811, // 10
};

} // namespace orvena
