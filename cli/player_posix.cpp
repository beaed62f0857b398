// Players are run directly with an argument vector, never through a shell.
#include "cli/player.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace orvena_cli {

namespace {

const char *const players[] = {"pw-play", "paplay", "aplay"};

bool is_executable_file(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

} // namespace

const char *known_players()
{
    return "pw-play, paplay or aplay";
}

std::string find_player()
{
    const char *path = std::getenv("PATH");
    if (path == nullptr)
        return std::string();
    for (const char *player : players) {
        const char *entry = path;
        for (;;) {
            const char *colon = std::strchr(entry, ':');
            std::string directory(entry, colon == nullptr ? std::strlen(entry)
                                                          : static_cast<std::size_t>(colon - entry));
            if (directory.empty())
                directory = ".";
            const std::string candidate = directory + "/" + player;
            if (is_executable_file(candidate))
                return candidate;
            if (colon == nullptr)
                break;
            entry = colon + 1;
        }
    }
    return std::string();
}

bool play_file(const std::string &player, const std::string &path, std::string &error)
{
    std::string name = player.substr(player.find_last_of('/') + 1);
    std::string file = path;
    char *argv[] = {name.data(), file.data(), nullptr};
    // The command itself has broken pipes reported as errors; the player
    // starts with the usual signal.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, player.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        error = "cannot start " + player + ": " + std::strerror(spawned);
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            error = "lost track of " + name + ": " + std::strerror(errno);
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = name + " failed to play the speech";
        return false;
    }
    return true;
}

} // namespace orvena_cli
