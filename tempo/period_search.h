// Finding the pitch period of speech at a point: the lag at which the
// signal best matches itself, by the average magnitude difference.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

// The lags searched at 14000 samples per second: 500 Hz down to 50 Hz,
// wide enough for any speaking voice, the engine's at every pitch setting
// (70 to 130 samples) among them.
constexpr int32_t shortest_period = 28;
constexpr int32_t longest_period = 280;

// The period of samples[0 .. 2 * longest) for longest from shortest_period
// to longest_period: the lag t whose difference between samples[0 ..
// longest) and samples[t .. t + longest) is least, preferring the shortest
// lag that comes close to the least (so that a multiple of the period does
// not win over the period itself). Any lag serves for silence or noise; the
// result is always within [shortest_period, longest].
int32_t find_period(const int16_t *samples, int32_t longest);

} // namespace orvena
