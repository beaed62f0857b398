// Walking the phoneme string as a chain of phoneme pairs, joining their
// units and recording where each word starts.
//
// Reads the three tracks; writes the current values, noise_offset,
// indeksy, liczba_slow and wielkosc_sygn.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

// Returns the final output_position.
int32_t sequence_units(const byte *phoneme_string, int32_t count);

} // namespace orvena
