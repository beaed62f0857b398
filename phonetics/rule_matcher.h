// Letter-to-sound conversion: the letter string of a phrase into the
// phoneme string, by the rules of the rule table.
//
// Reads engine.phrase_terminator.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

// Writes the phoneme string; returns count (the position of the last end
// marker) or -1.
int32_t letters_to_phonemes(const byte *letter_string, byte *phoneme_string);

} // namespace orvena
