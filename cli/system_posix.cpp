#include "cli/system.h"

#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orvena_cli {

namespace {

// The temporary file to remove on an interrupt: a fixed buffer, since the
// signal handler may only call async-signal-safe functions.
char interrupted_path[PATH_MAX + 1];

extern "C" void remove_and_exit(int signal_number)
{
    if (interrupted_path[0] != '\0')
        unlink(interrupted_path);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

} // namespace

bool is_terminal(std::FILE *stream)
{
    return isatty(fileno(stream)) == 1;
}

bool set_environment(const char *name, const char *value)
{
    return setenv(name, value, 1) == 0;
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

void use_binary_stdio() {}

void remove_on_interrupt(const std::string &path)
{
    static bool installed = false;
    if (!installed) {
        struct sigaction action {};
        action.sa_handler = remove_and_exit;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
        sigaction(SIGHUP, &action, nullptr);
        installed = true;
    }
    if (path.size() > PATH_MAX)
        return;
    // Block the signals while the buffer changes.
    sigset_t block, previous;
    sigemptyset(&block);
    sigaddset(&block, SIGINT);
    sigaddset(&block, SIGTERM);
    sigaddset(&block, SIGHUP);
    sigprocmask(SIG_BLOCK, &block, &previous);
    std::memcpy(interrupted_path, path.c_str(), path.size() + 1);
    sigprocmask(SIG_SETMASK, &previous, nullptr);
}

} // namespace orvena_cli
