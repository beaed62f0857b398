// Puts a full disk, or a signal, at a chosen byte of one file: the tests
// load this into the command with LD_PRELOAD, where it stands in front of
// write(). WRITE_FAULT_FILE names the file (found by device and inode, so
// any name of it will do), WRITE_FAULT_AT the byte, WRITE_FAULT what
// happens when a write reaches that byte: "ENOSPC" makes the write stop
// short there and every later write past it fail as on a full disk; a
// signal's number has that signal raised, once, before the write goes on.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

using write_function = ssize_t (*)(int, const void *, size_t);

bool is_the_file(int descriptor)
{
    const char *path = std::getenv("WRITE_FAULT_FILE");
    struct stat named, written;
    return path != nullptr && stat(path, &named) == 0 && fstat(descriptor, &written) == 0 &&
           S_ISREG(written.st_mode) && named.st_dev == written.st_dev && named.st_ino == written.st_ino;
}

bool signal_raised = false;

} // namespace

extern "C" ssize_t write(int descriptor, const void *bytes, size_t count)
{
    static const write_function real_write = reinterpret_cast<write_function>(dlsym(RTLD_NEXT, "write"));
    const char *fault = std::getenv("WRITE_FAULT");
    const char *at_text = std::getenv("WRITE_FAULT_AT");
    if (fault == nullptr || at_text == nullptr || count == 0 || !is_the_file(descriptor))
        return real_write(descriptor, bytes, count);
    const off_t at = static_cast<off_t>(std::atoll(at_text));
    const off_t offset = lseek(descriptor, 0, SEEK_CUR);
    if (offset < 0 || offset + static_cast<off_t>(count) <= at)
        return real_write(descriptor, bytes, count);
    if (std::strcmp(fault, "ENOSPC") == 0) {
        if (offset < at)
            return real_write(descriptor, bytes, static_cast<size_t>(at - offset));
        errno = ENOSPC;
        return -1;
    }
    if (!signal_raised) {
        signal_raised = true;
        raise(std::atoi(fault));
    }
    return real_write(descriptor, bytes, count);
}
