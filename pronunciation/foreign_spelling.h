// Letter groups no Polish word has, read the way a Polish reader reads the
// English (or other foreign) word they come from: sh as sz, th as t, ph as
// f, a final ck as k, wh at the start of a word as ł, and y
// before a vowel at the start of a word or behind a vowel as j ("Yale",
// "Toyota", "Shakira", "Smith"). Words the lexicon lists are read as it
// says; this covers the rest. (tch is Polish too: "natchnienie".)
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The respelling of the lower case Windows-1250 word (length letters) into
// out (size bytes, NUL-terminated); true when it differs from the word.
bool respell_foreign(const byte *word, int32_t length, byte *out, int32_t size);

} // namespace orvena
