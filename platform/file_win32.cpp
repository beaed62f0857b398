// The voice files through the Win32 calls: CreateFileA with read sharing,
// opening an existing file only; one ReadFile; CloseHandle.
#include "platform/file.h"

#include <windows.h>

namespace orvena {

namespace {

file_handle refused(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return file_handle{-1, nullptr, "there is no such file", true};
    case ERROR_ACCESS_DENIED: return file_handle{-1, nullptr, "permission denied", false};
    case ERROR_SHARING_VIOLATION: return file_handle{-1, nullptr, "another program holds it open", false};
    case ERROR_FILENAME_EXCED_RANGE: return file_handle{-1, nullptr, "its name is too long", false};
    case ERROR_TOO_MANY_OPEN_FILES: return file_handle{-1, nullptr, "too many files are open", false};
    default: return file_handle{-1, nullptr, "the system refused to open it", false};
    }
}

} // namespace

file_handle open_for_reading(const char *path)
{
    // A directory cannot be opened this way; a device or pipe can, and is
    // refused by its type.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return file_handle{-1, "a directory", nullptr, false};
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return refused(GetLastError());
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return file_handle{-1, type == FILE_TYPE_PIPE ? "a pipe" : "a device", nullptr, false};
    }
    return file_handle{reinterpret_cast<intptr_t>(handle), nullptr, nullptr, false};
}

bool is_open(file_handle file) { return file.value != -1; }

uint32_t read_into(file_handle file, void *target, uint32_t size)
{
    if (!is_open(file))
        return 0;
    DWORD delivered = 0;
    if (!ReadFile(reinterpret_cast<HANDLE>(file.value), target, size, &delivered, nullptr))
        return 0;
    return static_cast<uint32_t>(delivered);
}

void close_file(file_handle file)
{
    if (is_open(file))
        CloseHandle(reinterpret_cast<HANDLE>(file.value));
}

} // namespace orvena
