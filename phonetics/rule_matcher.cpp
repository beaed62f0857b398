#include "phonetics/rule_matcher.h"

#include "phonetics/context_class_tables.h"
#include "phonetics/conversion_steps.h"

namespace orvena {

byte right_context_from_table(byte first, byte second)
{
    return right_context_classes[context_byte_slot[first]][context_byte_slot[second]];
}

byte left_context_from_table(byte before_last, byte last)
{
    return left_context_classes[context_byte_slot[before_last]][context_byte_slot[last]];
}

int32_t letters_to_phonemes(const byte *letter_string, byte *phoneme_string, byte terminator)
{
    return convert_letters<choose_rule<find_longest_prefix, right_context_from_table, false>,
                           left_context_from_table>(letter_string, phoneme_string, terminator);
}

} // namespace orvena
