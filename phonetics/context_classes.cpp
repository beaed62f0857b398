// The context classifiers, read off the word lists. The matcher reads the
// same answers from context_class_tables.cpp, which tools/table_generator
// writes from these functions; the plain scan calls them directly.
#include "phonetics/context_lists.h"
#include "phonetics/conversion_steps.h"
#include "phonetics/rule_matcher.h"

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

} // namespace orvena
