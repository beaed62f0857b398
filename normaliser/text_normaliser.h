// The normaliser: the stage of the whole-text walk that writes out what
// Polish text does not spell — numbers in the form the sentence needs,
// dates, times, money, units, ordinals, Roman numerals, abbreviations,
// acronyms, addresses and symbols — as words, each written unit standing
// for the span of the text it reads.
//
// Characters come in one at a time and are grouped into tokens (a word, a
// run of digits, a run of blanks, any other single character). A token is
// read once normaliser_lookahead complete tokens follow it, or when the
// text (or an SSML element) ends, so every decision reads a bounded
// stretch ahead, memory is fixed and the time is linear in the text. A
// token too long to hold is passed on as written.
#pragma once

#include <cstddef>
#include <cstdint>

#include "normaliser/grammar.h"
#include "pronunciation/user_dictionary.h"

namespace orvena {

struct norm_char {
    char32_t value;
    std::size_t offset, length;  // in the caller's input units
};

// Where the normaliser's output goes: one character at a time, each with
// the span of the input it stands for. False stops the normaliser.
struct normaliser_output {
    void *user;
    bool (*put)(void *user, char32_t c, std::size_t offset, std::size_t length);
};

constexpr std::size_t normaliser_lookahead = 16;   // complete tokens read ahead
constexpr std::size_t normaliser_token_ring = 32;  // a power of two
constexpr std::size_t normaliser_char_ring = 1024; // a power of two
constexpr std::size_t longest_token = 40;          // characters held of one token
constexpr std::size_t history_words = 4;
constexpr std::size_t history_word_size = 32;

enum class token_kind : uint8_t { word, number, space, other };

struct norm_token {
    uint64_t first;  // running number of its first character
    uint32_t count;
    token_kind kind;
};

struct text_normaliser {
    norm_char chars[normaliser_char_ring];
    uint64_t char_head, char_tail;
    norm_token tokens[normaliser_token_ring];
    uint64_t token_head, token_tail;
    bool passing_through;  // a token too long to hold is passed on as it comes
    token_kind passing_kind;
    bool last_alnum;       // the last character put out was a letter or digit
    bool last_written;     // ... and was written by a rule, not copied
    bool last_copied_word; // the last token put out was a word, copied as written
    bool in_address;       // an address goes on past the tokens read so far
    bool after_name;       // the word read last began with a capital (a name)
    // The words read last, lower case, most recent first ("#" a number,
    // punctuation as itself); "" where there is none.
    char history[history_words][history_word_size];
    bool has_carry;        // godz. gives its case to the hour after it
    gram_case carry;
    bool has_ordinal_carry;  // art., ust., § give theirs to the ordinal after them
    gram_case ordinal_carry;
    gender ordinal_carry_gender;  // the gender of the part ("w tab. 2" "w tabeli drugiej")
    bool hours_ahead;      // after days (pn.–pt.) or "w godz." a span of numbers is of hours
    bool in_hour_list;     // "o 9, 11 i 18": the hours after the first
    // The form the last number, ordinal or Roman numeral was read in, for
    // one joined to it by "i", "lub", "albo", "oraz" ("w XVI i XVII w.",
    // "lat 50. i 60.", "w wieku 25 i 31 lat"), or following it as a smaller
    // unit ("2 godz. 30 min."), or the noun an ordinal agreed with ("w II
    // poł." "w drugiej połowie"); a noun written short keeps its case for
    // the next one ("ul. Kościuszki i ul. Mickiewicza"). fresh: set by the
    // token read now; counted: a count's form, kept past the noun it counts
    // ("3 jajek i 250 g masła").
    struct {
        bool set, fresh, ordinal, unit, noun, noun_ahead, counted;
        gram_case c;
        gender g;
        bool plural;
    } joined_form;
    const user_dictionary *dictionary;
    normaliser_output output;
    bool stopped;
};

void begin_normaliser(text_normaliser &n, const user_dictionary *dictionary, normaliser_output output);

// Takes one character. False once the output has stopped.
bool normalise(text_normaliser &n, const norm_char &c);

// Reads every token waiting: at the end of the text (text_ends), or where
// the text goes on after something else (an SSML mark or break), so that
// a full stop there is no sentence end unless one follows. False once the
// output has stopped.
bool flush_normaliser(text_normaliser &n, bool text_ends = true);

} // namespace orvena
