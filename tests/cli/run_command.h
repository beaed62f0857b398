// Runs the orvena command as a user would and collects what it did.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace orvena_test {

struct command_result {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
    long peak_rss_kb = 0;  // run_orvena_on_files: the command's largest resident set
};

// Runs the command with the arguments, feeding input on its standard input.
// Variables in environment ("NAME=value") are added to the test's own.
command_result run_orvena(const std::vector<std::string> &arguments, const std::string &input = "",
                          const std::vector<std::string> &environment = {});

// Runs the command with the file at input_path as its standard input and
// its standard output going to output_path. The command runs under
// /usr/bin/time, which measures its largest resident set: a process
// started from the test itself would be charged with the test's own.
command_result run_orvena_on_files(const std::vector<std::string> &arguments, const std::string &input_path,
                                   const std::string &output_path);

// Runs the command with nothing on its standard input and its standard
// output opened on stdout_path for writing, or closed when stdout_path is
// empty; out stays empty.
command_result run_orvena_with_stdout(const std::vector<std::string> &arguments, const std::string &stdout_path);

// Runs the command as the user and group uid (a test run as root drops to
// an ordinary user so that permissions apply); its standard output is
// collected as usual.
command_result run_orvena_as_user(unsigned int uid, const std::vector<std::string> &arguments,
                                  const std::vector<std::string> &environment = {});

// Runs the command with nothing on its standard input and its output and
// errors collected, after set_up has run in the child just before the
// command starts (to set a limit, close or replace a descriptor, or arm an
// alarm that stops a command that would hang); status is -(signal) when a
// signal ended it.
command_result run_orvena_after(const std::function<void()> &set_up, const std::vector<std::string> &arguments,
                                const std::vector<std::string> &environment = {});

// A command left running with a pipe on its standard input, for tests that
// stop it on the way.
struct running_command {
    int pid = -1;
    int input = -1;  // write end of its standard input
};
// Signals in ignored are ignored when it starts, as nohup or trap '' do.
running_command start_orvena(const std::vector<std::string> &arguments, const std::vector<int> &ignored = {});
// Waits for it; its exit status, or -(signal) when a signal ended it.
int wait_for(const running_command &command);

// Runs the command with a terminal as its standard input, output and error;
// out holds everything the terminal showed.
command_result run_orvena_on_terminal(const std::vector<std::string> &arguments,
                                      const std::vector<std::string> &environment = {});

// While one stands, the functions above run the command's build whose WAV
// files outgrow RIFF beyond a RIFF size of 64 KiB.
class small_riff_command {
public:
    small_riff_command();
    small_riff_command(const small_riff_command &) = delete;
    small_riff_command &operator=(const small_riff_command &) = delete;
    ~small_riff_command();

private:
    const char *previous_;
};

// The samples' bytes of a WAV the command wrote: a RIFF file (44 bytes of
// header), an RF64 file (80, with a ds64 chunk) or a stream (44 bytes, its
// sizes "unknown"). Throws when the header is not one of these
// for 16-bit mono 14000 Hz samples, or its sizes disagree with its length.
std::string wav_sample_bytes(const std::string &wav);
// The same with the form: "riff", "rf64" or "stream".
std::string wav_sample_bytes(const std::string &wav, std::string &form);

std::string read_file(const std::string &path);
void write_file(const std::string &path, const std::string &content);
bool file_exists(const std::string &path);
// What stands at path itself (a link is not followed); throws when nothing.
struct stat status_of(const std::string &path);
// Names in a directory other than . and ..
std::vector<std::string> directory_entries(const std::string &directory);

} // namespace orvena_test
