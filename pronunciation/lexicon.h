// Looking words up in the shipped pronunciation lexicon.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The longest word looked up, in letters.
constexpr int32_t longest_lexicon_word = 40;
// The most entries the lexicon's index holds.
constexpr std::size_t most_lexicon_entries = 16384;
// Room for a reading in Windows-1250 letters, with its NUL.
constexpr int32_t lexicon_reading_size = 128;

enum class lexicon_form { none, spelling, sounds };

// The reading of the lower case Windows-1250 word (length letters) into
// out, NUL-terminated: Windows-1250 letters and "-" for a spelling, sound
// codes for sounds; none when the lexicon has no entry for it.
lexicon_form lexicon_reading(const byte *word, int32_t length, byte out[lexicon_reading_size]);

// The reading of a word the lexicon lists only without its case ending: a
// foreign name or word in the Polish cases ("Mozartem": mocart + em,
// "Pucciniego", "Lennonie"), the stem of at least five letters read as the
// lexicon reads it and the ending as written; false when the word is no
// such form. Only readings in spelling that respell the stem and end in its
// last letter take an ending.
bool lexicon_inflected_reading(const byte *word, int32_t length, byte out[lexicon_reading_size]);

// The same for a lower case UTF-8 word: the entry's reading as written,
// nullptr for none.
const char *lexicon_reading_utf8(const char *word);

} // namespace orvena
