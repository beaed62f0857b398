// The caller's own readings: entries "word<TAB>reading", one a line, in
// UTF-8. A word of the text equal to an entry's word, letter case aside,
// is read as the entry's reading. Held in fixed storage inside the engine.
//
// A reading is either Polish words ("łindołs"), which the normaliser puts
// in place of the word, or sounds between slashes ("/ł i n d o ł s/", the
// engine's phoneme labels), which the pronunciation stage gives the word.
// Readings that lead back to their word ("a" read as "b", "b" as "a") are
// refused.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

constexpr std::size_t dictionary_storage = 64 * 1024;  // bytes of words and readings
constexpr std::size_t dictionary_entries = 4096;
constexpr std::size_t dictionary_slots = 8192;         // a power of two, above the entries
constexpr std::size_t longest_dictionary_word = 40;    // characters

struct user_dictionary {
    char text[dictionary_storage];  // word NUL reading NUL, entry after entry
    std::size_t used;
    uint32_t word_at[dictionary_entries];  // offsets of the words in text
    std::size_t count;
    uint16_t slots[dictionary_slots];      // entry + 1, 0 empty, by hash of the word
};

struct dictionary_result {
    bool ok;
    std::size_t line;   // the line at fault, counted from 1
    const char *why;    // what is wrong with it
};

// Replaces the dictionary with the entries of text. Blank lines and lines
// starting with '#' are passed over. On a fault the dictionary is left
// empty.
dictionary_result load_dictionary(user_dictionary &d, const char *text, std::size_t length);

void clear_dictionary(user_dictionary &d);

// Adds one line (without its line break) to the dictionary, for a text
// read in parts; on a fault the dictionary is left empty.
dictionary_result add_dictionary_line(user_dictionary &d, const char *line, std::size_t length, std::size_t number);

// The reading of a word (lower case UTF-8) in words, nullptr when it has
// none or its reading is sounds.
const char *dictionary_reading(const user_dictionary &d, const char *lower_word);

// The sound codes of a word (lower case UTF-8), NUL-terminated, nullptr
// when its reading is not sounds.
const unsigned char *dictionary_sounds(const user_dictionary &d, const char *lower_word);

} // namespace orvena
