// The engine context: the loaded voice and everything a request reads and
// writes. Every stage works on the context it is handed; nothing lives in
// process-wide storage but the default context behind speak() and the four
// exported objects. A context is plain fixed-size data whose zero value is
// a context without a voice, so the default one costs no space in the
// library file and nothing is computed when the library loads.
#pragma once

#include <cstddef>
#include <cstdint>

#include <orvena/orvena.h>

#include "core/bytes.h"

namespace orvena {

struct period_track;

constexpr int32_t output_capacity = ORVENA_OUTPUT_CAPACITY;
constexpr int32_t word_index_capacity = ORVENA_WORD_INDEX_CAPACITY;
// The 44-byte WAV header takes the first 22 elements of the image.
constexpr int32_t header_elements = 22;
constexpr int32_t phoneme_capacity = 1000;

constexpr int32_t sample_pool_size = 244870;
constexpr int32_t unit_count = 42 * 42 * 3;

// Entry number of segment 0-2 of the pair (left, right), codes 0-41.
constexpr int32_t unit_index(int32_t left, int32_t right, int32_t segment)
{
    return (left * 42 + right) * 3 + segment;
}

// The longest period a join cuts out of the stored material.
constexpr int32_t period_capacity = 2000;
// A unit stored with this many samples or more holds a long stretch of
// material rather than one period; a period this long or longer takes
// its crossfade step from elsewhere.
constexpr int32_t long_unit_threshold = 600;

// The voice: five tables with exactly the size and layout of their files.
struct voice_database {
    int16_t sample_pool[sample_pool_size];
    int32_t unit_start[unit_count];
    int16_t unit_transitions[unit_count];
    int16_t unit_length[unit_count];
    int16_t unit_period[unit_count];
};

// The five files of a voice in their read order.
constexpr int32_t voice_file_count = 5;
extern const char *const voice_file_names[voice_file_count];

// Why the last load attempt stopped; kept for tools, never read by a request.
struct load_report {
    int32_t status;     // orvena_load_status
    int32_t file;       // index into the read order, -1 when none
    int32_t unit;       // invalid unit, -1 when none
    char path[1024];    // full path of the file concerned
    const char *kind;   // ORVENA_LOAD_NOT_A_FILE: what stands there ("a directory"), else ""
};

// Where a request leaves its result: the image (header included), the
// start of each word in it, the word count and the elements in use.
struct output_image {
    int16_t *samples;            // output_capacity elements
    unsigned int *word_starts;   // word_index_capacity entries
    unsigned int *word_count;
    unsigned int *size;
};

struct engine_context {
    voice_database voice;
    int16_t database_loaded;

    // Set by each request before the stages run.
    output_image output;
    byte phrase_terminator;

    // Codes at positions 0 to count, then the terminator (at most 1000).
    byte phoneme_string[phoneme_capacity + 1];
    // One entry more than there are code positions: word stress may write
    // at count + 1.
    int16_t amplitude_track[phoneme_capacity + 1];
    int16_t pitch_track[phoneme_capacity];
    int16_t rate_track[phoneme_capacity];

    // The phrase's volume (0-15) and pitch (-10 to 10) settings as the
    // request maps them; current_pitch holds the setting only. The rate
    // setting lives in rate_track alone, and each pair is joined with its
    // own track values (synthesis/unit_join.h), not through the context.
    int16_t volume_level;
    int16_t current_pitch;
    int32_t noise_offset;
    int32_t output_position;

    // What the last request left, for the extension accessors.
    std::size_t input_consumed;
    bool has_phoneme_string;
    int32_t phoneme_count;
    load_report last_load;

    // Tests set this to compute even the periods the output cannot take
    // (normally skipped, with the same result).
    bool compute_unheard_periods;

    // When set, the phrase's periods are measured first and written as the
    // track chooses (synthesis/period_track.h); null for the plain output.
    period_track *periods;
};

// The context behind speak() and the exported objects.
extern engine_context default_context;

} // namespace orvena
