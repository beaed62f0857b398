// Readable phoneme labels, kept here until the engine's table is available.
#include "phonetics/phoneme_labels.h"

namespace orvena {

const char *phoneme_label(byte code)
{
    // UTF-8 bytes are written as escapes; the readable form is in the comment.
    static const char *const labels[44] = {
        "(0)", "a", "e", "\xC4\x99" /* ę */, "i", "o", "\xC4\x85" /* ą */, "u", "y", "b", "d", "g",
        "(12)", "dz", "d\xC5\xBA" /* dź */, "d\xC5\xBC" /* dż */, "w", "z", "\xC5\xBA" /* ź */,
        "\xC5\xBC" /* ż */, "p", "t", "k", "(23)", "c", "\xC4\x87" /* ć */, "cz", "f", "s",
        "\xC5\x9B" /* ś */, "sz", "ch", "j", "l", "\xC5\x82" /* ł */, "r", "m", "n",
        "\xC5\x84" /* ń */, "~p", "~b", "~c", "*", "+"};
    if (code < 44)
        return labels[code];
    return code == 0xFF ? "|" : "?";
}

} // namespace orvena
