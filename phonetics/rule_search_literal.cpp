#include "phonetics/rule_search_literal.h"

#include "phonetics/conversion_steps.h"
#include "phonetics/rule_table.h"

namespace orvena {
namespace {

// First occurrence at or after from of the length bytes of needle lying
// wholly in front of the table's NUL, or -1.
int32_t find_in_table(const byte *needle, int32_t length, int32_t from)
{
    for (int32_t at = from; at + length <= rule_table_length; ++at) {
        int32_t matched = 0;
        while (matched < length && rule_table[at + matched] == needle[matched])
            ++matched;
        if (matched == length)
            return at;
    }
    return -1;
}

} // namespace

prefix_match find_longest_prefix_literal(const byte *key, int32_t start)
{
    int32_t position = start;
    int32_t length = 0;
    while (length < longest_prefix_searched && key[length] != 0) {
        const int32_t found = find_in_table(key, length + 1, position);
        if (found < 0)
            break;
        position = found;
        ++length;
    }
    return {position, length};
}

prefix_match find_longest_prefix_literal(const byte *key, int32_t start, prefix_memory &)
{
    return find_longest_prefix_literal(key, start);
}

int32_t letters_to_phonemes_literal(const byte *letter_string, byte *phoneme_string, byte terminator)
{
    return convert_letters<choose_rule<find_longest_prefix_literal, classify_right_context, true>,
                           classify_left_context>(letter_string, phoneme_string, terminator);
}

} // namespace orvena
