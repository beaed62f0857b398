// The reference search: a plain scan of the rule table for every prefix
// length, and the conversion built on it. The indexed search must give the
// same answer for every key and start; tests and benchmarks compare them.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "phonetics/rule_matcher.h"

namespace orvena {

prefix_match find_longest_prefix_literal(const byte *key, int32_t start);
// The same; the scan keeps nothing in memory.
prefix_match find_longest_prefix_literal(const byte *key, int32_t start, prefix_memory &memory);

// letters_to_phonemes with every search done by find_longest_prefix_literal.
int32_t letters_to_phonemes_literal(const byte *letter_string, byte *phoneme_string, byte terminator);

} // namespace orvena
