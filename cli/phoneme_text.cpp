#include "cli/phoneme_text.h"

#include <orvena/orvena_text.h>

namespace orvena_cli {

std::string phoneme_line(const unsigned char *phonemes, int count, phoneme_style style)
{
    std::string line;
    for (int i = 0; i <= count; ++i) {
        const unsigned char code = phonemes[i];
        if (i > 0)
            line += ' ';
        if (code == '*' || code == '+')
            line += static_cast<char>(code);
        else if (style == phoneme_style::codes)
            line += std::to_string(code);
        else
            line += orvena_phoneme_label(code);
    }
    return line;
}

} // namespace orvena_cli
