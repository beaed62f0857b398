// The walk over a whole text: the text arrives as units (one Windows-1250
// byte each, as the engine reads it, with the span of the input it came
// from) and leaves as phrases spoken through the engine's request, with
// their events.
//
// Units wait in a queue until the phrase they belong to is known: every
// decision about a phrase reads at most walk_lookahead units ahead, so a
// text spoken in parts gives the same phrases as the text at once, and
// memory does not grow with the text.
#pragma once

#include <cstddef>
#include <cstdint>

#include <orvena/orvena_text.h>

#include "core/bytes.h"
#include "core/engine_context.h"
#include "walker/engine_state.h"
#include "prosody/phrase_melody.h"
#include "synthesis/period_track.h"
#include "text/cp1250_spelling.h"

namespace orvena {

constexpr std::size_t unit_queue_capacity = 4096;  // a power of two
constexpr std::size_t walk_lookahead = 512;
constexpr std::size_t mark_queue_capacity = 256;   // a power of two
constexpr std::size_t mark_name_capacity = 128;

struct text_unit {
    byte value;
    std::size_t offset;  // the input it stands for
    std::size_t length;
};

struct unit_queue {
    text_unit units[unit_queue_capacity];
    uint64_t head;  // running number of the first unit waiting
    uint64_t tail;  // running number of the next unit to come
};

// An SSML mark waits for the unit that follows it.
struct pending_mark {
    uint64_t position;  // running number of the unit in front of which it stands
    char name[mark_name_capacity];
};

struct mark_queue {
    pending_mark marks[mark_queue_capacity];
    uint64_t head;
    uint64_t tail;
};

// What SSML prosody does to the caller's settings: each value is either
// kept, set, or moved by an amount (rate and pitch in engine steps, volume
// in percent of the value it applies to).
struct prosody_change {
    int8_t rate_mode, pitch_mode, volume_mode;  // 0 keep, 1 set, 2 add (volume: scale)
    int16_t rate, pitch, volume;
    int16_t accent_percent;  // scales the melody's pitch accents; 0 keeps them
    int16_t range_percent;   // scales the whole melody; 0 keeps it
    pitch_contour contour;   // replaces the contour of the elements around; none keeps theirs
};
constexpr int32_t prosody_depth = 64;

// Units from running number from up to to end no sentence; when found,
// the unit at to does.
struct sentence_end_search {
    uint64_t from, to;
    bool found;
};

struct text_walk {
    const orvena_speech *speech;
    engine_state *state;    // the engine's, marked while a callback runs
    const void *engine;     // the engine walking
    unit_queue queue;
    mark_queue marks;
    byte before_head;       // the value of the unit taken last, 0 at the start
    uint64_t samples;       // samples handed out so far
    bool sentence_pending;  // the next phrase starts a sentence
    bool spoke;             // at least one phrase was spoken
    bool stopped;           // a callback asked to stop
    prosody_change prosody[prosody_depth];
    int32_t prosody_count;
    period_track periods;   // a phrase's periods, left out or repeated for a tempo
    uint32_t tempo;         // the tempo the periods are chosen for
    bool melody_on;         // phrases get the phrase melody (not ORVENA_FLAT_MELODY)
    phrase_melody melody;   // what the melody carries from phrase to phrase
    sentence_end_search end_search;  // where the sentence of the next piece ends
};

} // namespace orvena

struct orvena_engine;  // walker/engine.h

namespace orvena {

inline std::size_t queued_units(const unit_queue &q) { return static_cast<std::size_t>(q.tail - q.head); }
inline text_unit &queued_unit(unit_queue &q, std::size_t i)
{
    return q.units[(q.head + i) & (unit_queue_capacity - 1)];
}
inline const text_unit &queued_unit(const unit_queue &q, std::size_t i)
{
    return q.units[(q.head + i) & (unit_queue_capacity - 1)];
}

// Starts a walk over the caller's speech description, which the walk
// points to until it ends; the queues start empty and the normaliser
// afresh.
void begin_walk(orvena_engine &engine, const orvena_speech *speech);

// Adds one unit, speaking what is known to be complete when the queue is
// full. False once the walk has stopped.
bool add_unit(orvena_engine &engine, const text_unit &unit);

// Adds a mark in front of the next unit.
bool add_mark(orvena_engine &engine, const char *name);

// Speaks every phrase that no later unit can change.
bool speak_complete_phrases(orvena_engine &engine);

// A phrase's terminator that lets the speech go on without a pause: the
// byte that stands for a character Windows-1250 lacks, which no phrase of
// a text is ended by.
constexpr byte go_on_without_pause = unrepresentable_byte;

// Speaks everything waiting as if the text ended there, the last phrase
// closed by end_terminator (0 for the true end of the text, which pauses
// without a contour; go_on_without_pause). Marks waiting are handed out
// too. False once the walk has stopped.
bool flush_walk(orvena_engine &engine, byte end_terminator);

// Hands out count samples of silence.
bool speak_silence(orvena_engine &engine, uint64_t count);

// Ends the walk: the end event. Returns ORVENA_OK, ORVENA_STOPPED or
// ORVENA_NOTHING_TO_SPEAK.
int finish_walk(orvena_engine &engine);

// The settings the next phrase is spoken with.
orvena_settings current_settings(const text_walk &walk);

// The height of the next phrase's pitch accents and the width of its
// melody, in percent of the usual.
int16_t current_accent_percent(const text_walk &walk);
int16_t current_range_percent(const text_walk &walk);

// The contour the next phrase follows: the innermost open element's that
// has one.
pitch_contour current_contour(const text_walk &walk);

} // namespace orvena
