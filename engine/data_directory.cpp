#include "engine/data_directory.h"

#include <cstdlib>
#include <cstring>

#if !defined(_WIN32) && !defined(ORVENA_DEFAULT_DATA_DIR)
#error "ORVENA_DEFAULT_DATA_DIR names the installed voice directory"
#endif

namespace orvena {

bool data_directory(char *out, std::size_t size)
{
#if defined(_WIN32)
    const char *directory = "c:/orvena-data/";
#else
    const char *directory = std::getenv("ORVENA_DATA");
    if (directory == nullptr || directory[0] == '\0')
        directory = ORVENA_DEFAULT_DATA_DIR;
#endif
    const std::size_t length = std::strlen(directory);
    const bool needs_slash = length == 0 || directory[length - 1] != '/';
    if (length + (needs_slash ? 1 : 0) + 1 > size)
        return false;
    std::memcpy(out, directory, length);
    if (needs_slash)
        out[length] = '/';
    out[length + (needs_slash ? 1 : 0)] = '\0';
    return true;
}

} // namespace orvena
