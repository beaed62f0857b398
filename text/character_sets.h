// The byte sets that decide what a phrase is made of. Each is a
// NUL-terminated Windows-1250 string; the order of its bytes carries no
// meaning, only membership does.
#pragma once

#include "engine/bytes.h"

namespace orvena {

// A sign or digit: what starts a number phrase.
extern const byte number_start_set[];
// What continues a number phrase.
extern const byte digit_set[];
// The 32 Polish letters in both cases and the blank.
extern const byte phrase_letter_set[];
// The 32 Polish letters in lower case and the blank.
extern const byte lower_letter_set[];

// Whether b is one of the bytes of set. The NUL that ends the set is not a
// member, so the end of a text never counts as a letter or digit.
inline bool is_in_set(const byte *set, byte b)
{
    if (b == 0)
        return false;
    for (; *set != 0; ++set) {
        if (*set == b)
            return true;
    }
    return false;
}

} // namespace orvena
