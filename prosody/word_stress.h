// Penultimate stress on word groups (prepositions lean on the next word,
// clitics on the previous one).
//
// Reads engine.volume_level; writes engine.amplitude_track.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

void apply_word_stress(const byte *letter_string, const byte *phoneme_string, int32_t count);

} // namespace orvena
