// The d of a prefix od-, pod-, nad-, przed- before z or ż.
//
// The letter-to-sound rules read dz and dż as one affricate everywhere.
// Behind these prefixes the d mostly ends the prefix ("pod-zbiór",
// "od-zywać", "nad-żerka"), so it is read apart there; the lexicon lists
// the words where it is not ("po-dzwonne") and the words where d + zi or
// ź is read apart ("pod-ziemny"), which the rules read fused.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The spelling of the lower case Windows-1250 word (length letters) with
// "-" behind such a prefix into out (size bytes, NUL-terminated); false
// when the word does not start with one.
bool respell_prefix_boundary(const byte *word, int32_t length, byte *out, int32_t size);

} // namespace orvena
