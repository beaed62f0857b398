// Reading the caller's text, in the encoding the caller speaks, one Unicode
// character at a time, with the place of each character in the caller's own
// units so that every position reported back can be given in them.
//
//   char_source source(text, length, input_encoding::utf8);
//   decoded_char c;
//   while (source.next(c))
//       ... c.value, found at c.offset, c.length units long ...
//   if (source.failed())
//       ... malformed from source.error_offset() on ...
//
// UTF-8 is read strictly: overlong forms, surrogates, values above U+10FFFF
// and a sequence cut short by the end of the text are malformed. UTF-16 is
// read in the machine's byte order; a surrogate pair is one character, a
// surrogate without its partner is malformed. Windows-1250 cannot be
// malformed: every byte is a character, and the five bytes the code page
// leaves undefined read as U+FFFD. A byte order mark (U+FEFF) as the first
// character of a text is skipped: it is no character, though the offsets
// still count it. NUL is a character like any other.
//
// Decomposed letters are composed: a letter followed by combining marks
// (U+0300..U+036F) comes out as the precomposed letter where the table of
// compositions has one, at the offset of the base letter and as long as the
// letter and its marks together. A mark that does not compose is dropped and
// its units counted into the character before it; a mark with nothing before
// it is dropped with its units.
//
// Nothing is allocated; each character costs a bounded amount of work, so a
// whole text is read in time linear in its length.
#pragma once

#include <cstddef>

#include "text/character_codes.h"

namespace orvena {

enum class input_encoding : int { utf8, utf16, cp1250 };

struct decoded_char {
    char32_t value;      // a Unicode scalar value
    std::size_t offset;  // in input units (bytes for UTF-8 and Windows-1250, 16-bit units for UTF-16)
    std::size_t length;  // input units the character took, its dropped or composed marks included
};

class char_source {
public:
    // Reads count units at units (bytes, or native-endian 16-bit units for
    // UTF-16, at any alignment). Offsets are reported counted from
    // base_offset, so a source may start inside a longer text; such a source
    // (base_offset > 0) does not skip a leading U+FEFF, which is then a
    // character inside the text.
    char_source(const void *units, std::size_t count, input_encoding encoding, std::size_t base_offset = 0);

    // The next character. False at the end of the text and at malformed
    // input; failed() tells them apart. Once it has returned false it keeps
    // doing so.
    bool next(decoded_char &out);
    bool failed() const { return failed_; }
    // When failed(), the offset of the first unit that does not start a
    // valid character; otherwise the offset reading has reached.
    std::size_t error_offset() const { return base_offset_ + position_; }

private:
    const unsigned char *bytes_;
    std::size_t count_;
    input_encoding encoding_;
    std::size_t base_offset_;
    std::size_t position_ = 0;  // units read so far
    bool failed_ = false;
};

// Whether the text holds a unit that does not start a valid character, and
// the offset of the first such unit: what a char_source over the whole text
// would stop at, found without composing.
bool first_malformed_unit(const void *units, std::size_t count, input_encoding encoding, std::size_t &offset);

// Writes count characters as UTF-8 into out (size bytes, NUL-terminated),
// dropping whole characters that do not fit.
void write_utf8(const char32_t *text, std::size_t count, char *out, std::size_t size);

// Whether c is a Latin letter (ASCII, Latin-1 or Latin Extended-A and -B).
bool is_latin_letter(char32_t c);

// The lower case of a letter of Latin-1 and Latin Extended-A (others as
// they are).
char32_t lower_letter(char32_t c);

// The precomposed letter of base followed by the combining mark, or 0 when
// the table has none. The table holds every precomposed letter of Latin-1,
// Latin Extended-A and the Romanian comma letters; other letters are not
// composed, so their marks are dropped and the base letter is what remains.
char32_t compose(char32_t base, char32_t mark);

} // namespace orvena
