#include "synthesis/unit_join.h"

#include <cstring>

#include "core/bytes.h"
#include "core/wav_image.h"
#include "synthesis/period_track.h"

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

// The lengths of a join's periods: its full period, and the crossfade
// periods, which all have one length. A long period on either side is not
// approached step by step; a long first period hands the crossfade the
// second unit's length.
struct join_lengths {
    int16_t full;
    int16_t crossfade;
};

join_lengths lengths_of_join(int16_t first_period, int16_t second_period, int16_t crossfade_count)
{
    const int16_t full = buffer_length(first_period);
    int16_t step = 0;
    if (crossfade_count > 0)
        step = low16((second_period - first_period) / crossfade_count);
    if (second_period >= long_unit_threshold)
        step = 0;
    if (first_period >= long_unit_threshold) {
        step = 0;
        first_period = second_period;
    }
    return {full, buffer_length(low16(first_period + step))};
}

// The sound a unit's periods belong to: a pair's first segment ends its
// left sound, the other two begin its right one.
uint8_t sound_of(int16_t unit)
{
    const int32_t pair = unit / 3;
    return static_cast<uint8_t>(unit % 3 == 0 ? pair / 42 : pair % 42);
}

// The voiceless sounds: p, t, k, c, ć, cz, f, s, ś, sz, ch.
bool voiceless(uint8_t sound) { return sound >= 20 && sound <= 31 && sound != 23; }

period_kind kind_of(const voice_database &voice, int16_t unit, int16_t period)
{
    const int16_t stored = voice.unit_length[unit];
    const uint8_t sound = sound_of(unit);
    if (sound == 0 || stored <= 1)
        return period_kind::silence;
    if (stored > period && stored >= long_unit_threshold)
        return voiceless(sound) ? period_kind::noise : period_kind::held;
    // A stored stretch with a natural period no voice has is a plosive's release.
    if (voice.unit_period[unit] >= shortest_stretch)
        return period_kind::release;
    return period_kind::voiced;
}

bool windowed(period_kind kind) { return kind == period_kind::held || kind == period_kind::noise; }

// How the periods of a join are labelled for a period track.
struct join_labels {
    period_mark full;       // the first unit's full period
    period_mark crossfade;  // the periods from the first unit into the second
};

join_labels label_join(const voice_database &voice, int16_t first, int16_t first_period, int16_t second,
                       int16_t second_period)
{
    const period_kind a = kind_of(voice, first, first_period);
    const period_kind b = kind_of(voice, second, second_period);
    period_kind mixed = period_kind::voiced;
    if (windowed(a) || windowed(b))
        mixed = windowed(a) ? a : b;
    else if (a == period_kind::release || b == period_kind::release)
        mixed = period_kind::release;
    else if (a == period_kind::silence && b == period_kind::silence)
        mixed = period_kind::silence;
    const uint8_t sound = sound_of(first);
    return {{0, sound, a, false, 1, 0, false}, {0, sound, mixed, sound == sound_of(second), 1, 0, false}};
}

struct fade_reciprocals {
    uint32_t of[held_fade_length + 1];
};

constexpr fade_reciprocals reciprocals_of_fade_lengths()
{
    fade_reciprocals r{};
    for (int32_t length = 2; length <= held_fade_length; ++length)
        r.of[length] = static_cast<uint32_t>(reciprocal_for_division(static_cast<uint64_t>(length), 32));
    return r;
}

// Worked out when the library is compiled, not by a division per fade.
constexpr fade_reciprocals fade_reciprocal = reciprocals_of_fade_lengths();

