#include "synthesis/unit_join.h"

#include "engine/bytes.h"
#include "engine/wav_image.h"

namespace orvena {

namespace {

// The period produced for a unit: its natural length less the pitch value,
// never below half the natural length. A negative pitch value lengthens it
// without a limit.
int16_t adjusted_period(int16_t natural, int16_t pitch)
{
    const int16_t adjusted = low16(natural - pitch);
    const int16_t shortest = static_cast<int16_t>(natural / 2);
    return adjusted < shortest ? shortest : adjusted;
}

// The work buffers hold period_capacity samples, so no period is longer.
int16_t buffer_length(int16_t length)
{
    return length < period_capacity ? length : static_cast<int16_t>(period_capacity);
}

} // namespace

void join_units(engine_context &context, int16_t first, int16_t second)
{
    const voice_database &voice = context.voice;
    const int16_t first_period = adjusted_period(voice.unit_period[first], context.current_pitch);
    const int16_t second_period = adjusted_period(voice.unit_period[second], context.current_pitch);

    // Only the first unit's count matters; the rate shortens (or, when
    // negative, lengthens) a positive count only.
    int16_t count = voice.unit_transitions[first];
    if (count > 0)
        count = low16(count - context.current_rate);
    if (count < 0)
        count = 0;

    crossfade_units(context, voice.unit_start[first], voice.unit_length[first], first_period,
                    voice.unit_start[second], voice.unit_length[second], second_period, count);
}

void crossfade_units(engine_context &context, int32_t first_start, int16_t first_length, int16_t first_period,
                     int32_t second_start, int16_t second_length, int16_t second_period,
                     int16_t crossfade_count)
{
    // A period that does not fit the output is computed here when unheard
    // periods are computed, and dropped.
    period_buffer unheard;
    const int16_t amplitude = context.current_amplitude;
    const bool skip_unheard = !context.compute_unheard_periods;

    int16_t step = 0;
    if (crossfade_count > 0)
        step = low16((second_period - first_period) / crossfade_count);

    const int16_t full_length = buffer_length(first_period);
    if (int16_t *block = output_block(context, full_length)) {
        extract_period(context, block, first_start, first_length, full_length, amplitude);
        keep_block(context, full_length);
    } else if (!skip_unheard) {
        extract_period(context, unheard, first_start, first_length, full_length, amplitude);
    } else {
        advance_noise_offset(context, first_length, full_length);
    }

    // A long period on either side is not approached step by step; a long
    // first period hands the crossfade the second unit's length.
    if (second_period >= long_unit_threshold)
        step = 0;
    if (first_period >= long_unit_threshold) {
        step = 0;
        first_period = second_period;
    }

    // Every crossfade period of the join has the same length.
    const int16_t length = buffer_length(low16(first_period + step));
    for (int32_t k = 0; k < crossfade_count; ++k) {
        int16_t *block = output_block(context, length);
        if (skip_unheard && block == nullptr) {
            // output_position stays where it is from here on, so none of
            // the remaining periods of this join fits either.
            advance_noise_offset_repeatedly(context, first_length, second_length, length, crossfade_count - k);
            return;
        }
        int16_t *out = block != nullptr ? block : unheard;
        const int16_t second_weight = low16((amplitude * k) / crossfade_count);
        const int16_t first_weight = low16(amplitude - second_weight);
        extract_mixed_periods(context, out, {first_start, first_length, first_weight},
                              {second_start, second_length, second_weight}, length);
        if (block != nullptr)
            keep_block(context, length);
    }
}

} // namespace orvena
