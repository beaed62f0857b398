#include "context_class_builder.h"

#include "phonetics/context_lists.h"
#include "phonetics/rule_matcher.h"

namespace table_generator {
namespace {

using orvena::byte;

// Whether b occurs in one of the three lists or is the blank or the NUL,
// the bytes the classifiers test for.
bool is_named(byte b)
{
    const byte *const lists[] = {orvena::voiceless_list, orvena::my_mi_list, orvena::voiced_list};
    if (b == 0 || b == ' ')
        return true;
    for (const byte *list : lists)
        for (const byte *p = list; *p != 0; ++p)
            if (*p == b)
                return true;
    return false;
}

} // namespace

bool build_context_class_tables(context_class_tables &x)
{
    // Slot 0: the first unnamed byte, standing for all of them.
    x.slot_count = 1;
    x.slot_byte[0] = -1;
    for (int32_t b = 0; b < 256; ++b) {
        if (!is_named(static_cast<byte>(b))) {
            x.byte_slot[b] = 0;
            if (x.slot_byte[0] < 0)
                x.slot_byte[0] = b;
            continue;
        }
        if (x.slot_count == orvena::context_slot_limit)
            return false;
        x.byte_slot[b] = static_cast<byte>(x.slot_count);
        x.slot_byte[x.slot_count] = b;
        ++x.slot_count;
    }

    for (int32_t a = 0; a < orvena::context_slot_limit; ++a) {
        for (int32_t b = 0; b < orvena::context_slot_limit; ++b) {
            x.right[a][b] = 0;
            x.left[a][b] = 0;
            if (a >= x.slot_count || b >= x.slot_count)
                continue;
            const byte first = static_cast<byte>(x.slot_byte[a]);
            const byte second = static_cast<byte>(x.slot_byte[b]);
            x.right[a][b] = orvena::classify_right_context(first, second);
            x.left[a][b] = orvena::classify_left_context(first, second);
        }
    }
    return true;
}

} // namespace table_generator
