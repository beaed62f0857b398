// The one process-wide engine state. Every stage of a request reads and
// writes members of `engine` in place; nothing is allocated per request.
// The four exported objects live beside it as separate global objects
// (declared in <orvena/orvena.h>).
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

constexpr int32_t output_capacity = 560000;
constexpr int32_t word_index_capacity = 100;
constexpr int32_t header_elements = 22;
constexpr int32_t phoneme_capacity = 1000;

constexpr int32_t sample_pool_size = 244870;
constexpr int32_t unit_count = 42 * 42 * 3;

// The voice: five tables with exactly the size and layout of their files.
struct voice_database {
    int16_t sample_pool[sample_pool_size];
    int32_t unit_start[unit_count];
    int16_t unit_transitions[unit_count];
    int16_t unit_length[unit_count];
    int16_t unit_period[unit_count];
};

// Why the last load attempt stopped; kept for tools, never read by a request.
struct load_report {
    int32_t status;     // orvena_load_status
    int32_t file;       // index into the read order, -1 when none
    int32_t unit;       // invalid unit, -1 when none
    char path[1024];    // full path of the file concerned
};

// The voice tables: all zero until a load fills them. They stand apart
// from the rest of the state, whose non-zero initial values would otherwise
// carry 540 KB of zeros into the library file.
extern voice_database voice_tables;

struct engine_state {
    int16_t database_loaded = 0;
    voice_database &voice = voice_tables;

    int32_t input_position = 0;
    byte phrase_terminator = 0;

    // Codes at positions 0 to count, then the terminator (at most 1000).
    byte phoneme_string[phoneme_capacity + 1]{};
    // One entry more than there are code positions: word stress may write
    // at count + 1.
    int16_t amplitude_track[phoneme_capacity + 1]{};
    int16_t pitch_track[phoneme_capacity]{};
    int16_t rate_track[phoneme_capacity]{};

    int16_t volume_level = 15;
    int16_t current_rate = 0;
    int16_t current_pitch = 0;
    int16_t current_amplitude = 0;
    int32_t noise_offset = 0;
    int32_t output_position = 0;

    // For the extension accessors: what the last request left.
    int32_t input_consumed = 0;
    int32_t phoneme_count = -1;
    load_report last_load{0, -1, -1, {}};
};

extern engine_state engine;

} // namespace orvena
