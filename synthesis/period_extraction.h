// Cutting one weighted period out of a unit's stored material, and mixing
// two periods. The building blocks of a join (unit_join.cpp).
//
// extract_period reads sample_pool and moves noise_offset; mix_periods
// touches only its buffers.
#pragma once

#include <cstdint>

#include "engine/engine_context.h"

namespace orvena {

constexpr int32_t period_capacity = 2000;
// A unit stored with this many samples or more holds a long stretch of
// material rather than one period; a period this long or longer takes
// its crossfade step from elsewhere.
constexpr int32_t long_unit_threshold = 600;
// Advance of noise_offset per extraction.
constexpr int32_t noise_step = 100;
// Every stored value v stands for the signal value v - sample_bias.
constexpr int32_t sample_bias = 8;

using period_buffer = int16_t[period_capacity];

// The envelope of sample i of a stretch of m samples at weight w: a rise
// over the first tenth, w over the middle, a fall over the last fifth.
int32_t envelope(int32_t i, int32_t m, int32_t w);

// The move of noise_offset that one extraction with stored length
// stored_length and target length target makes.
void advance_noise_offset(engine_context &context, int16_t stored_length, int16_t target);

// The moves of noise_offset that count crossfade periods of length target
// between a unit of stored length first_length and one of second_length
// make (two extractions each, first then second). Costs a few hundred
// steps at most, whatever count is.
void advance_noise_offset_repeatedly(engine_context &context, int16_t first_length, int16_t second_length, int16_t target,
                                     int32_t count);

// Fills the first min(target, period_capacity) samples of buffer with the
// unit's material at start (stored_length samples), weighted by weight.
// Reads only sample_pool[start] to sample_pool[start + stored_length - 1].
void extract_period(engine_context &context, period_buffer &buffer, int32_t start, int16_t stored_length, int16_t target,
                    int16_t weight);

// out[i] = a[i] + b[i], truncated to 16 bits, for i below length; a length
// above period_capacity writes nothing.
void mix_periods(period_buffer &out, const period_buffer &a, const period_buffer &b,
                 int16_t length);

} // namespace orvena
