#include "pronunciation/phoneme_notation.h"

#include <cstring>

#include "phonetics/phoneme_labels.h"
#include "pronunciation/phoneme_classes.h"

namespace orvena {

notation_result read_sound_labels(const char *text, std::size_t length, byte *out)
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < length) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < length && text[end] != ' ')
            ++end;
        byte code = 0;
        for (byte c = code_a; c <= code_n_soft; ++c) {
            const char *label = phoneme_label(c);
            if (is_spoken_sound(c) && std::strlen(label) == end - at && std::memcmp(label, text + at, end - at) == 0) {
                code = c;
                break;
            }
        }
        if (code == 0)
            return {false, count, "the reading has a sound the engine does not know"};
        if (count == longest_sound_reading)
            return {false, count, "the reading has more than 120 sounds"};
        out[count++] = code;
        at = end;
    }
    if (count == 0)
        return {false, 0, "the reading has no sounds"};
    return {true, count, ""};
}

} // namespace orvena
