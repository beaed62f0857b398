/*
 * Numbers each message, optionally keeps its document, settings and raw samples in files, and
 * passes the samples on either as blocks through output_ or down a pipe to a shell command. A
 * message runs as begin_message, then send as often as needed, then end_message. The player is
 * started by the first send that needs it and is waited for in end_message, so each message played
 * this way has its own process.
 */
#include "speechd/audio_route.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <orvena/orvena.h>

#include "speechd/audio_block.h"

namespace orvena_speechd {

namespace {

// Message 7 with "raw" gives the directory followed by "/message-0007.raw".
std::string numbered(const std::string &directory, unsigned number, const char *extension)
{
    char name[32];
    std::snprintf(name, sizeof name, "/message-%04u.%s", number, extension);
    return directory + name;
}

bool write_all(int fd, const char *bytes, std::size_t size)
{
    // A pipe may take only part of the data, so the loop goes on from the first unwritten byte.
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

audio_route::~audio_route()
{
    stop_player(true);
    if (copy_ != nullptr)
        std::fclose(copy_);
}

void audio_route::begin_message(const std::string &document, const orvena_settings &settings)
{
    ++message_number_;
    if (copy_directory_.empty())
        return;
    if (std::FILE *text = std::fopen(numbered(copy_directory_, message_number_, "ssml").c_str(), "wb")) {
        std::fwrite(document.data(), 1, document.size(), text);
        std::fclose(text);
    }
    if (std::FILE *file = std::fopen(numbered(copy_directory_, message_number_, "settings").c_str(), "wb")) {
        std::fprintf(file, "rate=%d\npitch=%d\nvolume=%d\ntempo=%d\n", settings.rate, settings.pitch, settings.volume,
                     settings.tempo);
        std::fclose(file);
    }
    // When the open fails copy_ stays null, and send then goes on without a copy.
    copy_ = std::fopen(numbered(copy_directory_, message_number_, "raw").c_str(), "wb");
}

bool audio_route::send(const int16_t *samples, std::size_t count)
{
    if (copy_ != nullptr)
        std::fwrite(samples, sizeof *samples, count, copy_);
    if (plays_itself()) {
        if (player_fd_ < 0 && !start_player())
            return false;
        return write_all(player_fd_, reinterpret_cast<const char *>(samples), count * sizeof *samples);
    }
    block_.clear();
    append_audio_block(block_, samples, count, ORVENA_SAMPLE_RATE);
    return output_.send(block_);
}

void audio_route::end_message(bool cut_off)
{
    if (copy_ != nullptr) {
        std::fclose(copy_);
        copy_ = nullptr;
    }
    stop_player(cut_off);
}

bool audio_route::start_player()
{
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0)
        return false;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        return false;
    }
    if (pid == 0) {
        // The player must not write into the protocol.
        ::dup2(pipe_fds[0], 0);
        ::dup2(2, 1);
        ::close(pipe_fds[0]);
        ::close(pipe_fds[1]);
        // A group of its own, so that a stop reaches whatever the command runs.
        ::setpgid(0, 0);
        // With exec a simple command takes over the shell's process, so the pid kept by the parent
        // is the command's own.
        const std::string line = "exec " + player_command_;
        ::execl("/bin/sh", "sh", "-c", line.c_str(), static_cast<char *>(nullptr));
        ::_exit(127);
    }
    ::close(pipe_fds[0]);
    ::fcntl(pipe_fds[1], F_SETFD, FD_CLOEXEC);
    // The parent keeps the write end alone. Closing it is what ends the player's input.
    player_fd_ = pipe_fds[1];
    player_pid_ = pid;
    return true;
}

void audio_route::stop_player(bool at_once)
{
    // The pipe must be closed before the wait below: a player reading to the end of its input
    // would otherwise not exit, and waitpid would block.
    if (player_fd_ >= 0) {
        ::close(player_fd_);
        player_fd_ = -1;
    }
    if (player_pid_ > 0) {
        // Ending its input lets the player finish what it holds; a stop
        // silences it at once.
        if (at_once)
            ::kill(-player_pid_, SIGTERM);
        int status = 0;
        while (::waitpid(player_pid_, &status, 0) < 0 && errno == EINTR) {
        }
        player_pid_ = -1;
    }
}

} // namespace orvena_speechd
