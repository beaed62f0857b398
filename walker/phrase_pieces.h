// Cutting the next phrase out of the units waiting in the walk's queue:
// what the engine is handed for it (a Windows-1250 text with its
// terminator) and which span of the input each of its words stands for.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"
#include "engine/request.h"
#include "text/character_sets.h"
#include "walker/text_walk.h"

namespace orvena {

// The pieces keep to the request's limits (engine/request.h): a letter
// piece has at most letters_per_phrase letters and blanks and at most
// words_per_phrase words; a digit run of at most digits_per_number digits
// is tried as one number, longer runs (and numbers whose words do not fit)
// are read digit by digit, digits_per_piece digits a piece. Each piece is
// prepared with prepare_phrase, as speak() prepares its text.
constexpr std::size_t piece_text_capacity = 256;
static_assert(letters_per_phrase + 2 <= piece_text_capacity, "a letter piece, its terminator and the NUL");

struct piece_word {
    std::size_t offset, length;  // in the input
    uint64_t first_unit;         // running number of its first unit
};

struct phrase_piece {
    byte text[piece_text_capacity];  // NUL-terminated; the terminator in front of the NUL
    std::size_t length;
    piece_word words[word_index_capacity];
    std::size_t word_count;
    bool is_number;        // one word for all the words the engine reads
    uint64_t first_unit;   // the units it covers
    uint64_t end_unit;
    byte terminator;
};

// The byte a unit counts as where it stands: a hyphen is read as a minus
// sign only in front of a digit and not behind a letter or digit; between
// digits it is a pause, next to a letter a joiner (a blank), alone a pause.
byte effective_byte(const unit_queue &queue, std::size_t i, byte before_head);


// Whether the unit at i begins a phrase (a letter, a blank, a digit or a sign).
bool starts_phrase(const unit_queue &queue, std::size_t i, byte before_head);

// The end of the letter run at 0, or limit when it runs on that far.
std::size_t letter_run_end(const unit_queue &queue, std::size_t limit, byte before_head);
// Where to end a piece of the letter run [0, run_end): at the last blank
// that keeps the piece within the limits, or inside a single overlong word
// behind its last vowel that is followed by a consonant.
std::size_t letter_cut(const unit_queue &queue, std::size_t run_end, byte before_head);

// The end of the number at 0 (its sign and digits), or limit.
std::size_t number_end(const unit_queue &queue, std::size_t limit);

// The pieces. Each covers units [from, to) of the queue and ends with
// terminator.
void letters_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                   byte before_head, phrase_piece &piece);
void number_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                  byte before_head, phrase_piece &piece);
// Digits (and a leading sign) read one by one as words.
void digits_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                  byte before_head, phrase_piece &piece);

} // namespace orvena
