// Joining two units into the output: one full period of the first, then
// the crossfade periods into the second.
//
// Reads the voice tables and the current values; advances noise_offset
// and (through append_samples) output_position.
#pragma once

#include <cstdint>

namespace orvena {

constexpr int32_t period_capacity = 2000;

void join_units(int16_t first, int16_t second);

} // namespace orvena