// Fades over length samples, 0 < length <= held_fade_length: sample i
// becomes the weighted mean (from[i] * (length - i) + to[i] * i) / length,
// truncated toward zero as a division would, from[i] at i = 0; to may be
// null for silence. The quotient is taken by a multiplication, lanes of
// the loop side by side: |the sum| * length stays below 2^32, the
// reciprocal's shift, and from length 2 on the reciprocal fits 32 bits.
void fade(int16_t *out, const int16_t *from, const int16_t *to, int32_t length)
{
    if (length == 1) {
        out[0] = from[0];
        return;
    }
    const uint32_t reciprocal = fade_reciprocal.of[length];
    const auto quotient_of = [reciprocal](int32_t sum) {
        const auto size = static_cast<uint32_t>(sum < 0 ? -sum : sum);
        const auto quotient = static_cast<int32_t>((static_cast<uint64_t>(size) * reciprocal) >> 32);
        return static_cast<int16_t>(sum < 0 ? -quotient : quotient);
    };
    // Two loops, so that neither asks about to per sample.
    if (to == nullptr) {
        for (int32_t i = 0; i < length; ++i)
            out[i] = quotient_of(static_cast<int32_t>(from[i]) * (length - i));
        return;
    }
    for (int32_t i = 0; i < length; ++i)
        out[i] = quotient_of(static_cast<int32_t>(from[i]) * (length - i) + static_cast<int32_t>(to[i]) * i);
}

// One period of a join in the writing walk of a period track. compute(out,
// wanted) writes its first wanted samples and skip() moves the noise
// offset as computing would. It is written as often and as far as its
// mark says, a window fresh each time, and what would have followed a
// window left out or cut short fades into the next window heard; of a
// window only what is heard or fades is computed. Pauses and releases
// count as windows here.
template <typename compute_fn, typename skip_fn>
void tracked_period(engine_context &context, int16_t length, compute_fn compute, skip_fn skip)
{
    period_track &track = *context.periods;
    const bool chosen = track.next < track.count;
    const int32_t times = chosen ? track.marks[track.next].times : 1;
    const int32_t heard = chosen && track.marks[track.next].heard < length ? track.marks[track.next].heard : length;
    ++track.next;
    const period_kind kind = chosen ? track.marks[track.next - 1].kind : period_kind::voiced;
    const bool window = kind != period_kind::voiced;
    if (times == 0) {
        if (window && track.carry_length < 0) {
            // Only what fades is computed, straight into the carry.
            track.carry_length = length < held_fade_length ? length : held_fade_length;
            compute(track.carry, track.carry_length);
        } else {
            if (track.carry_length < 0)
                track.carry_length = 0;
            skip();
        }
        return;
    }
    // A window cut short is computed as far as is heard and fades.
    const int32_t wanted = heard < length && heard + held_fade_length < length ? heard + held_fade_length : length;
    for (int32_t k = 0; k < times; ++k) {
        int16_t *block = output_block(context, length);
        if (block == nullptr) {
            skip();
            continue;
        }
        if (k == 0 || window)
            compute(block, wanted);
        else
            std::memcpy(block, block - length, static_cast<std::size_t>(length) * sizeof(int16_t));
        if (window && track.carry_length > 0 && heard > 0) {
            const int32_t faded = track.carry_length < heard ? track.carry_length : heard;
            fade(block, track.carry, block, faded);
        }
        track.carry_length = -1;
        if (heard >= 4 && heard < length && kind == period_kind::release) {
            // A release cut short falls to silence as its envelope would.
            const int32_t fall = heard / 4 < held_fade_length ? heard / 4 : held_fade_length;
            fade(block + heard - fall, block + heard - fall, nullptr, fall);
        }
        if (heard < length) {
            // Cut short: what follows the cut fades into the next window.
            track.carry_length = length - heard < held_fade_length ? length - heard : held_fade_length;
            std::memcpy(track.carry, block + heard, static_cast<std::size_t>(track.carry_length) * sizeof(int16_t));
        }
        keep_block(context, static_cast<int16_t>(heard));
    }
}

// The measuring walk: count periods of length samples recorded, the
// output position moved as writing them would.
void record_periods(engine_context &context, int16_t length, period_mark label, int32_t count)
{
    period_track &track = *context.periods;
    for (int32_t k = 0; k < count; ++k) {
        const bool fits = output_block(context, length) != nullptr;
        label.length = fits ? length : int16_t{0};
        label.heard = label.length;
        if (track.count < period_mark_capacity)
            track.marks[track.count++] = label;
        if (fits)
            keep_block(context, length);
    }
}

// In the writing walk, a period left out that leaves nothing to fade
// from: the noise offset moves as skip() would, and nothing else is done.
bool passed_over(period_track &track)
{
    if (track.next >= track.count || track.marks[track.next].times != 0)
        return false;
    if (track.marks[track.next].kind != period_kind::voiced && track.carry_length < 0)
        return false;
    ++track.next;
    if (track.carry_length < 0)
        track.carry_length = 0;
    return true;
}

