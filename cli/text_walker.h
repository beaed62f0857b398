// Walking a whole Windows-1250 text phrase by phrase through an engine that
// speaks only the first phrase of what it is given.
//
// The engine takes a phrase of letters and blanks or a number (a sign or
// digit followed by digits) and reports how many bytes it took. The walker
// hands it the text from where the last phrase ended, and steps in where
// the engine would refuse a phrase: a run of letters too long for one
// request is cut at a word boundary (a single overlong word at a syllable
// edge), a number whose words do not fit is read in groups of three digits,
// and anything the engine still refuses is split further or, as a single
// character, passed over and reported.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace orvena_cli {

// Longest run of letters and blanks one request accepts: the engine appends
// a blank and refuses 200 bytes.
constexpr std::size_t longest_letter_run = 198;
// Most words given to one request, so that every word start is reported
// (the engine records fewer than 100).
constexpr std::size_t most_words_per_phrase = 90;

struct phrase_engine {
    // Speaks the first phrase of a NUL-terminated Windows-1250 text;
    // returns 0 or -1.
    std::function<int(const char *text)> speak;
    // Bytes the last call took (0 when it failed before looking at the text).
    std::function<int()> input_consumed;
};

struct walked_phrase {
    std::size_t start;  // offset of its first byte in the text
    std::size_t end;    // offset just past its last byte
    bool is_number;
};

struct walk_callbacks {
    // Called after each spoken phrase, while the engine's output describes it.
    // Returning false stops the walk.
    std::function<bool(const walked_phrase &)> spoken;
    // Called for a part of the text the engine refused even on its own.
    std::function<void(const walked_phrase &)> refused;
    // Called now and then with the offset reached.
    std::function<void(std::size_t)> progress;
};

enum class walk_result {
    finished,       // the whole text was walked
    stopped,        // a callback stopped it
    engine_failed,  // the engine refused before reading any text (no voice)
};

walk_result walk_text(const std::string &text, const phrase_engine &engine,
                      const walk_callbacks &callbacks);

// Membership in the engine's phrase sets, on Windows-1250 bytes.
bool is_phrase_letter(unsigned char b);  // Polish letters of both cases and the blank
bool is_number_start(unsigned char b);   // a digit or one of the signs - and +
bool is_digit(unsigned char b);

} // namespace orvena_cli
