// The library's own file as the dynamic loader reports it (dladdr on one of
// the library's functions).
#include "platform/library_location.h"

#include <cstring>
#include <dlfcn.h>

namespace orvena {

bool library_directory(char *out, std::size_t size)
{
#if defined(__EMSCRIPTEN__)
    // A WebAssembly module is not a file; its voice is handed to it.
    (void)out;
    (void)size;
    return false;
#else
    Dl_info info;
    if (dladdr(reinterpret_cast<const void *>(&library_directory), &info) == 0 || info.dli_fname == nullptr)
        return false;
    // A bare name (a program run through PATH) says nothing of where it lies.
    const char *last_slash = std::strrchr(info.dli_fname, '/');
    if (last_slash == nullptr)
        return false;
    const std::size_t length = static_cast<std::size_t>(last_slash - info.dli_fname) + 1;
    if (length + 1 > size)
        return false;
    std::memcpy(out, info.dli_fname, length);
    out[length] = '\0';
    return true;
#endif
}

} // namespace orvena