// The periods of a join as crossfade_units computes them, under a period track.
void tracked_crossfade(engine_context &context, int32_t first_start, int16_t first_length, int16_t first_period,
                       int32_t second_start, int16_t second_length, int16_t second_period, int16_t crossfade_count,
                       int16_t amplitude, const voice_database &voice, int16_t first, int16_t second)
{
    const join_lengths lengths = lengths_of_join(first_period, second_period, crossfade_count);
    const int16_t full_length = lengths.full;
    const int16_t length = lengths.crossfade;
    const bool measuring = context.periods->measuring;
    // The labels are worked out in the measuring walk; the writing walk
    // reads them from the marks.
    const join_labels labels = measuring ? label_join(voice, first, first_period, second, second_period) : join_labels{};
    if (measuring)
        record_periods(context, full_length, labels.full, 1);
    else if (passed_over(*context.periods))
        advance_noise_offset(context, first_length, full_length);
    else
        tracked_period(
            context, full_length,
            [&](int16_t *out, int32_t wanted) {
                extract_period(context, out, first_start, first_length, full_length, amplitude, wanted);
            },
            [&] { advance_noise_offset(context, first_length, full_length); });

    if (measuring) {
        record_periods(context, length, labels.crossfade, crossfade_count);
        return;
    }
    for (int32_t k = 0; k < crossfade_count; ++k) {
        if (passed_over(*context.periods)) {
            advance_noise_offset(context, first_length, length);
            advance_noise_offset(context, second_length, length);
            continue;
        }
        const int16_t second_weight = low16((amplitude * k) / crossfade_count);
        const int16_t first_weight = low16(amplitude - second_weight);
        tracked_period(
            context, length,
            [&](int16_t *out, int32_t wanted) {
                extract_mixed_periods(context, out, {first_start, first_length, first_weight},
                                      {second_start, second_length, second_weight}, length, wanted);
            },
            [&] {
                advance_noise_offset(context, first_length, length);
                advance_noise_offset(context, second_length, length);
            });
    }
}

} // namespace

void join_units(engine_context &context, int16_t first, int16_t second, const join_values &values)
{
    const voice_database &voice = context.voice;
    const int16_t first_period = adjusted_period(voice.unit_period[first], values.pitch);
    const int16_t second_period = adjusted_period(voice.unit_period[second], values.pitch);

    // Only the first unit's count matters; the rate shortens (or, when
    // negative, lengthens) a positive count only.
    int16_t count = voice.unit_transitions[first];
    if (count > 0)
        count = low16(count - values.rate);
    if (count < 0)
        count = 0;

    if (context.periods != nullptr) {
        tracked_crossfade(context, voice.unit_start[first], voice.unit_length[first], first_period,
                          voice.unit_start[second], voice.unit_length[second], second_period, count,
                          values.amplitude, voice, first, second);
        return;
    }
    crossfade_units(context, voice.unit_start[first], voice.unit_length[first], first_period,
                    voice.unit_start[second], voice.unit_length[second], second_period, count, values.amplitude);
}

void crossfade_units(engine_context &context, int32_t first_start, int16_t first_length, int16_t first_period,
                     int32_t second_start, int16_t second_length, int16_t second_period,
                     int16_t crossfade_count, int16_t amplitude)
{
    // A period that does not fit the output is computed here when unheard
    // periods are computed, and dropped.
    period_buffer unheard;
    const bool skip_unheard = !context.compute_unheard_periods;

    const join_lengths lengths = lengths_of_join(first_period, second_period, crossfade_count);
    const int16_t full_length = lengths.full;
    if (int16_t *block = output_block(context, full_length)) {
        extract_period(context, block, first_start, first_length, full_length, amplitude);
        keep_block(context, full_length);
    } else if (!skip_unheard) {
        extract_period(context, unheard, first_start, first_length, full_length, amplitude);
    } else {
        advance_noise_offset(context, first_length, full_length);
    }

    // Every crossfade period of the join has the same length.
    const int16_t length = lengths.crossfade;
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
