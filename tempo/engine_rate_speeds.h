// How fast the engine speaks at each rate setting, in thousandths of its
// speed at rate 0: the number of samples of bench/sentences.txt spoken
// whole at rate 0 over the number at that rate, rounded. Measured with the
// shipped voice at pitch 0; tests/test_tempo_plan.cpp measures it again
// and prints this table when the engine has changed.
//
// From rate 6 on, one join of every phoneme pair is left out, hence the
// step between 5 and 6; beyond it, most crossfades are already empty.
#pragma once

#include <cstdint>

namespace orvena {

constexpr int32_t slowest_rate = -10;
constexpr int32_t fastest_rate = 10;

constexpr uint32_t engine_rate_speeds[fastest_rate - slowest_rate + 1] = {
    420,  // -10
    446,  // -9
    475,  // -8
    509,  // -7
    547,  // -6
    592,  // -5
    644,  // -4
    707,  // -3
    784,  // -2
    879,  // -1
    1000, // 0
    1160, // 1
    1305, // 2
    1434, // 3
    1501, // 4
    1518, // 5
    2017, // 6
    2020, // 7
    2023, // 8
    2023, // 9
    2023, // 10
};

} // namespace orvena
