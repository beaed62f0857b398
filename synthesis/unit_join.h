// Joining two units into the output: one full period of the first, then
// the crossfade periods into the second.
//
// Reads the voice tables; advances noise_offset and output_position (the
// periods are written in place in the output).
#pragma once

#include <cstdint>

#include "core/engine_context.h"
#include "synthesis/period_extraction.h"

namespace orvena {

// What a pair's joins are made with, read from the three tracks at the
// pair's position: the rate takes crossfade periods away (or, negative,
// adds them), the pitch shortens the periods, the amplitude weights them.
struct join_values {
    int16_t rate;
    int16_t pitch;
    int16_t amplitude;
};

// first and second are unit numbers, 0 to 5291.
void join_units(engine_context &context, int16_t first, int16_t second, const join_values &values);

// Appends one full period of the first unit (first_period samples at
// amplitude), then crossfade_count periods in which the first
// unit fades out while the second fades in. A period length of 2000 or
// more yields 2000 samples. Periods the output can no longer take are not
// computed unless the context's compute_unheard_periods is set; their moves
// of noise_offset are made all the same, so the result is the same.
void crossfade_units(engine_context &context, int32_t first_start, int16_t first_length, int16_t first_period,
                     int32_t second_start, int16_t second_length, int16_t second_period,
                     int16_t crossfade_count, int16_t amplitude);

} // namespace orvena
