// Where the library's own file lies, so that an installed library finds the
// voice installed beside it under whatever prefix it was installed or moved
// to.
#pragma once

#include <cstddef>

namespace orvena {

// Writes the directory of the file holding the library's code, ending in
// '/', into out (size bytes, NUL-terminated). Returns false when the loader
// does not say, names no directory, or the path does not fit.
bool library_directory(char *out, std::size_t size);

} // namespace orvena
