// The word lists and the character set of the context classifiers. Lists
// are NUL-terminated Windows-1250 byte strings whose entries are each
// preceded by "$", with a final "$"; they are searched by substring.
#pragma once

#include "core/bytes.h"

namespace orvena {

// p t k f h s ś c ć cz sz, and d followed by a blank.
extern const byte voiceless_list[];
// my and mi, alone or followed by punctuation, and a blank entry.
extern const byte my_mi_list[];
// b d g dz dź dż.
extern const byte voiced_list[];
// The terminators that end the phoneme string with pause markers.
extern const byte pause_punctuation[];

} // namespace orvena
