// Where the voice database files are looked for.
#pragma once

#include <cstddef>

namespace orvena {

// Writes the directory, ending in '/', into out (size bytes, NUL-terminated).
// Returns false when it does not fit.
bool data_directory(char *out, std::size_t size);

} // namespace orvena
