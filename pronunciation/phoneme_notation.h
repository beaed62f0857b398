// Sounds written as the engine's labels (phonetics/phoneme_labels.cpp):
// "ł i n d o ł s", one label a sound, separated by blanks.
#pragma once

#include <cstddef>

#include "core/bytes.h"

namespace orvena {

// The longest sound string a reading may give.
constexpr std::size_t longest_sound_reading = 120;

struct notation_result {
    bool ok;
    std::size_t count;  // sounds written to out
    const char *why;    // when not ok
};

// Reads the labels of text (UTF-8, length bytes) into sound codes 1 to 38,
// at most longest_sound_reading of them. Lead-ins, the pause and the word
// boundary are not written by hand: the stage puts them in.
notation_result read_sound_labels(const char *text, std::size_t length, byte *out);

} // namespace orvena
