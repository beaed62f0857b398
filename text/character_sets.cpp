// Windows-1250 bytes of the letters with diacritics:
//   ą B9  ć E6  ę EA  ł B3  ń F1  ó F3  ś 9C  ź 9F  ż BF
//   Ą A5  Ć C6  Ę CA  Ł A3  Ń D1  Ó D3  Ś 8C  Ź 8F  Ż AF
// A literal is split where an escape is followed by a hex digit.
#include "text/character_sets.h"

namespace orvena {

// "-+0123456789"
const byte number_start_set[] = "-+0123456789";
static_assert(sizeof(number_start_set) == 13, "two signs and ten digits");

// "0123456789"
const byte digit_set[] = "0123456789";
static_assert(sizeof(digit_set) == 11, "ten digits");

// "aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ "
const byte phrase_letter_set[] =
    "a\xB9" "bc\xE6" "de\xEA" "fghijkl\xB3mn\xF1o\xF3prs\x9Ctuwyz\x9F\xBF"
    "A\xA5" "BC\xC6" "DE\xCA" "FGHIJKL\xA3MN\xD1O\xD3PRS\x8CTUWYZ\x8F\xAF"
    " ";
static_assert(sizeof(phrase_letter_set) == 66, "32 letters in two cases and the blank");

// "aąbcćdeęfghijklłmnńoóprsśtuwyzźż "
const byte lower_letter_set[] =
    "a\xB9" "bc\xE6" "de\xEA" "fghijkl\xB3mn\xF1o\xF3prs\x9Ctuwyz\x9F\xBF"
    " ";
static_assert(sizeof(lower_letter_set) == 34, "32 letters and the blank");

} // namespace orvena
