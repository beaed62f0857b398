// POSIX stand-in for CreateFileA / ReadFile / CloseHandle.
#include "platform/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvena {

namespace {

const char *kind_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

file_handle refused(int error)
{
    switch (error) {
    case ENOENT: return file_handle{-1, nullptr, "there is no such file", true};
    case EACCES:
    case EPERM: return file_handle{-1, nullptr, "permission denied", false};
    case ENOTDIR: return file_handle{-1, nullptr, "a part of its path is not a directory", false};
    case ENAMETOOLONG: return file_handle{-1, nullptr, "its name is too long", false};
    case ELOOP: return file_handle{-1, nullptr, "its path has too many symbolic links", false};
    case EMFILE:
    case ENFILE: return file_handle{-1, nullptr, "too many files are open", false};
    default: return file_handle{-1, nullptr, "the system refused to open it", false};
    }
}

} // namespace

file_handle open_for_reading(const char *path)
{
    int descriptor;
    do
        descriptor = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return refused(errno);
    struct stat info;
    if (::fstat(descriptor, &info) != 0) {
        const int error = errno;
        ::close(descriptor);
        return refused(error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return file_handle{-1, kind_of(info.st_mode), nullptr, false};
    }
    // Reads of a regular file never block; the flag only kept the open
    // itself from waiting.
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return file_handle{descriptor, nullptr, nullptr, false};
}

bool is_open(file_handle file) { return file.value >= 0; }

// One request from the caller's view; short reads of the system are
// continued so that a regular file delivers what it holds.
uint32_t read_into(file_handle file, void *target, uint32_t size)
{
    if (!is_open(file))
        return 0;
    auto *bytes = static_cast<unsigned char *>(target);
    uint32_t delivered = 0;
    while (delivered < size) {
        const ssize_t got = ::read(static_cast<int>(file.value), bytes + delivered, size - delivered);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        delivered += static_cast<uint32_t>(got);
    }
    return delivered;
}

void close_file(file_handle file)
{
    if (is_open(file))
        ::close(static_cast<int>(file.value));
}

} // namespace orvena
