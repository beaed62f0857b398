// Readable labels for phoneme codes, for tools that print a phoneme string.
#pragma once

#include "core/bytes.h"

namespace orvena {

// UTF-8 label of a code from 0 to 43, "|" for the terminator and "?" for
// any other byte. Sound codes are labelled by the letters of their
// context-free rule; the unused codes by their number in brackets.
const char *phoneme_label(byte code);

} // namespace orvena
