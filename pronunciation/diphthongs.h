// au and eu: one syllable or two.
//
// The letter-to-sound rules read au as two vowels and eu as the diphthong
// [ew]. Both are diphthongs ([aw], [ew]: "audycja", "sauna", "Europa",
// "feudalny") except where a Polish prefix ends on the a or e ("za-ułek",
// "na-uka", "prze-uczyć", "nie-uk"), in -eum ("muze-um") and in names in
// -eusz ("Mate-usz").
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The spelling the rules read the lower case Windows-1250 word (length
// letters) right from: au of a diphthong as "ał", eu of two syllables as
// "e-u" ("-": read apart). Writes it to out (size bytes, NUL-terminated)
// and returns true when it differs from the word.
bool respell_diphthongs(const byte *word, int32_t length, byte *out, int32_t size);

} // namespace orvena
