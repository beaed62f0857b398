#include "cli/system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvena_cli {

namespace {

// The temporary files to remove on an interrupt (the audio and the word
// timings being written): fixed buffers, since the signal handler may only
// call async-signal-safe functions.
constexpr int interrupt_slots = 4;
char interrupted_paths[interrupt_slots][PATH_MAX + 1];

extern "C" void remove_and_exit(int signal_number)
{
    for (int i = 0; i < interrupt_slots; ++i)
        if (interrupted_paths[i][0] != '\0')
            unlink(interrupted_paths[i]);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

void install_interrupt_handler()
{
    static bool installed = false;
    if (installed)
        return;
    struct sigaction action {};
    action.sa_handler = remove_and_exit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    installed = true;
}

// Runs change with the interrupt signals blocked.
template <typename Change> void with_interrupts_blocked(Change change)
{
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigaddset(&block, SIGHUP);
    sigprocmask(SIG_BLOCK, &block, &previous);
    change();
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace

bool is_terminal(std::FILE *stream)
{
    return isatty(fileno(stream)) == 1;
}

bool is_seekable_file(std::FILE *stream)
{
    struct stat info;
    const int descriptor = fileno(stream);
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    const int flags = fcntl(descriptor, F_GETFL);
    return flags >= 0 && (flags & O_APPEND) == 0;
}

long read_some(std::FILE *stream, void *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = read(fileno(stream), buffer, size);
        if (got >= 0 || errno != EINTR)
            return static_cast<long>(got);
    }
}

bool truncate_file(std::FILE *stream, uint64_t size)
{
    return std::fflush(stream) == 0 && ftruncate(fileno(stream), static_cast<off_t>(size)) == 0 &&
           fseeko(stream, static_cast<off_t>(size), SEEK_SET) == 0;
}

uint64_t file_size(std::FILE *stream)
{
    struct stat info;
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
}

std::string executable_directory()
{
    char path[PATH_MAX + 1];
    const ssize_t length = readlink("/proc/self/exe", path, PATH_MAX);
    if (length <= 0)
        return std::string();
    path[length] = '\0';
    char *slash = std::strrchr(path, '/');
    if (slash == nullptr)
        return std::string();
    *slash = '\0';
    return path;
}

bool directory_holds_file(const std::string &directory, const char *name)
{
    std::string path = directory;
    if (!path.empty() && path.back() != '/')
        path += '/';
    path += name;
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::FILE *create_unique_file(const std::string &prefix, std::string &path)
{
    std::string pattern = prefix + "XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return nullptr;
    // mkstemp makes the file private; the finished file gets the
    // permissions any new file of the user would get.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(descriptor, static_cast<mode_t>(0666 & ~mask));
    std::FILE *stream = fdopen(descriptor, "wb");
    if (stream == nullptr) {
        close(descriptor);
        unlink(pattern.c_str());
        return nullptr;
    }
    path = pattern;
    return stream;
}

bool replace_file(const std::string &from, const std::string &to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool remove_file(const std::string &path)
{
    return unlink(path.c_str()) == 0;
}

bool sync_file(std::FILE *stream)
{
    return fsync(fileno(stream)) == 0;
}

std::string temporary_directory()
{
    const char *directory = std::getenv("TMPDIR");
    std::string result = directory != nullptr && directory[0] != '\0' ? directory : "/tmp";
    if (result.back() != '/')
        result += '/';
    return result;
}

std::FILE *create_scratch_file()
{
    std::string pattern = temporary_directory() + "orvena-XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return nullptr;
    // Nameless from the start: nothing is left behind however the process ends.
    unlink(pattern.c_str());
    std::FILE *stream = fdopen(descriptor, "w+b");
    if (stream == nullptr)
        close(descriptor);
    return stream;
}

void use_binary_stdio() {}

void remove_on_interrupt(const std::string &path)
{
    install_interrupt_handler();
    if (path.empty() || path.size() > PATH_MAX)
        return;
    with_interrupts_blocked([&] {
        for (int i = 0; i < interrupt_slots; ++i) {
            if (interrupted_paths[i][0] == '\0') {
                std::memcpy(interrupted_paths[i], path.c_str(), path.size() + 1);
                return;
            }
        }
    });
}

void keep_on_interrupt(const std::string &path)
{
    with_interrupts_blocked([&] {
        for (int i = 0; i < interrupt_slots; ++i)
            if (path == interrupted_paths[i])
                interrupted_paths[i][0] = '\0';
    });
}

} // namespace orvena_cli
