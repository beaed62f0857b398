#include "phonetics/rule_matcher.h"

#include "phonetics/context_lists.h"
#include "phonetics/conversion_steps.h"

namespace orvena {
namespace {

constexpr byte list_mark = '$';
constexpr byte class_voiceless = '@';
constexpr byte class_voiced = '#';
constexpr byte class_my_mi = '%';

// Looks up the needle "$", first, second in a list, the needle cut at its
// first NUL. Returns the position of the first occurrence or -1, and the
// needle's length.
int32_t find_entry(const byte *list, byte first, byte second, int32_t *needle_length)
{
    byte needle[3] = {list_mark, first, second};
    int32_t length = 1;
    if (first != 0)
        length = second != 0 ? 3 : 2;
    *needle_length = length;
    for (int32_t at = 0; list[at] != 0; ++at) {
        int32_t matched = 0;
        while (matched < length && list[at + matched] == needle[matched])
            ++matched;
        if (matched == length)
            return at;
    }
    return -1;
}

bool has_entry(const byte *list, byte first, byte second)
{
    int32_t length = 0;
    return find_entry(list, first, second, &length) >= 0;
}

// A single letter counts as an entry only when its first occurrence is a
// whole entry; this keeps d, whose entry is "d ", out.
bool has_single_letter_entry(const byte *list, byte letter)
{
    int32_t length = 0;
    const int32_t at = find_entry(list, letter, 0, &length);
    return at >= 0 && list[at + length] == list_mark;
}

} // namespace

byte classify_right_context(byte first, byte second)
{
    if (first == 0)
        second = 0;
    if (has_entry(voiceless_list, first, second))
        return class_voiceless;
    if (has_single_letter_entry(voiceless_list, first))
        return class_voiceless;
    if (first == ' ' && second == 0)
        return class_voiceless;
    if (has_entry(my_mi_list, first, second))
        return class_my_mi;
    if (has_entry(voiced_list, first, second))
        return class_voiced;
    if (has_entry(voiced_list, first, 0))
        return class_voiced;
    return class_any;
}

byte classify_left_context(byte before_last, byte last)
{
    const byte result = last == ' ' ? class_word_start : class_any;
    if (has_entry(voiceless_list, before_last, last))
        return class_voiceless;
    if (has_single_letter_entry(voiceless_list, last))
        return class_voiceless;
    return result;
}

namespace {

// Both classes depend on two bytes only; the matcher reads them from tables
// filled from the list look-ups above when the library is loaded.
struct context_class_tables {
    byte right[256][256];
    byte left[256][256];
};

context_class_tables class_tables;

// Whether b occurs in one of the three lists or is the blank or the NUL,
// the bytes the classifiers test for.
bool is_named(byte b)
{
    const byte *const lists[] = {voiceless_list, my_mi_list, voiced_list};
    if (b == 0 || b == ' ')
        return true;
    for (const byte *list : lists)
        for (const byte *p = list; *p != 0; ++p)
            if (*p == b)
                return true;
    return false;
}

// A byte that no list holds never completes a needle, so every such byte
// gives the classifiers the same answer in either place: the classes are
// worked out once over the named bytes and one stand-in for all others,
// not for all 65536 pairs.
bool fill_class_tables()
{
    byte stand_in = 0;
    byte named[256];
    for (int b = 0; b < 256; ++b) {
        named[b] = is_named(static_cast<byte>(b)) ? 1 : 0;
        if (stand_in == 0 && named[b] == 0)
            stand_in = static_cast<byte>(b);
    }
    const auto representative = [&](int b) { return named[b] != 0 ? static_cast<byte>(b) : stand_in; };

    for (int first = 0; first < 256; ++first) {
        if (first != representative(first))
            continue;
        for (int second = 0; second < 256; ++second) {
            if (second != representative(second))
                continue;
            class_tables.right[first][second] =
                classify_right_context(static_cast<byte>(first), static_cast<byte>(second));
            class_tables.left[first][second] =
                classify_left_context(static_cast<byte>(first), static_cast<byte>(second));
        }
    }
    for (int first = 0; first < 256; ++first) {
        const byte a = representative(first);
        for (int second = 0; second < 256; ++second) {
            const byte b = representative(second);
            class_tables.right[first][second] = class_tables.right[a][b];
            class_tables.left[first][second] = class_tables.left[a][b];
        }
    }
    return true;
}

const bool class_tables_filled = fill_class_tables();

} // namespace

byte right_context_from_table(byte first, byte second) { return class_tables.right[first][second]; }
byte left_context_from_table(byte before_last, byte last) { return class_tables.left[before_last][last]; }

int32_t letters_to_phonemes(const byte *letter_string, byte *phoneme_string, byte terminator)
{
    return convert_letters<choose_rule<find_longest_prefix, right_context_from_table, false>,
                           left_context_from_table>(letter_string, phoneme_string, terminator);
}

} // namespace orvena
