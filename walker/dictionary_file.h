// A user dictionary read from its file: in parts, line by line, in bounded
// memory, whatever the file's length.
#pragma once

#include <cstddef>

#include "pronunciation/user_dictionary.h"

namespace orvena {

// A dictionary holds at most 64 KiB of entries; its file, with comments
// and blank lines, is refused well past that.
constexpr std::size_t longest_dictionary_file = std::size_t{4} << 20;

// Empties the dictionary and fills it from the file at path. Only a regular
// file is opened. Returns ORVENA_OK, or the status of the fault with its
// message written into message (capacity bytes): ORVENA_ERROR_ARGUMENT when
// the file cannot be opened or is not a regular file, ORVENA_ERROR_DICTIONARY
// for a line refused, a line longer than 8192 bytes or a file longer than
// longest_dictionary_file (after the last two the dictionary is left empty).
int read_dictionary_file(user_dictionary &dictionary, const char *path, char *message, std::size_t capacity);

} // namespace orvena
