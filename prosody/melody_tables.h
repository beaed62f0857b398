// The constant data of the phrase melody: the shapes of a phrase's end,
// the words that steer it and the semitone scale.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

// Melody values are eighths of a semitone.
constexpr int32_t eighths_per_octave = 96;

// What a phrase's end does to the melody: the kinds of ending and, for
// each, its shape.
enum class phrase_ending : uint8_t { statement, exclamation, continuation, yes_no_question, word_question, open };

struct ending_shape {
    int16_t line_start;      // the declination line at a sentence's first syllable, against the base
    int16_t line_slope;      // what the line loses each syllable
    int16_t line_floor;      // below which it does not go
    int16_t accent;          // the height of an accent on a stressed syllable
    int16_t first_accent;    // the height of a sentence's first accent (on a question word that opens it)
    bool glides;             // whether the end glides from the last accent on
    int16_t nucleus;         // the last accented syllable, against the line
    int16_t end;             // the phrase's last sound, against the base (or the line)
    bool end_on_line;        // end is measured from the line at the last accent
};

const ending_shape &shape_of(phrase_ending ending);

// 65536 times 2 to the power k / 96, for k from 0 to 95: one octave in
// eighths of a semitone.
extern const int32_t octave_ratios[eighths_per_octave];

// Words of a letter string (lower case, Windows-1250, ó read as u), each
// list ended by a null pointer.
extern const char *const question_words[];    // a question that opens with one asks for something
extern const char *const unaccented_words[];  // conjunctions, particles and forms of "być" that carry no accent
extern const char *const opening_words[];
extern const char *const yes_no_words[];      // a question that opens with one asks yes or no     // passed over when looking for a sentence's first word

} // namespace orvena
