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

// The values the pair at position is joined with, as its tracks hold them.
join_values values_at(const engine_context &context, int32_t position)
{
    return {context.rate_track[position], context.pitch_track[position], context.amplitude_track[position]};
}

// The next code of the walk: the one at i + ahead (ahead 0 for a pair's
// left code, 1 for its right). A boundary marker (or anything above it)
// is passed over once, moving i on; a pause marker becomes code 0. The
// first marker of a boundary starts a word.
int32_t next_code(const byte *phoneme_string, int32_t &i, int32_t ahead, bool &word_start_pending)
{
    int32_t code = code_at(phoneme_string, i + ahead);
    if (starts_boundary(phoneme_string, i + ahead))
        word_start_pending = true;
    if (code > pause_marker) {
        ++i;
        code = code_at(phoneme_string, i + ahead);
    }
    return sound_or_silence(code);
}

// The word starts of the output; once the index is full, each later
// start overwrites its last entry.
struct word_index {
    unsigned int *starts;
    int32_t entries;

    void record(int32_t position)
    {
        starts[entries] = static_cast<unsigned int>(position);
        if (entries < last_word_entry)
            ++entries;
    }
};

// The joins inside a pair: from segment 0 into 1 (left out from fast_rate
// on), then from 1 into 2.
void join_inside_pair(engine_context &context, int16_t unit, const join_values &values)
{
    if (values.rate < fast_rate)
        join_units(context, unit, static_cast<int16_t>(unit + 1), values);
    join_units(context, static_cast<int16_t>(unit + 1), static_cast<int16_t>(unit + 2), values);
}

// One walk over the pairs, joining their units into the output.
int32_t walk_pairs(engine_context &context, const byte *phoneme_string, int32_t count)
{
    // The tracks hold positions 0 to phoneme_capacity - 1.
    if (count > phoneme_capacity - 1)
        count = phoneme_capacity - 1;
    word_index words{context.output.word_starts, 0};
    words.record(context.output_position);
    context.noise_offset = 0;

    // Position 0 holds a boundary marker, so the first pair starts from
    // code 0; markers in front of the first sound are passed over.
    int32_t i = 0;
    while (code_at(phoneme_string, i + 1) > last_sound_code && i < count)
        ++i;
    int16_t unit = first_segment(sound_or_silence(code_at(phoneme_string, 0)),
                                 sound_or_silence(code_at(phoneme_string, i + 1)));
    join_values values = values_at(context, i);

    bool word_start_pending = false;
    while (i < count) {
        join_inside_pair(context, unit, values);
        // A word starts behind the inner joins of the first pair after
        // its boundary.
        if (word_start_pending) {
            word_start_pending = false;
            words.record(context.output_position);
        }
        unit = static_cast<int16_t>(unit + 2);

        ++i;
        const int32_t left = next_code(phoneme_string, i, 0, word_start_pending);
        // The pair formed at count is never joined: the walk ends here.
        if (i >= count)
            break;
        const int32_t right = next_code(phoneme_string, i, 1, word_start_pending);
        const int16_t next = first_segment(left, right);
        // These values serve the join into the new pair and its inner joins.
        values = values_at(context, i);
        if (i < count)
            join_units(context, unit, next, values);
        unit = next;
    }

    *context.output.word_count = static_cast<unsigned int>(words.entries - 1);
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
