#include "cli/system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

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

bool standard_output_was_open = true;

// A signal the parent had the command ignore (nohup, trap '' INT) stays
// ignored.
void install_interrupt_handler()
{
    static bool installed = false;
    if (installed)
        return;
    struct sigaction action {};
    action.sa_handler = remove_and_exit;
    sigemptyset(&action.sa_mask);
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction previous {};
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal_number, &action, nullptr);
    }
    installed = true;
}

int open_retrying(const char *path, int flags, mode_t mode = 0)
{
    int descriptor;
    do
        descriptor = open(path, flags | O_CLOEXEC, mode);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

bool write_all(int descriptor, const char *bytes, std::size_t size)
{
    while (size > 0) {
        const ssize_t put = write(descriptor, bytes, size);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes += put;
        size -= static_cast<std::size_t>(put);
    }
    return true;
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

bool examine_target(const std::string &path, target_facts &facts)
{
    facts = target_facts();
    facts.resolved = path;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // Nothing there (a dangling symbolic link included) is a new file.
        return errno == ENOENT;
    }
    facts.exists = true;
    facts.regular = S_ISREG(info.st_mode);
    facts.directory = S_ISDIR(info.st_mode);
    facts.linked = facts.regular && info.st_nlink > 1;
    facts.writable = faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    struct stat link_info;
    if (facts.regular && lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        // The file the link leads to is replaced, the link stays.
        char *real = realpath(path.c_str(), nullptr);
        if (real == nullptr)
            return false;
        facts.resolved = real;
        std::free(real);
    }
    return true;
}

std::FILE *open_in_place(const std::string &path)
{
    const int descriptor = open_retrying(path.c_str(), O_WRONLY | O_NOCTTY | O_TRUNC);
    if (descriptor < 0)
        return nullptr;
    std::FILE *stream = fdopen(descriptor, "wb");
    if (stream == nullptr) {
        const int saved = errno;
        close(descriptor);
        errno = saved;
    }
    return stream;
}

void take_attributes_of(std::FILE *stream, const std::string &model)
{
    struct stat info;
    if (stat(model.c_str(), &info) != 0)
        return;
    const int descriptor = fileno(stream);
    // The owner first: changing it may clear the set-id bits.
    if (fchown(descriptor, info.st_uid, info.st_gid) != 0 &&
        fchown(descriptor, static_cast<uid_t>(-1), info.st_gid) != 0) {
        // Only root gives a file away; otherwise the new file stays the
        // user's, with the old group where the user belongs to it.
    }
    fchmod(descriptor, static_cast<mode_t>(info.st_mode & 07777));
}

bool copy_over(const std::string &from, const std::string &to)
{
    const int source = open_retrying(from.c_str(), O_RDONLY);
    if (source < 0)
        return false;
    const int target = open_retrying(to.c_str(), O_WRONLY | O_TRUNC);
    bool ok = target >= 0;
    std::vector<char> buffer(1 << 16);
    while (ok) {
        const ssize_t got = read(source, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        ok = write_all(target, buffer.data(), static_cast<std::size_t>(got));
    }
    ok = ok && fsync(target) == 0;
    const int saved = errno;
    if (target >= 0)
        ok = close(target) == 0 && ok;
    close(source);
    if (ok)
        unlink(from.c_str());
    else
        errno = saved;
    return ok;
}

void guard_standard_streams()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is taken, which is this one.
        const int stand_in = open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
        if (stand_in != descriptor && stand_in >= 0)
            close(stand_in);
        if (descriptor == 1)
            standard_output_was_open = false;
    }
}

bool standard_output_open()
{
    return standard_output_was_open;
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
