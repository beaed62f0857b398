// The normaliser's readers for a text whose kind is given rather than
// found (an SSML say-as element): the same words as in running text, where
// a date or an ordinal stands with nothing around it to give its case.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

enum class given_kind : uint8_t { ordinal, date };

// Reads chars[0..count) as kind into out (UTF-8 words, single blanks);
// format names the order of a date's day, month and year ("dmy", "ymd",
// "my"...; dmy when empty, ymd when the first number has four digits).
// False when the text is no such thing (it is then read as it stands).
bool read_as(given_kind kind, const char32_t *chars, std::size_t count, const char *format, char *out,
             std::size_t size);

// The word of a digit read on its own ("zero", "jeden" ... "dziewięć").
const char *digit_word(unsigned digit);

} // namespace orvena
