// The word lists of the stress stage, as constant Windows-1250 byte
// strings. Each entry is preceded by "$" and the list ends with "$"; a
// word belongs to a list when it occurs anywhere in the list's bytes.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

constexpr int32_t preposition_list_length = 91;
constexpr int32_t clitic_list_length = 72;

// Words that lean on the word after them. NUL-terminated.
extern const byte preposition_list[preposition_list_length + 1];

// Words that lean on the word before them. NUL-terminated.
extern const byte clitic_list[clitic_list_length + 1];

} // namespace orvena
