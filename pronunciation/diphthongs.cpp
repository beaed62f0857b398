#include "pronunciation/diphthongs.h"

#include <cstring>

namespace orvena {
namespace {

constexpr byte l_stroke = 0xB3;  // ł in Windows-1250

// The Polish prefixes a word may start with, in any number ("nie-za-uważony").
constexpr const char *prefixes[] = {"nie", "na", "za", "pra", "prze", "przy", "po", "do", "wy", "od", "ode", "pod",
                                    "pode", "nad", "nade", "roz", "roze", "ob", "obe", "s", "z", "ze", "w", "we",
                                    "u", "o", "przed", "przede"};

// Whether the first length letters of word are prefixes only.
bool is_prefix_chain(const byte *word, int32_t length, int32_t depth)
{
    if (length == 0)
        return true;
    if (depth == 4)
        return false;
    for (const char *p : prefixes) {
        const auto n = static_cast<int32_t>(std::strlen(p));
        if (n <= length && std::memcmp(word, p, static_cast<std::size_t>(n)) == 0 &&
            is_prefix_chain(word + n, length - n, depth + 1))
            return true;
    }
    return false;
}

// The prefixes that end on the a or e of au, eu: "na-uka", "prze-uczyć".
constexpr const char *vowel_prefixes[] = {"na", "za", "pra", "nie", "prze"};

// Whether the first length letters of word are prefixes ending in one of
// vowel_prefixes.
bool ends_prefixes(const byte *word, int32_t length)
{
    for (const char *p : vowel_prefixes) {
        const auto n = static_cast<int32_t>(std::strlen(p));
        if (n <= length && std::memcmp(word + length - n, p, static_cast<std::size_t>(n)) == 0 &&
            is_prefix_chain(word, length - n, 0))
            return true;
    }
    return false;
}

bool has_at(const byte *word, int32_t length, int32_t at, const char *letters)
{
    const auto n = static_cast<int32_t>(std::strlen(letters));
    return at + n <= length && std::memcmp(word + at, letters, static_cast<std::size_t>(n)) == 0;
}

} // namespace

bool respell_diphthongs(const byte *word, int32_t length, byte *out, int32_t size)
{
    // Most words have neither.
    bool any = false;
    for (int32_t i = 1; i < length && !any; ++i)
        any = word[i] == 'u' && (word[i - 1] == 'a' || word[i - 1] == 'e');
    if (!any)
        return false;
    int32_t k = 0;
    bool changed = false;
    for (int32_t i = 0; i < length; ++i) {
        if (k + 3 >= size)
            return false;
        const byte c = word[i];
        out[k++] = c;
        if ((c != 'a' && c != 'e') || i + 1 >= length || word[i + 1] != 'u')
            continue;
        // The vowel ends a run of prefixes: two syllables.
        const bool after_prefix = ends_prefixes(word, i + 1);
        if (c == 'a' && !after_prefix) {
            out[k++] = l_stroke;
            ++i;
            changed = true;
        } else if (c == 'e' && (after_prefix || (has_at(word, length, i + 1, "um") && i + 3 == length) ||
                                has_at(word, length, i + 1, "usz"))) {
            out[k++] = '-';
            changed = true;
        }
    }
    out[k] = 0;
    return changed;
}

} // namespace orvena
