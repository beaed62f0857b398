// The Polish words a number is read with. Each list is a Windows-1250
// string of words, each followed by exactly one blank; word k begins just
// after the k-th blank, so a list that begins with a blank has an empty
// word 0 that is never selected.
#pragma once

#include "core/bytes.h"

namespace orvena {

extern const byte minus_word[];     // word 0 for a leading minus sign
extern const byte plus_word[];      // word 0 for a leading plus sign
extern const byte unit_words[];     // word d for the digit d
extern const byte teen_words[];     // word u for 10 + u
extern const byte tens_words[];     // word t - 1 for the tens digit t (2-9)
extern const byte hundreds_words[]; // word h - 1 for the hundreds digit h (1-9)

// Scale words for 10^3, 10^6, 10^9 and 10^12: word 1 is the singular,
// words 2 to 4 the plural spoken after two, three or four, word 5 the plural
// spoken after five and more.
extern const byte thousand_forms[];
extern const byte million_forms[];
extern const byte milliard_forms[];
extern const byte billion_forms[];

} // namespace orvena
