// The byte sets that decide what a phrase is made of. Each is a
// NUL-terminated Windows-1250 string; the order of its bytes carries no
// meaning, only membership does. Beside each set, a table of its members
// worked out by the compiler, for the loops that test every byte of a
// text.
//
// Windows-1250 bytes of the letters with diacritics:
//   ą B9  ć E6  ę EA  ł B3  ń F1  ó F3  ś 9C  ź 9F  ż BF
//   Ą A5  Ć C6  Ę CA  Ł A3  Ń D1  Ó D3  Ś 8C  Ź 8F  Ż AF
// A literal is split where an escape is followed by a hex digit.
#pragma once

#include "core/bytes.h"

namespace orvena {

// A sign or digit: what starts a number phrase. "-+0123456789"
inline constexpr byte number_start_set[] = "-+0123456789";
static_assert(sizeof(number_start_set) == 13, "two signs and ten digits");

// What continues a number phrase. "0123456789"
inline constexpr byte digit_set[] = "0123456789";
static_assert(sizeof(digit_set) == 11, "ten digits");

// The 32 Polish letters in both cases and the blank.
// "aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ "
inline constexpr byte phrase_letter_set[] =
    "a\xB9" "bc\xE6" "de\xEA" "fghijkl\xB3mn\xF1o\xF3prs\x9Ctuwyz\x9F\xBF"
    "A\xA5" "BC\xC6" "DE\xCA" "FGHIJKL\xA3MN\xD1O\xD3PRS\x8CTUWYZ\x8F\xAF"
    " ";
static_assert(sizeof(phrase_letter_set) == 66, "32 letters in two cases and the blank");

// The 32 Polish letters in lower case and the blank.
// "aąbcćdeęfghijklłmnńoóprsśtuwyzźż "
inline constexpr byte lower_letter_set[] =
    "a\xB9" "bc\xE6" "de\xEA" "fghijkl\xB3mn\xF1o\xF3prs\x9Ctuwyz\x9F\xBF"
    " ";
static_assert(sizeof(lower_letter_set) == 34, "32 letters and the blank");

// Whether b is one of the bytes of set. The NUL that ends the set is not a
// member, so the end of a text never counts as a letter or digit.
constexpr bool is_in_set(const byte *set, byte b)
{
    if (b == 0)
        return false;
    for (; *set != 0; ++set) {
        if (*set == b)
            return true;
    }
    return false;
}

struct byte_membership {
    bool member[256];
    constexpr bool operator()(byte b) const { return member[b]; }
};

constexpr byte_membership membership_of(const byte *set)
{
    byte_membership table{};
    for (int b = 0; b < 256; ++b)
        table.member[b] = is_in_set(set, static_cast<byte>(b));
    return table;
}

inline constexpr byte_membership is_number_start = membership_of(number_start_set);
inline constexpr byte_membership is_digit_byte = membership_of(digit_set);
inline constexpr byte_membership is_phrase_letter = membership_of(phrase_letter_set);
inline constexpr byte_membership is_lower_letter = membership_of(lower_letter_set);

} // namespace orvena
