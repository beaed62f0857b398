// The voice files through the Win32 calls: CreateFileA with read sharing,
// opening an existing file only; one ReadFile; CloseHandle.
#include "platform/file.h"

#include <windows.h>

namespace orvena {

file_handle open_for_reading(const char *path)
{
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    return file_handle{handle == INVALID_HANDLE_VALUE ? -1 : reinterpret_cast<intptr_t>(handle)};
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
