// The voice files through the Win32 calls: CreateFileA with read sharing,
// opening an existing file only; one ReadFile; CloseHandle.
#include "platform/file.h"

#include <windows.h>

namespace orvena {

file_handle open_for_reading(const char *path)
{
    // A directory cannot be opened this way; a device or pipe can, and is
    // refused by its type.
    const DWORD attributes = GetFileAttributesA(path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return file_handle{-1, "a directory"};
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return file_handle{-1, nullptr};
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        CloseHandle(handle);
        return file_handle{-1, type == FILE_TYPE_PIPE ? "a pipe" : "a device"};
    }
    return file_handle{reinterpret_cast<intptr_t>(handle), nullptr};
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
