// Reading a phrase that starts with a sign or digit as Polish number words,
// each followed by one blank, into the letter string.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

// Writes the words for the phrase; returns the phrase bytes read (sign,
// leading zeros, digit run), 0 when none.
int32_t read_number(byte *letter_string, const byte *phrase);

} // namespace orvena
