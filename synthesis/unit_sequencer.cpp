#include "synthesis/unit_sequencer.h"

#include "voice/voice_loading.h"
#include "synthesis/period_track.h"
#include "synthesis/unit_join.h"

namespace orvena {
namespace {

constexpr int32_t last_sound_code = 41;
constexpr int32_t pause_marker = 42;
constexpr int32_t boundary_marker = 43;
// From this rate value on, the join from segment 0 into segment 1 of a
// pair is left out: segment 0 is heard only as the fade-in target of the
// join before it.
constexpr int16_t fast_rate = 6;
// The last entry of indeksy; later word starts overwrite it.
constexpr int32_t last_word_entry = word_index_capacity - 1;

int32_t code_at(const byte *phoneme_string, int32_t position)
{
    return as_signed_byte(phoneme_string[position]);
}

// Markers and anything else outside the sound codes are spoken as code 0.
int32_t sound_or_silence(int32_t code)
{
    return code < 0 || code > last_sound_code ? 0 : code;
}

// Only the first marker of a run of boundary markers starts a word.
bool starts_boundary(const byte *phoneme_string, int32_t position)
{
    return code_at(phoneme_string, position) == boundary_marker &&
           code_at(phoneme_string, position - 1) != boundary_marker;
}

int16_t first_segment(int32_t left, int32_t right)
{
    return static_cast<int16_t>(unit_index(left, right, 0));
}

void load_current_values(engine_context &context, int32_t position)
{
    context.current_amplitude = context.amplitude_track[position];
    context.current_pitch = context.pitch_track[position];
    context.current_rate = context.rate_track[position];
}

// One walk over the pairs, joining their units into the output.
int32_t walk_pairs(engine_context &context, const byte *phoneme_string, int32_t count)
{
    unsigned int *word_starts = context.output.word_starts;
    // The tracks hold positions 0 to phoneme_capacity - 1.
    if (count > phoneme_capacity - 1)
        count = phoneme_capacity - 1;

    word_starts[0] = static_cast<unsigned int>(context.output_position);
    int32_t entries = 1;
    context.noise_offset = 0;

    // Position 0 holds a boundary marker, so the first pair starts from
    // code 0; markers in front of the first sound are passed over.
    int32_t i = 0;
    int32_t left = sound_or_silence(code_at(phoneme_string, 0));
    int32_t right = code_at(phoneme_string, 1);
    while (right > last_sound_code && i < count) {
        ++i;
        right = code_at(phoneme_string, i + 1);
    }
    right = sound_or_silence(right);
    load_current_values(context, i);

    bool word_start_pending = false;
    int16_t unit = first_segment(left, right);
    while (i < count) {
        if (context.current_rate < fast_rate)
            join_units(context, unit, static_cast<int16_t>(unit + 1));
        join_units(context, static_cast<int16_t>(unit + 1), static_cast<int16_t>(unit + 2));
        // A word starts behind the inner joins of the first pair after
        // its boundary.
        if (word_start_pending) {
            word_start_pending = false;
            word_starts[entries] = static_cast<unsigned int>(context.output_position);
            ++entries;
        }
        unit = static_cast<int16_t>(unit + 2);
        if (entries > last_word_entry)
            entries = last_word_entry;

        // The next left code. A boundary marker (or anything above it) is
        // passed over once; a pause marker becomes code 0.
        ++i;
        left = code_at(phoneme_string, i);
        if (starts_boundary(phoneme_string, i))
            word_start_pending = true;
        if (left > pause_marker) {
            ++i;
            left = code_at(phoneme_string, i);
        }
        left = sound_or_silence(left);
        // The pair formed at count is never joined: the walk ends here.
        if (i >= count)
            break;

        // The next right code, the same way.
        right = code_at(phoneme_string, i + 1);
        if (starts_boundary(phoneme_string, i + 1))
            word_start_pending = true;
        if (right > pause_marker) {
            ++i;
            right = code_at(phoneme_string, i + 1);
        }
        right = sound_or_silence(right);

        const int16_t next = first_segment(left, right);
        // These values serve the join into the new pair and its inner joins.
        load_current_values(context, i);
        if (i < count)
            join_units(context, unit, next);
        unit = next;
    }

    *context.output.word_count = static_cast<unsigned int>(entries - 1);
    *context.output.size = static_cast<unsigned int>(context.output_position);
    return context.output_position;
}

} // namespace

int32_t sequence_units(engine_context &context, const byte *phoneme_string, int32_t count)
{
    if (context.periods == nullptr)
        return walk_pairs(context, phoneme_string, count);
    // Measured first, then written as the track chooses.
    period_track &track = *context.periods;
    const int32_t start = context.output_position;
    track.count = 0;
    track.measuring = true;
    walk_pairs(context, phoneme_string, count);
    track.measuring = false;
    track.choose(track, track.user);
    context.output_position = start;
    track.next = 0;
    track.carry_length = 0;
    return walk_pairs(context, phoneme_string, count);
}

} // namespace orvena
