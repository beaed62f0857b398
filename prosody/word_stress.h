// Penultimate stress on word groups (prepositions lean on the next word,
// clitics on the previous one).
//
// Reads the context's volume_level; writes its amplitude_track.
#pragma once

#include <cstdint>

#include "engine/bytes.h"
#include "engine/engine_context.h"

namespace orvena {

// Walks the words of letter_string in step with the word boundary markers of
// phoneme_string (positions 0 to count, the terminator at count + 1) and
// stresses each word group. Writes only amplitude_track, at positions 1 to
// count + 1.
void apply_word_stress(engine_context &context, const byte *letter_string, const byte *phoneme_string, int32_t count);

// Stresses the group of phoneme_string that ends at position end: the
// code in front of the penultimate vowel and that vowel. With stay_in_word
// the search stops at the first word boundary marker after at most one
// vowel; without it the search runs on into earlier words. A search that
// reaches position 0 stresses nothing.
void stress_word_group(engine_context &context, const byte *phoneme_string, int32_t end, bool stay_in_word);

} // namespace orvena
