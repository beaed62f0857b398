#include "voice/data_directory.h"

#include <cstdlib>
#include <cstring>

#if !defined(_WIN32)
#include "core/engine_context.h"
#include "platform/file.h"
#include "platform/library_location.h"
#endif

#if !defined(_WIN32) && !(defined(ORVENA_DEFAULT_DATA_DIR) && defined(ORVENA_LIBRARY_TO_DATA_DIR))
#error "ORVENA_DEFAULT_DATA_DIR names the configured voice directory, ORVENA_LIBRARY_TO_DATA_DIR the voice's path from the library's"
#endif

namespace orvena {

namespace {

// Copies directory into out with a '/' at its end; false when it does not fit.
bool write_directory(const char *directory, char *out, std::size_t size)
{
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

#if !defined(_WIN32)
bool holds_voice(const char *directory)
{
    char path[1024];
    const std::size_t length = std::strlen(directory);
    for (const char *name : voice_file_names) {
        if (length + std::strlen(name) + 1 > sizeof path)
            return false;
        std::memcpy(path, directory, length);
        std::strcpy(path + length, name);
        const file_handle file = open_for_reading(path);
        if (!is_open(file))
            return false;
        close_file(file);
    }
    return true;
}

// The voice installed beside the library (<libdir>/../share/orvena/voices/default/
// for the usual layout), so that an install under another prefix than the
// configured one, or one moved after installing, still speaks. A library
// with no voice beside it (the one in the build tree) is not affected.
bool voice_beside_library(char *out, std::size_t size)
{
    char directory[1024];
    if (!library_directory(directory, sizeof directory))
        return false;
    const std::size_t length = std::strlen(directory);
    const char *relative = ORVENA_LIBRARY_TO_DATA_DIR;
    if (length + std::strlen(relative) + 1 > sizeof directory)
        return false;
    std::strcpy(directory + length, relative);
    return holds_voice(directory) && write_directory(directory, out, size);
}
#endif

} // namespace

bool data_directory(char *out, std::size_t size)
{
#if defined(_WIN32)
    return write_directory("c:/orvena-data/", out, size);
#else
    const char *directory = std::getenv("ORVENA_DATA");
    if (directory != nullptr && directory[0] != '\0')
        return write_directory(directory, out, size);
    if (voice_beside_library(out, size))
        return true;
    return write_directory(ORVENA_DEFAULT_DATA_DIR, out, size);
#endif
}

} // namespace orvena
