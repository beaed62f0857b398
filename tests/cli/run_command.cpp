#include "run_command.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <csignal>

#include <dirent.h>
#include <grp.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace orvena_test {

namespace {

const char *program = ORVENA_CLI_PATH;

std::vector<char *> argument_vector(const std::vector<std::string> &arguments, std::vector<std::string> &storage)
{
    storage.clear();
    storage.push_back(program);
    storage.insert(storage.end(), arguments.begin(), arguments.end());
    std::vector<char *> argv;
    for (std::string &a : storage)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::vector<char *> environment_vector(const std::vector<std::string> &extra, std::vector<std::string> &storage)
{
    storage.clear();
    for (char **e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const std::string &x : extra)
            if (x.compare(0, name.size(), name) == 0)
                replaced = true;
        if (!replaced)
            storage.push_back(entry);
    }
    storage.insert(storage.end(), extra.begin(), extra.end());
    std::vector<char *> envp;
    for (std::string &e : storage)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    return envp;
}

int exit_status(pid_t child)
{
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts argv with the file actions (which give it the write end of
// err_pipe as its standard error) and reads that until the command closes
// it. Destroys the actions and closes both ends.
std::string spawn_reading_errors(posix_spawn_file_actions_t &actions, int err_pipe[2], std::vector<char *> &argv,
                                 std::vector<char *> &envp, pid_t &child)
{
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(err_pipe[1]);
    if (spawned != 0) {
        close(err_pipe[0]);
        throw std::runtime_error("cannot start the command");
    }
    std::string errors;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(err_pipe[0], buffer, sizeof buffer);
        if (got > 0)
            errors.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(err_pipe[0]);
    return errors;
}

// Starts the command with the three pipes as its standard streams and
// closes the child's ends here.
pid_t spawn_orvena(const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
                   const int (&in_pipe)[2], const int (&out_pipe)[2], const int (&err_pipe)[2])
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> argv = argument_vector(arguments, arg_storage);
    std::vector<char *> envp = environment_vector(environment, env_storage);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (spawned != 0)
        throw std::runtime_error("cannot start the command");
    return child;
}

// Writes input to in_fd while it reads out_fd and err_fd into the result,
// until both are at their end; closes all three.
void exchange(int in_fd, int out_fd, int err_fd, const std::string &input, command_result &result)
{
    std::size_t written = 0;
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    }
    while (out_fd >= 0 || err_fd >= 0) {
        pollfd fds[3] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}, {in_fd, POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        char buffer[65536];
        for (int k = 0; k < 2; ++k) {
            int &fd = k == 0 ? out_fd : err_fd;
            if (fd >= 0 && (fds[k].revents & (POLLIN | POLLHUP | POLLERR))) {
                const ssize_t got = read(fd, buffer, sizeof buffer);
                if (got <= 0) {
                    close(fd);
                    fd = -1;
                } else {
                    (k == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
                }
            }
        }
        if (in_fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t put = write(in_fd, input.data() + written, input.size() - written);
            if (put > 0)
                written += static_cast<std::size_t>(put);
            if (put <= 0 || written == input.size()) {
                close(in_fd);
                in_fd = -1;
            }
        }
    }
    if (in_fd >= 0)
        close(in_fd);
}

} // namespace

command_result run_orvena(const std::vector<std::string> &arguments, const std::string &input,
                          const std::vector<std::string> &environment)
{
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0 || pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    const pid_t child = spawn_orvena(arguments, environment, in_pipe, out_pipe, err_pipe);
    command_result result;
    exchange(in_pipe[1], out_pipe[0], err_pipe[0], input, result);
    result.status = exit_status(child);
    return result;
}

command_result run_orvena_on_files(const std::vector<std::string> &arguments, const std::string &input_path,
                                   const std::string &output_path)
{
    int err_pipe[2];
    if (pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, input_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, output_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, err_pipe[1]);
    const std::string measured = output_path + ".rss";
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> command = argument_vector(arguments, arg_storage);
    std::vector<char *> argv;
    std::string time_args[] = {"/usr/bin/time", "-f", "%M", "-o", measured};
    for (std::string &a : time_args)
        argv.push_back(a.data());
    argv.insert(argv.end(), command.begin(), command.end());
    std::vector<char *> envp = environment_vector({}, env_storage);
    pid_t child = 0;
    command_result result;
    result.err = spawn_reading_errors(actions, err_pipe, argv, envp, child);
    result.out = read_file(output_path);
    result.status = exit_status(child);
    // time reports "Command exited with non-zero status N" first when it did.
    const std::string report = read_file(measured);
    const std::size_t last_line = report.find_last_of('\n', report.size() >= 2 ? report.size() - 2 : 0);
    result.peak_rss_kb = std::atol(report.c_str() + (last_line == std::string::npos ? 0 : last_line + 1));
    if (result.peak_rss_kb <= 0)
        throw std::runtime_error("/usr/bin/time measured nothing: " + report);
    std::remove(measured.c_str());
    return result;
}

command_result run_orvena_with_stdout(const std::vector<std::string> &arguments, const std::string &stdout_path)
{
    int err_pipe[2];
    if (pipe(err_pipe) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (stdout_path.empty())
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, stdout_path.c_str(), O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, err_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, err_pipe[1]);
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> argv = argument_vector(arguments, arg_storage);
    std::vector<char *> envp = environment_vector({}, env_storage);
    pid_t child = 0;
    command_result result;
    result.err = spawn_reading_errors(actions, err_pipe, argv, envp, child);
    result.status = exit_status(child);
    return result;
}

command_result run_orvena_as_user(unsigned int uid, const std::vector<std::string> &arguments,
                                  const std::vector<std::string> &environment)
{
    const command_result result = run_orvena_after(
        [uid] {
            if (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
                _exit(125);
        },
        arguments, environment);
    if (result.status == 125)
        throw std::runtime_error("cannot become user " + std::to_string(uid));
    return result;
}

command_result run_orvena_after(const std::function<void()> &set_up, const std::vector<std::string> &arguments,
                                const std::vector<std::string> &environment)
{
    int out_pipe[2], err_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> argv = argument_vector(arguments, arg_storage);
    std::vector<char *> envp = environment_vector(environment, env_storage);
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int in = open("/dev/null", O_RDONLY);
        if (in < 0 || dup2(in, 0) < 0 || dup2(out_pipe[1], 1) < 0 || dup2(err_pipe[1], 2) < 0)
            _exit(126);
        close(in);
        set_up();
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    command_result result;
    int fds[2] = {out_pipe[0], err_pipe[0]};
    while (fds[0] >= 0 || fds[1] >= 0) {
        pollfd state[2] = {{fds[0], POLLIN, 0}, {fds[1], POLLIN, 0}};
        if (poll(state, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        for (int k = 0; k < 2; ++k) {
            if (fds[k] < 0 || (state[k].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
                continue;
            char buffer[65536];
            const ssize_t got = read(fds[k], buffer, sizeof buffer);
            if (got > 0) {
                (k == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[k]);
                fds[k] = -1;
            }
        }
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR)
            throw std::runtime_error("lost the command");
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
    if (result.status == 126)
        throw std::runtime_error("cannot set up the command's descriptors");
    return result;
}

running_command start_orvena(const std::vector<std::string> &arguments, const std::vector<int> &ignored)
{
    int in_pipe[2];
    if (pipe(in_pipe) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_addclose(&actions, in_pipe[0]);
    posix_spawn_file_actions_addclose(&actions, in_pipe[1]);
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> argv = argument_vector(arguments, arg_storage);
    std::vector<char *> envp = environment_vector({}, env_storage);
    // An ignored signal stays ignored across exec.
    std::vector<struct sigaction> previous(ignored.size());
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (std::size_t i = 0; i < ignored.size(); ++i)
        sigaction(ignored[i], &ignore, &previous[i]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    for (std::size_t i = 0; i < ignored.size(); ++i)
        sigaction(ignored[i], &previous[i], nullptr);
    posix_spawn_file_actions_destroy(&actions);
    close(in_pipe[0]);
    if (spawned != 0)
        throw std::runtime_error("cannot start the command");
    return {child, in_pipe[1]};
}

int wait_for(const running_command &command)
{
    if (command.input >= 0)
        close(command.input);
    int status = 0;
    while (waitpid(command.pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? -WTERMSIG(status) : -1000;
}

command_result run_orvena_on_terminal(const std::vector<std::string> &arguments,
                                      const std::vector<std::string> &environment)
{
    std::vector<std::string> arg_storage, env_storage;
    std::vector<char *> argv = argument_vector(arguments, arg_storage);
    std::vector<char *> envp = environment_vector(environment, env_storage);
    int terminal = -1;
    const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
    if (child < 0)
        throw std::runtime_error("forkpty failed");
    if (child == 0) {
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    command_result result;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(terminal, buffer, sizeof buffer);
        if (got > 0) {
            result.out.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        break;  // EIO once the command has closed the terminal
    }
    close(terminal);
    result.status = exit_status(child);
    return result;
}

small_riff_command::small_riff_command() : previous_(program)
{
    program = ORVENA_SMALL_RIFF_PATH;
}

small_riff_command::~small_riff_command()
{
    program = previous_;
}

std::string wav_sample_bytes(const std::string &wav)
{
    std::string form;
    return wav_sample_bytes(wav, form);
}

std::string wav_sample_bytes(const std::string &wav, std::string &form)
{
    const auto fail = [](const std::string &why) { throw std::runtime_error("not the command's WAV: " + why); };
    const auto u32 = [&](std::size_t at) {
        uint32_t value = 0;
        for (std::size_t i = 4; i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(wav.at(at + i));
        return value;
    };
    const auto u64 = [&](std::size_t at) { return static_cast<uint64_t>(u32(at)) | static_cast<uint64_t>(u32(at + 4)) << 32; };
    const std::string format("fmt \x10\0\0\0\x01\0\x01\0\xB0\x36\0\0\x60\x6D\0\0\x02\0\x10\0", 24);
    const uint32_t unknown = 0xFFFFFFFFu;
    if (wav.size() < 44 || wav.substr(8, 4) != "WAVE")
        fail("no WAVE header");
    const std::string kind = wav.substr(0, 4);
    if (kind == "RIFF" && u32(4) == unknown) {
        if (wav.substr(12, 24) != format || wav.substr(36, 4) != "data" || u32(40) != unknown)
            fail("a stream header with known sizes or another format");
        form = "stream";
        return wav.substr(44);
    }
    if (kind == "RIFF") {
        if (wav.substr(12, 24) != format || wav.substr(36, 4) != "data" || u32(4) != wav.size() - 8 ||
            u32(40) != wav.size() - 44)
            fail("RIFF sizes that disagree with the length, or another format");
        form = "riff";
        return wav.substr(44);
    }
    if (kind != "RF64")
        fail("neither RIFF nor RF64");
    if (wav.size() < 80 || wav.substr(12, 8) != std::string("ds64\x1C\0\0\0", 8) || wav.substr(48, 24) != format ||
        wav.substr(72, 4) != "data")
        fail("no RF64 header of 80 bytes");
    const uint64_t data_bytes = wav.size() - 80;
    if (u32(4) != unknown || u32(76) != unknown || u64(20) != wav.size() - 8 || u64(28) != data_bytes ||
        u64(36) != data_bytes / 2 || u32(44) != 0)
        fail("RF64 sizes that disagree with the length");
    form = "rf64";
    return wav.substr(80);
}

std::string read_file(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void write_file(const std::string &path, const std::string &content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
}

struct stat status_of(const std::string &path)
{
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0)
        throw std::runtime_error("lstat " + path + ": " + std::strerror(errno));
    return info;
}

bool file_exists(const std::string &path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

std::vector<std::string> directory_entries(const std::string &directory)
{
    std::vector<std::string> names;
    DIR *dir = opendir(directory.c_str());
    if (dir == nullptr)
        return names;
    while (dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(dir);
    return names;
}

} // namespace orvena_test
