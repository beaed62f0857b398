// The module holding the library's code (the DLL, or the program it is
// linked into) as the system reports it.
#include "platform/library_location.h"

#include <cstring>
#include <windows.h>

namespace orvena {

bool library_directory(char *out, std::size_t size)
{
    HMODULE module = nullptr;
    if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            reinterpret_cast<LPCSTR>(&library_directory), &module))
        return false;
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(module, path, sizeof path);
    if (length == 0 || length >= sizeof path)
        return false;
    std::size_t end = length;
    while (end > 0 && path[end - 1] != '\\' && path[end - 1] != '/')
        --end;
    if (end == 0 || end + 1 > size)
        return false;
    for (std::size_t i = 0; i < end; ++i)
        out[i] = path[i] == '\\' ? '/' : path[i];
    out[end] = '\0';
    return true;
}

} // namespace orvena
