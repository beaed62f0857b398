// Polish numbers written out as words in any case and gender: cardinals
// (dwóch tysięcy pięciuset, trzema, dwiema) and ordinals (dwudziestym
// pierwszym, trzeciej, pięćdziesiąte). The words are UTF-8, separated by
// single blanks, written into a caller's buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "normaliser/grammar.h"

namespace orvena {

// The largest value read as a number; larger ones are read digit by digit.
constexpr uint64_t largest_number_read = 999999999999ull;

struct word_buffer {
    char *text;
    std::size_t size;
    std::size_t used;
    bool fits;

    // Appends a word, after a blank unless the buffer is empty.
    void add(const char *word);
    // Appends a word made of a stem and an ending.
    void add(const char *stem, std::size_t stem_length, const char *ending);
    // Appends text to the last word, without a blank.
    void join(const char *text);
};

word_buffer make_buffer(char *text, std::size_t size);

// A cardinal in case c agreeing with a noun of gender g. Value 0 is "zero".
void add_cardinal(word_buffer &out, uint64_t value, gram_case c, gender g);

// An ordinal in case c, gender g and number, e.g. 2026 in the genitive
// masculine "dwa tysiące dwudziestego szóstego". The part in front of the
// last hundreds stays a cardinal, as Polish says it; a round ten thousand
// and more is read as the cardinal. Values 1 to 999999.
bool add_ordinal(word_buffer &out, uint32_t value, gram_case c, gender g, bool plural);

// An adjective (or an ordinal) of stem[0..length) (the masculine
// nominative without its -y or -i) in case c, gender g and number.
void add_adjective(word_buffer &out, const char *stem, std::size_t length, gram_case c, gender g, bool plural);

// The form of value (1 to 999, and 1000) that begins a compound word:
// "5-letni" "pięcioletni", "24-godzinny" "dwudziestoczterogodzinny".
// False for values that have none here.
bool add_compound_prefix(word_buffer &out, uint32_t value);

// The value of digits[0..count) (ASCII), false when there are none, they
// are not all digits, or the value is above largest_number_read.
bool parse_number(const char32_t *digits, std::size_t count, uint64_t &value);

} // namespace orvena
