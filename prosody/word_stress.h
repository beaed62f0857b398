// Penultimate stress on word groups (prepositions lean on the next word,
// clitics on the previous one).
//
// Reads the context's volume_level; writes its amplitude_track.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/engine_context.h"

namespace orvena {

// The vowels word stress chose, one per stressed group, in phrase order.
struct stressed_vowels {
    int32_t positions[phoneme_capacity / 2 + 1];
    int32_t count;
};

// Walks the words of letter_string in step with the word boundary markers of
// phoneme_string (positions 0 to count, the terminator at count + 1) and
// stresses each word group. Writes only amplitude_track, at positions 1 to
// count + 1. With stressed, also lists the stressed vowels there.
void apply_word_stress(engine_context &context, const byte *letter_string, const byte *phoneme_string, int32_t count,
                       stressed_vowels *stressed = nullptr);

// Stresses the group of phoneme_string that ends at position end: the
// code in front of the penultimate vowel and that vowel. With stay_in_word
// the search stops at the first word boundary marker after at most one
// vowel; without it the search runs on into earlier words. A search that
// reaches position 0 stresses nothing. Returns the stressed vowel's
// position, 0 when nothing was stressed.
int32_t stress_word_group(engine_context &context, const byte *phoneme_string, int32_t end, bool stay_in_word);

} // namespace orvena
