// The thin file layer under the voice loader: open an existing file for
// reading, one read of a given size, close. file_win32.cpp uses the Win32
// calls; file_posix.cpp stands in for them elsewhere.
#pragma once

#include <cstdint>

namespace orvena {

struct file_handle {
    intptr_t value;  // -1 when the file could not be opened
    // What the path names when that is not a regular file ("a directory",
    // "a FIFO", ...), which is then not opened at all; nullptr otherwise.
    const char *not_a_file;
    // Why the system would not open it ("there is no such file",
    // "permission denied", ...); nullptr when opened or not a file.
    const char *not_opened;
    bool missing;  // nothing of that name is there
};

// Opens a regular file without ever waiting (a FIFO in its place would
// otherwise block until a writer came).
file_handle open_for_reading(const char *path);
bool is_open(file_handle file);
// One read request of size bytes into target; returns the bytes delivered
// (0 for a handle that is not open).
uint32_t read_into(file_handle file, void *target, uint32_t size);
void close_file(file_handle file);

} // namespace orvena
