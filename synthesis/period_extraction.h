// Cutting one weighted period out of a unit's stored material, written
// into a buffer or mixed onto what it holds. The building blocks of a join
// (unit_join.cpp). Both read sample_pool and move noise_offset.
#pragma once

#include <cstdint>

#include "core/engine_context.h"

namespace orvena {

// Advance of noise_offset per extraction.
constexpr int32_t noise_step = 100;
// Every stored value v stands for the signal value v - sample_bias.
constexpr int32_t sample_bias = 8;

using period_buffer = int16_t[period_capacity];

// The envelope of sample i of a stretch of m samples at weight w: a rise
// over the first tenth, w over the middle, a fall over the last fifth.
int32_t envelope(int32_t i, int32_t m, int32_t w);

// One step of the running offset: forward by noise_step, back to the
// unit's beginning when the next window would run past the end of the
// stored material (limit = stored length - target length).
inline int32_t next_noise_offset(int32_t offset, int32_t limit)
{
    const int64_t advanced = static_cast<int64_t>(offset) + noise_step;
    return advanced > limit ? 0 : static_cast<int32_t>(advanced);
}

// The move of noise_offset that one extraction with stored length
// stored_length and target length target makes. Inline: the writing walk
// of a period track makes it for every period it leaves out.
inline void advance_noise_offset(engine_context &context, int16_t stored_length, int16_t target)
{
    context.noise_offset = next_noise_offset(context.noise_offset, stored_length - target);
}

// The moves of noise_offset that count crossfade periods of length target
// between a unit of stored length first_length and one of second_length
// make (two extractions each, first then second). Costs a few hundred
// steps at most, whatever count is.
void advance_noise_offset_repeatedly(engine_context &context, int16_t first_length, int16_t second_length, int16_t target,
                                     int32_t count);

// Fills the first min(target, period_capacity) samples of out with the
// unit's material at start (stored_length samples), weighted by weight.
// Reads only sample_pool[start] to sample_pool[start + stored_length - 1].
// With wanted below that, only the first wanted samples are written (the
// same values; noise_offset moves as for the whole period).
void extract_period(engine_context &context, int16_t *out, int32_t start, int16_t stored_length, int16_t target,
                    int16_t weight, int32_t wanted = period_capacity);

// The same period added onto out: each of the first min(target,
// period_capacity) samples becomes the sum, truncated to 16 bits, as two
// periods are mixed.
void add_period(engine_context &context, int16_t *out, int32_t start, int16_t stored_length, int16_t target,
                int16_t weight, int32_t wanted = period_capacity);

// A unit's material as a period takes it: where it starts in sample_pool,
// how long it is, at what weight.
struct period_source {
    int32_t start;
    int16_t stored_length;
    int16_t weight;
};

// A crossfade period: first's period written into out and second's added
// onto it, as extract_period and then add_period give, in one pass where
// both envelope the same length of material; only the first wanted
// samples, as extract_period.
void extract_mixed_periods(engine_context &context, int16_t *out, const period_source &first,
                           const period_source &second, int16_t target, int32_t wanted = period_capacity);

} // namespace orvena
