// The shipped pronunciation lexicon as constant data (lexicon_tables.cpp,
// written by tools/pronunciation/make_lexicon.py).
#pragma once

#include <cstddef>

namespace orvena {

struct lexicon_entry {
    const char *word;     // lower case UTF-8
    const char *reading;  // Polish spelling in UTF-8; "-" where the letters either side are read apart
};

// Sorted by the bytes of their words.
extern const lexicon_entry lexicon_entries[];
extern const std::size_t lexicon_entry_count;

} // namespace orvena
