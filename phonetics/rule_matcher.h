// Letter-to-sound conversion: the letter string of a phrase into the
// phoneme string, by the rules of the rule table.
//
// At each point the matcher looks for the longest prefix of "left class +
// remaining letters" anywhere in the table, then tries candidate runs of
// decreasing length, each with the right class of the text behind it, then
// with "*", then with "*" on both sides. Every search of a step continues
// forward from where the previous one ended, and the order of the table
// decides between rules.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "phonetics/rule_index_tables.h"

namespace orvena {

// Longest letter string accepted.
constexpr int32_t longest_letter_string = 199;
// No key is compared beyond this many bytes.
constexpr int32_t longest_prefix_searched = 100;

// Writes the phoneme string; returns count (the position of the last end
// marker) or -1. The phrase's terminator decides the end markers: pauses
// after punctuation and at the end of the text, word boundaries otherwise.
int32_t letters_to_phonemes(const byte *letter_string, byte *phoneme_string, byte terminator);

struct prefix_match {
    int32_t position; // first occurrence in the rule table
    int32_t length;   // key bytes matched there
};

// The longest prefix of the NUL-terminated key (at most 100 bytes) that
// occurs in the rule table at or after start (0 to rule_table_length), and
// its first occurrence there. Length 0 and position start when not even
// the key's first byte occurs. Answered from an index of the table.
prefix_match find_longest_prefix(const byte *key, int32_t start);

// The index's runs of the first bytes of the last key searched, kept for
// the next search: the searches of one conversion step have keys that
// share all but their last bytes. Any key may be searched with any
// memory; only the runs of the bytes it shares with the last key are
// taken over. Starts empty.
struct prefix_memory {
    int32_t known = 0;                   // leading key bytes whose runs are kept
    byte key[indexed_depth];             // those bytes, never NUL
    suffix_run runs[indexed_depth + 1];  // [d]: the run of the first d bytes
};

// find_longest_prefix, reusing and updating memory; the same answer.
prefix_match find_longest_prefix(const byte *key, int32_t start, prefix_memory &memory);

// The right context class ('@', '#', '%' or '*') of the text that begins
// with the bytes first and second; second plays no part when first is NUL.
byte classify_right_context(byte first, byte second);

// The left context class ('@', '&' or '*') after a rule that consumed
// letters ending in last; before_last is the byte in front of it in the
// working copy (a letter, or the class the slot held).
byte classify_left_context(byte before_last, byte last);

} // namespace orvena
