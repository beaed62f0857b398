#include "platform/directory_listing.h"

#include <cstring>
#include <windows.h>

namespace orvena {

bool list_directory(const char *directory, directory_entry_visitor visit, void *user)
{
    char pattern[MAX_PATH];
    const std::size_t length = std::strlen(directory);
    if (length + 3 > sizeof pattern)
        return false;
    std::memcpy(pattern, directory, length);
    std::size_t end = length;
    if (end == 0 || (pattern[end - 1] != '/' && pattern[end - 1] != '\\'))
        pattern[end++] = '/';
    pattern[end++] = '*';
    pattern[end] = '\0';
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return GetLastError() == ERROR_FILE_NOT_FOUND;
    do {
        if (std::strcmp(found.cFileName, ".") != 0 && std::strcmp(found.cFileName, "..") != 0)
            visit(found.cFileName, user);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return true;
}

bool is_directory(const char *path)
{
    const DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

} // namespace orvena
