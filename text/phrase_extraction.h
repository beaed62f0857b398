// Cutting the first phrase out of the caller's text, folding it to lower
// case and turning it into the letter string.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace orvena {

constexpr int32_t phrase_buffer_size = 501;
constexpr int32_t letter_string_size = 501;

// What extract_phrase found: the bytes of the text it took (skipped bytes
// included, never 0; the text's NUL counts when the whole text was taken)
// and the byte that ended the phrase (0 at the end of the text).
struct extracted_phrase {
    std::size_t taken;
    byte terminator;
};

// Copies the first phrase of text into phrase_buffer (at most 499 bytes,
// then a blank and a NUL).
extracted_phrase extract_phrase(byte *phrase_buffer, const byte *text);

// Folds ASCII and Polish capitals to lower case in place.
byte *fold_to_lower_case(byte *buffer);

// Fills letter_string from a folded phrase: its letters and blanks, or the
// number words of read_number. Returns 0 when there is nothing to speak.
int32_t make_letter_string(byte *letter_string, const byte *phrase);

} // namespace orvena
