// The melody of a phrase spoken as part of a whole text: a gentle
// declination across each sentence, a pitch accent on the stressed syllable
// of every accented word, and a glide at the phrase's end that depends on
// what the phrase is (a statement falls, a comma rises to go on, a question
// with "czy" rises from a low stressed syllable, a question with a question
// word starts high and falls). Where SSML asks for a contour, its pitch
// targets are laid over that melody.
//
// The contour is planned in eighths of a semitone against the voice's
// period at the request's pitch setting, squeezed into the periods the
// voice takes at that setting, and written as pitch_track values. Integer
// arithmetic only, so every build speaks the same bytes.
//
// Reads the context's voice, current_pitch and phrase_terminator; writes
// pitch_track at positions 0 to count.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/engine_context.h"
#include "prosody/word_stress.h"

namespace orvena {

enum class sentence_kind : uint8_t { statement, yes_no_question, word_question };

// Pitch targets the melody follows across a phrase: each point moves the
// melody by offset eighths of a semitone at permille thousandths of the
// phrase; between points the move runs straight, before the first and
// behind the last it holds. Points stand in order of position.
constexpr int32_t contour_capacity = 8;
// Four octaves: far beyond any voice's window, which takes what is left.
constexpr int16_t farthest_contour_offset = 384;

struct contour_point {
    int16_t permille;  // 0 to 1000
    int16_t offset;    // eighths of a semitone, up to farthest_contour_offset either way
};

struct pitch_contour {
    int32_t count;  // 0: the melody as it is
    contour_point points[contour_capacity];
};

// The reach of the melody below and above the voice's period at a pitch
// setting, in eighths of a semitone, as last found: it is found again only
// when the voice's vowel period or the setting changes.
struct melody_window {
    int32_t vowel_period;  // 0: not found yet
    int32_t pitch;
    bool usable;           // the voice can carry a melody at the setting
    int32_t lowest_u, highest_u;
};

// What the whole-text engine knows of a phrase beyond its text, and what
// the melody carries from one phrase of a sentence to the next.
struct phrase_melody {
    // Set by the caller before each phrase.
    bool sentence_start;     // the phrase begins a sentence
    byte sentence_end;       // the byte that ends the phrase's sentence, 0 when not known
    int16_t accent_percent;  // the height of the pitch accents, 100 as usual
    int16_t range_percent;   // the width of the whole melody, 100 as usual
    pitch_contour contour;   // laid over the melody after its width, none as usual

    // Kept by the melody between the phrases of a sentence.
    int32_t syllables;   // syllables of the sentence spoken before this phrase
    sentence_kind kind;  // what the sentence is, decided by its first phrase
    melody_window window;
};

// A melody for a new text: a sentence starts, accents and range as usual,
// no contour.
constexpr phrase_melody plain_melody()
{
    return {true, 0, 100, 100, {}, 0, sentence_kind::statement, {0, 0, false, 0, 0}};
}

// The lowest and highest pitch_track values any melody writes: the range
// the voices are built and validated for.
constexpr int16_t lowest_melody_pitch = -48;
constexpr int16_t highest_melody_pitch = 56;

// Replaces pitch_track[0..count] by the phrase's melody. letter_string and
// phoneme_string are the request's; stressed holds word stress's vowels.
// A voice whose vowel period is too short to carry a melody keeps the
// track as it is.
void apply_phrase_melody(engine_context &context, const byte *letter_string, const byte *phoneme_string,
                         int32_t count, const stressed_vowels &stressed, phrase_melody &melody);

} // namespace orvena
