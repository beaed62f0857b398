// Cutting the first phrase out of the caller's text, folding it to lower
// case and turning it into the letter string.
//
// Reads and advances engine.input_position; writes engine.phrase_terminator.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

constexpr int32_t phrase_buffer_size = 501;
constexpr int32_t letter_string_size = 501;

// Copies the phrase at input_position of text into phrase_buffer (at most
// 499 bytes, then a blank and a NUL). Returns the bytes taken, never 0.
int32_t extract_phrase(byte *phrase_buffer, const byte *text);

// Folds ASCII and Polish capitals to lower case in place.
byte *fold_to_lower_case(byte *buffer);

// Fills letter_string from a folded phrase: its letters and blanks, or the
// number words of read_number. Returns 0 when there is nothing to speak.
int32_t make_letter_string(byte *letter_string, const byte *phrase);

} // namespace orvena
