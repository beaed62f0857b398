// The phrase request: the first phrase of a Windows-1250 text, spoken over a
// context in two steps.
//
// prepare_phrase cuts the phrase out of the text, folds it and makes its
// letter string, and says whether the phrase is within the limits below;
// speak_phrase turns a prepared phrase into phonemes, pronunciation,
// prosody and samples. speak() runs the two and writes the WAV header in
// front of the samples. The whole-text walk builds its pieces within the
// same limits, prepares them with the same function and speaks them with
// speak_phrase alone: no header is written for its phrases.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/engine_context.h"
#include "phonetics/rule_matcher.h"
#include "pronunciation/user_dictionary.h"
#include "prosody/phrase_melody.h"
#include "text/phrase_extraction.h"

namespace orvena {

// The limits of one phrase. A piece built within them is one that
// prepare_phrase finds speakable, so the walk never has a piece refused.
//
// Letters and blanks of a letter phrase: extraction closes the phrase with
// a blank, and the matcher takes at most longest_letter_string bytes.
constexpr std::size_t letters_per_phrase = static_cast<std::size_t>(longest_letter_string) - 1;
static_assert(letters_per_phrase + 2 <= static_cast<std::size_t>(letter_string_size),
              "the letter string holds the phrase, its blank and the NUL");
// Words of one phrase, so that the word index records every word's start
// and the end of the last word apart: its last entry is overwritten by
// every later start. Where the walk cuts a long text depends on this
// number, so it stays as it is.
constexpr std::size_t words_per_phrase = 90;
static_assert(words_per_phrase + 2 <= static_cast<std::size_t>(word_index_capacity),
              "the phrase's start, its words and the end of the last have entries of their own");
// Digits the walk offers as one number (the sign aside); a longer run, or
// one whose number words pass the letter string's limit, is read digit by
// digit, digits_per_piece digits (and a sign) a phrase, each digit a word.
// The longest such phrase is within the limits (tests/engine/test_request.cpp
// prepares it from the word lists).
constexpr std::size_t digits_per_number = 22;
constexpr std::size_t digits_per_piece = 20;

// The first phrase of a text, ready to be spoken.
struct prepared_phrase {
    byte letter_string[letter_string_size];  // NUL-terminated
    std::size_t taken;  // bytes of the text taken (extract_phrase counts them)
    byte terminator;    // the byte that ended the phrase, 0 at the end of the text
    // Within the limits: the phrase has something to speak, its letter
    // string is at most longest_letter_string bytes, and it lies behind
    // fewer bytes of the text than an int counts.
    bool speakable;
};

// Prepares the first phrase of text (NUL-terminated, Windows-1250).
void prepare_phrase(prepared_phrase &phrase, const char *text);

// The settings of a phrase as speak() takes them: rate and pitch are read
// from their low 16 bits and clamped to -10..10, volume (percent) is scaled
// to 0..15.
struct phrase_settings {
    int32_t rate;
    int32_t pitch;
    int32_t volume;
};

// With pronounce, the phoneme string goes through the pronunciation stage
// (its user dictionary may be null) before stress and intonation.
struct pronunciation_request {
    const user_dictionary *dictionary;
};

// Where speak_phrase left the phrase: its samples in the context's output,
// behind the elements the image keeps for speak()'s WAV header.
struct spoken_phrase {
    bool spoken;  // false when no rule of the table fits the letters
    const int16_t *samples;
    uint32_t sample_count;
};

// Speaks a speakable prepared phrase with the context's voice into
// context.output: phonemes, pronunciation, word stress, intonation, units.
// The output's word starts, word count and size count elements of the
// image, header room included (sample_of_element turns them into samples
// of the phrase). Refused only when the letters find no rule, before
// anything of the output is touched.
//
// With melody, the phrase is spoken with the whole-text engine's phrase
// melody instead of the plain end contour, and melody carries what it
// keeps to the next phrase; without it (as speak() asks) every byte is
// that of the plain contour.
spoken_phrase speak_phrase(engine_context &context, const prepared_phrase &phrase, phrase_settings settings,
                           phrase_melody *melody = nullptr, const pronunciation_request *pronounce = nullptr);

// The sample of the phrase (0 to sample_count) at which an element of the
// output image lies.
uint64_t sample_of_element(unsigned int element, uint64_t sample_count);

} // namespace orvena
