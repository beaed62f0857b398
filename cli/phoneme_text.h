// A phrase's phoneme string as one line of text.
#pragma once

#include <string>

namespace orvena_cli {

enum class phoneme_style { labels, codes };

// Positions 0 to count of the string, separated by blanks: the pause and
// word boundary markers as * and +, sound codes by label or by number.
std::string phoneme_line(const unsigned char *phonemes, int count, phoneme_style style);

} // namespace orvena_cli
