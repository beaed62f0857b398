#include "phonetics/phoneme_labels.h"

#include <orvena/orvena_text.h>

#include "phonetics/phoneme_codes.h"

namespace orvena {
namespace {

// UTF-8 bytes are written as escapes; the readable form is in the comment.
constexpr const char *labels[word_boundary_marker + 1] = {
    "(0)",          // 0
    "a",            // 1
    "e",            // 2
    "\xC4\x99",     // 3 ę
    "i",            // 4
    "o",            // 5
    "\xC4\x85",     // 6 ą
    "u",            // 7
    "y",            // 8
    "b",            // 9
    "d",            // 10
    "g",            // 11
    "(12)",         // 12
    "dz",           // 13
    "d\xC5\xBA",    // 14 dź
    "d\xC5\xBC",    // 15 dż
    "w",            // 16
    "z",            // 17
    "\xC5\xBA",     // 18 ź
    "\xC5\xBC",     // 19 ż
    "p",            // 20
    "t",            // 21
    "k",            // 22
    "(23)",         // 23
    "c",            // 24
    "\xC4\x87",     // 25 ć
    "cz",           // 26
    "f",            // 27
    "s",            // 28
    "\xC5\x9B",     // 29 ś
    "sz",           // 30
    "ch",           // 31
    "j",            // 32
    "l",            // 33
    "\xC5\x82",     // 34 ł
    "r",            // 35
    "m",            // 36
    "n",            // 37
    "\xC5\x84",     // 38 ń
    "~p",           // 39 lead-in before p, t, k
    "~b",           // 40 lead-in before voiced consonants
    "~c",           // 41 lead-in before c, ć, cz, f, s, ś, sz, ch
    "*",            // 42 pause marker
    "+",            // 43 word boundary marker
};

} // namespace

const char *phoneme_label(byte code)
{
    if (code <= word_boundary_marker)
        return labels[code];
    if (code == phoneme_terminator)
        return "|";
    return "?";
}

} // namespace orvena

extern "C" ORVENA_API const char *orvena_phoneme_label(int code)
{
    return code < 0 || code > 0xFF ? "?" : orvena::phoneme_label(static_cast<orvena::byte>(code));
}
