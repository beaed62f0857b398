// A Unicode character as the Windows-1250 bytes the engine reads.
//
// A character the code page holds is its byte, except the letters Polish
// letter-to-sound rules do not know: q, v and x, and Latin letters with
// foreign diacritics. Those are spelled with Polish letters the way a Polish
// reader says them (v as w, x as ks, š as sz, ä as e). Unicode spaces
// outside the code page are a blank; zero-width characters and the soft
// hyphen are nothing. Anything else the code page cannot hold, NUL
// included, is unrepresentable_byte.
#pragma once

#include <cstddef>

namespace orvena {

// Stands in for every character Windows-1250 cannot hold: a control byte that
// belongs to no phrase, so the engine ends a phrase there as at punctuation,
// without a pause or a final contour.
constexpr unsigned char unrepresentable_byte = 0x1A;

// The longest spelling of one character.
constexpr std::size_t longest_spelling = 3;

// Writes the bytes that stand for c in Polish text (0 to longest_spelling)
// into out and returns their number.
std::size_t spell_in_cp1250(char32_t c, unsigned char out[4]);

} // namespace orvena
