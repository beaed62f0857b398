#include "cli/system.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvena_cli {

namespace {

// The temporary files to remove on an interrupt (the audio and the word
// timings being written): fixed buffers, since the signal handler may only
// call async-signal-safe functions.
constexpr int interrupt_slots = 4;
char interrupted_paths[interrupt_slots][PATH_MAX + 1];

// While a file is copied over in place, an interrupt is only noted: the
// copy stops, the old content is put back, and then the signal ends the
// process.
volatile sig_atomic_t holding_interrupts = 0;
volatile sig_atomic_t held_signal = 0;

extern "C" void remove_and_exit(int signal_number)
{
    if (holding_interrupts != 0) {
        if (held_signal == 0)
            held_signal = signal_number;
        return;
    }
    for (int i = 0; i < interrupt_slots; ++i)
        if (interrupted_paths[i][0] != '\0')
            unlink(interrupted_paths[i]);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// Set inside another program: its signals stay its own.
bool signals_are_the_hosts = false;

bool standard_input_was_open = true;
bool standard_output_was_open = true;

// A signal the parent had the command ignore (nohup, trap '' INT) stays
// ignored.
void install_interrupt_handler()
{
    static bool installed = false;
    if (installed || signals_are_the_hosts)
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

void hold_interrupts()
{
    install_interrupt_handler();
    held_signal = 0;
    holding_interrupts = 1;
}

// Lets an interrupt that came meanwhile end the process now.
void release_interrupts()
{
    holding_interrupts = 0;
    const int held = held_signal;
    if (held != 0)
        remove_and_exit(held);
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

// Copies the first length bytes of source (fewer if it ends before) over
// the start of target; reached tells how far target may have been written
// (a failed write included). An interrupt that is held stops the copy
// between two blocks when interruptible (false, errno EINTR).
bool copy_start(int source, int target, uint64_t length, uint64_t &reached, bool interruptible)
{
    reached = 0;
    if (lseek(source, 0, SEEK_SET) != 0 || lseek(target, 0, SEEK_SET) != 0)
        return false;
    std::vector<char> buffer(1 << 20);
    while (reached < length) {
        if (interruptible && held_signal != 0) {
            errno = EINTR;
            return false;
        }
        const uint64_t left = length - reached;
        const std::size_t want = left < buffer.size() ? static_cast<std::size_t>(left) : buffer.size();
        const ssize_t got = read(source, buffer.data(), want);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        reached += static_cast<uint64_t>(got);
        if (!write_all(target, buffer.data(), static_cast<std::size_t>(got)))
            return false;
    }
    return true;
}

// The old content of target, size bytes, whole and on the disk in a new
// file named from pattern (its XXXXXX replaced); -1, no file left, when
// that fails or an interrupt is held.
int keep_copy(int target, uint64_t size, std::string &pattern)
{
    const int copy = mkstemp(pattern.data());
    if (copy < 0)
        return -1;
    uint64_t reached = 0;
    if (copy_start(target, copy, size, reached, true) && fsync(copy) == 0 && held_signal == 0)
        return copy;
    const int saved = errno;
    close(copy);
    unlink(pattern.c_str());
    errno = saved;
    return -1;
}

// Puts the first damaged bytes of the old content back over target from
// its copy, and target's length back to size.
bool put_back(int copy, int target, uint64_t damaged, uint64_t size)
{
    uint64_t reached = 0;
    return copy_start(copy, target, damaged, reached, false) && ftruncate(target, static_cast<off_t>(size)) == 0 &&
           fsync(target) == 0;
}

std::string name_of(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

file_identity identity_from(const struct stat &info)
{
    file_identity identity;
    identity.what = S_ISREG(info.st_mode)    ? file_identity::kind::regular
                    : S_ISFIFO(info.st_mode) ? file_identity::kind::fifo
                                             : file_identity::kind::other;
    identity.device = static_cast<uint64_t>(info.st_dev);
    identity.inode = static_cast<uint64_t>(info.st_ino);
    return identity;
}

// A link in a sticky directory that everyone may write is followed only
// when it is the user's own or the directory owner's, as the system itself
// follows links there; a link someone else put there could otherwise lead
// the command to make a file the user never meant.
bool may_follow(const std::string &link, const struct stat &link_info)
{
    const std::string directory = directory_of(link);
    struct stat info;
    if (stat(directory.empty() ? "." : directory.c_str(), &info) != 0)
        return true;
    const bool open_to_all = (info.st_mode & S_ISVTX) != 0 && (info.st_mode & S_IWOTH) != 0;
    return !open_to_all || link_info.st_uid == geteuid() || link_info.st_uid == info.st_uid;
}

// The end of a chain of symbolic links that leads nowhere: the file the
// last of them names, which is to be made. False with errno set, and
// foreign set for a link that may not be followed.
bool follow_dangling_links(const std::string &path, std::string &resolved, bool &foreign)
{
    resolved = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat link_info;
        if (lstat(resolved.c_str(), &link_info) != 0 || !S_ISLNK(link_info.st_mode))
            return true;
        if (!may_follow(resolved, link_info)) {
            foreign = true;
            errno = EACCES;
            return false;
        }
        char target[PATH_MAX + 1];
        const ssize_t length = readlink(resolved.c_str(), target, PATH_MAX);
        if (length <= 0)
            return false;
        const std::string next(target, static_cast<std::size_t>(length));
        resolved = next[0] == '/' ? next : directory_of(resolved) + next;
    }
    errno = ELOOP;
    return false;
}

} // namespace

std::string directory_of(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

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

bool seek_file(std::FILE *stream, uint64_t offset)
{
    if (offset > static_cast<uint64_t>(INT64_MAX)) {
        errno = EFBIG;
        return false;
    }
    return fseeko(stream, static_cast<off_t>(offset), SEEK_SET) == 0;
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
    std::FILE *stream = fdopen(descriptor, "w+b");
    if (stream == nullptr) {
        close(descriptor);
        unlink(pattern.c_str());
        return nullptr;
    }
    path = pattern;
    return stream;
}

file_identity identity_of_stream(std::FILE *stream)
{
    struct stat info;
    if (fstat(fileno(stream), &info) != 0)
        return file_identity();
    return identity_from(info);
}

file_identity identity_of_file(const std::string &path)
{
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return file_identity();
    return identity_from(info);
}

bool examine_target(const std::string &path, target_facts &facts)
{
    facts = target_facts();
    facts.resolved = path;
    struct stat info;
    if (stat(path.c_str(), &info) != 0) {
        // Nothing there: a new file, where the symbolic links that lead
        // nowhere (if any) point.
        if (errno != ENOENT || !follow_dangling_links(path, facts.resolved, facts.foreign_link))
            return false;
        const std::string directory = directory_of(facts.resolved);
        const char *where = directory.empty() ? "." : directory.c_str();
        struct stat directory_info;
        if (stat(where, &directory_info) == 0) {
            facts.identity = identity_from(directory_info);
            facts.identity.what = file_identity::kind::absent;
            facts.identity.name = name_of(facts.resolved);
        }
        facts.directory_writable = faccessat(AT_FDCWD, where, W_OK | X_OK, AT_EACCESS) == 0;
        facts.directory_error = facts.directory_writable ? 0 : errno;
        facts.renamable = facts.directory_writable;
        return true;
    }
    facts.exists = true;
    facts.regular = S_ISREG(info.st_mode);
    facts.directory = S_ISDIR(info.st_mode);
    facts.linked = facts.regular && info.st_nlink > 1;
    facts.writable = faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
    facts.write_error = facts.writable ? 0 : errno;
    facts.identity = identity_from(info);
    struct stat link_info;
    if (facts.regular && lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        // The file the link leads to is replaced, the link stays.
        char *real = realpath(path.c_str(), nullptr);
        if (real == nullptr)
            return false;
        facts.resolved = real;
        std::free(real);
    }
    if (facts.regular) {
        const std::string directory = directory_of(facts.resolved);
        const char *where = directory.empty() ? "." : directory.c_str();
        struct stat directory_info {};
        facts.directory_writable = faccessat(AT_FDCWD, where, W_OK | X_OK, AT_EACCESS) == 0 &&
                                   stat(where, &directory_info) == 0;
        // In a sticky directory only the owners of the file and of the
        // directory (and root) may rename over it.
        const bool sticky_for_us = facts.directory_writable && (directory_info.st_mode & S_ISVTX) != 0 &&
                                   geteuid() != 0 && info.st_uid != geteuid() && directory_info.st_uid != geteuid();
        facts.renamable = facts.directory_writable && !sticky_for_us;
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

bool copy_over(const std::string &from, const std::string &to, const std::string &backup_prefix,
               std::string &note)
{
    note.clear();
    hold_interrupts();
    const int source = open_retrying(from.c_str(), O_RDONLY);
    const int target = open_retrying(to.c_str(), O_RDWR);
    struct stat source_info, old_info;
    std::string backup = backup_prefix + "XXXXXX";
    int copy = -1;
    if (source >= 0 && target >= 0 && fstat(source, &source_info) == 0 && fstat(target, &old_info) == 0)
        copy = keep_copy(target, static_cast<uint64_t>(old_info.st_size), backup);
    bool ok = copy >= 0;
    int saved = errno;
    if (!ok && held_signal == 0)
        note = " (no copy of its old content could be kept while the new one was copied over it, so it was left as "
               "it was)";
    if (ok) {
        // Then the new content over the old. It is cut to its length only
        // once all of it is there: up to then, what lies beyond the bytes
        // written is still the old content, and only those bytes need
        // putting back.
        const uint64_t new_size = static_cast<uint64_t>(source_info.st_size);
        const uint64_t old_size = static_cast<uint64_t>(old_info.st_size);
        uint64_t written = 0;
        ok = copy_start(source, target, new_size, written, true) && held_signal == 0;
        const bool cut = ok;
        ok = ok && ftruncate(target, static_cast<off_t>(new_size)) == 0 && fsync(target) == 0 && held_signal == 0;
        saved = errno;
        bool restored = false;
        if (!ok) {
            restored = put_back(copy, target, cut || written > old_size ? old_size : written, old_size);
            note = restored ? " (its old content was put back)"
                            : "; its old content could not be put back and is kept in " + backup;
            if (!restored && held_signal != 0)
                std::fprintf(stderr, "orvena: stopped while replacing %s%s\n", to.c_str(), note.c_str());
        }
        close(copy);
        if (ok || restored)
            unlink(backup.c_str());
    }
    if (target >= 0)
        close(target);
    if (source >= 0)
        close(source);
    if (ok)
        unlink(from.c_str());
    release_interrupts();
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
        if (descriptor == 0)
            standard_input_was_open = false;
        if (descriptor == 1)
            standard_output_was_open = false;
    }
}

bool standard_input_open()
{
    return standard_input_was_open;
}

bool standard_output_open()
{
    return standard_output_was_open;
}

bool may_lose_its_reader(std::FILE *stream)
{
    const int descriptor = fileno(stream);
    struct stat info;
    return descriptor >= 0 && fstat(descriptor, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool reader_has_gone(std::FILE *stream)
{
    if (!may_lose_its_reader(stream))
        return false;
    const int descriptor = fileno(stream);
    // A pipe without a reader polls as an error, a socket whose peer has
    // shut it as hung up.
    pollfd state = {descriptor, POLLOUT, 0};
    return poll(&state, 1, 0) == 1 && (state.revents & (POLLERR | POLLHUP)) != 0;
}

void report_broken_pipes()
{
    signal(SIGPIPE, SIG_IGN);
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

void leave_signals_to_the_host()
{
    signals_are_the_hosts = true;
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
