#include "pronunciation/foreign_spelling.h"

namespace orvena {
namespace {

constexpr byte l_stroke = 0xB3;  // ł in Windows-1250
constexpr byte a_ogonek = 0xB9;
constexpr byte e_ogonek = 0xEA;

bool is_vowel_letter(byte b)
{
    return b == 'a' || b == 'e' || b == 'i' || b == 'o' || b == 'u' || b == 'y' || b == a_ogonek || b == e_ogonek;
}

} // namespace

bool respell_foreign(const byte *word, int32_t length, byte *out, int32_t size)
{
    // Every group starts with or holds an h or a y, or ends the word in ck.
    bool any = length >= 2 && word[length - 2] == 'c' && word[length - 1] == 'k';
    for (int32_t i = 0; i < length && !any; ++i)
        any = word[i] == 'h' || word[i] == 'y';
    if (!any)
        return false;
    int32_t k = 0;
    bool changed = false;
    for (int32_t i = 0; i < length; ++i) {
        if (k + 3 >= size)
            return false;
        const byte c = word[i];
        const byte next = i + 1 < length ? word[i + 1] : 0;
        // eks-, dys-, trans- before h: "ekshumacja", "dysharmonia".
        const bool after_prefix = i > 0 && (word[i - 1] == 'k' || word[i - 1] == 'y' || word[i - 1] == 'n');
        if (c == 's' && next == 'h' && !after_prefix) {
            out[k++] = 's';
            out[k++] = 'z';
            ++i;
        } else if ((c == 't' || c == 'p') && next == 'h') {
            out[k++] = c == 't' ? 't' : 'f';
            ++i;
        } else if (c == 'c' && next == 'k' && i + 2 == length) {
            out[k++] = 'k';
            ++i;
        } else if (i == 0 && c == 'w' && next == 'h') {
            out[k++] = l_stroke;
            ++i;
        } else if (c == 'y' && is_vowel_letter(next) && next != 'y' && (i == 0 || is_vowel_letter(word[i - 1]))) {
            out[k++] = 'j';
        } else if (c == 'y' && i > 0 && is_vowel_letter(word[i - 1]) && word[i - 1] != 'y') {
            out[k++] = 'j';
        } else {
            out[k++] = c;
            continue;
        }
        changed = true;
    }
    out[k] = 0;
    return changed;
}

} // namespace orvena
