// Where the command writes: what it replaces and what it writes in place,
// what it refuses before speaking, and that no failed write goes unnoticed.
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

const char *const text = "Ala ma kota, a kot ma Alę.";
const unsigned int ordinary_user = 65534;  // nobody

class CommandOutputs : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        voice_dir = write_voice(make_recognisable_voice(), make_temp_dir());
        chmod(voice_dir.c_str(), 0755);
    }
    void SetUp() override
    {
        const command_result r = run_orvena({"--voice", voice_dir, "-o", dir + "/reference.wav", text});
        ASSERT_EQ(0, r.status) << r.err;
        reference = read_file(dir + "/reference.wav");
        ASSERT_GT(wav_sample_bytes(reference).size(), 0u);
        std::remove((dir + "/reference.wav").c_str());
    }
    command_result speak_to(const std::string &target, const std::vector<std::string> &more = {})
    {
        std::vector<std::string> arguments = {"--voice", voice_dir, "-o", target};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(text);
        return run_orvena(arguments);
    }
    static std::string voice_dir;
    std::string dir = make_temp_dir();
    std::string reference;  // the speech of text as a WAV file
};
std::string CommandOutputs::voice_dir;

// Reads a FIFO on a thread of its own while the command writes, until
// finish() (called once the command has ended) has had it drained. Its
// end is held open, without waiting, from the start, so the command's open
// never waits either; a command that never opens it (or renames a file
// over it) leaves nothing waiting.
struct fifo_reader {
    explicit fifo_reader(const std::string &path)
        : fd(open(path.c_str(), O_RDONLY | O_NONBLOCK)), thread([this] {
              char buffer[65536];
              for (;;) {
                  const bool last = done.load();
                  ssize_t got;
                  while (fd >= 0 && (got = read(fd, buffer, sizeof buffer)) > 0)
                      content.append(buffer, static_cast<std::size_t>(got));
                  if (last)
                      return;
                  usleep(1000);
              }
          })
    {
    }
    std::string finish()
    {
        done = true;
        thread.join();
        if (fd >= 0)
            close(fd);
        return content;
    }
    int fd;
    std::atomic<bool> done{false};
    std::string content;
    std::thread thread;
};

// A device, a FIFO or a link to one is written in place and stays what
// it was; a target that cannot be rewound gets a WAV stream, its header's
// sizes unknown.
TEST_F(CommandOutputs, WhatIsNotARegularFileIsWrittenInPlaceNeverReplaced)
{
    // A symbolic link to /dev/null: renaming over it would put a file in
    // the link's place.
    const std::string null_link = dir + "/null.wav";
    ASSERT_EQ(0, symlink("/dev/null", null_link.c_str()));
    command_result r = speak_to(null_link);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(S_ISLNK(status_of(null_link).st_mode));

    const std::string fifo = dir + "/speech.wav";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0644));
    for (const bool raw : {false, true}) {
        fifo_reader reader(fifo);
        r = speak_to(fifo, raw ? std::vector<std::string>{"--raw"} : std::vector<std::string>{});
        const std::string heard = reader.finish();
        EXPECT_EQ(0, r.status) << r.err;
        // A FIFO cannot be rewound: it gets a WAV stream.
        EXPECT_TRUE(wav_sample_bytes(reference) == (raw ? heard : wav_sample_bytes(heard)))
            << (raw ? "raw: " : "wav: ") << heard.size();
        if (!raw)
            EXPECT_EQ(std::string("RIFF\xFF\xFF\xFF\xFF", 8), heard.substr(0, 8));
        EXPECT_TRUE(S_ISFIFO(status_of(fifo).st_mode));
    }

    // /dev/stdout when standard output is a pipe, through a link of the
    // test's own that leads where /dev/stdout leads: a command that got
    // this wrong replaces that link, not the system's.
    const std::string stdout_link = dir + "/stdout.wav";
    ASSERT_EQ(0, symlink("/proc/self/fd/1", stdout_link.c_str()));
    r = run_orvena({"--voice", voice_dir, "-o", stdout_link, text});
    EXPECT_EQ(0, r.status) << r.err;
    std::string form;
    EXPECT_TRUE(wav_sample_bytes(r.out, form) == wav_sample_bytes(reference)) << r.out.size() << " bytes on standard output";
    EXPECT_EQ("stream", form);
    EXPECT_TRUE(S_ISLNK(status_of(stdout_link).st_mode));
    EXPECT_EQ(3u, directory_entries(dir).size());  // the links and the FIFO, nothing beside them
}

// Copies of /dev/null and /dev/full made with mknod: only root may make
// device nodes, so a run by another user covers the same through the
// links to /dev/null above and to /dev/full in the next test.
TEST_F(CommandOutputs, DeviceNodeCopiesStayDevicesAsRoot)
{
    if (geteuid() != 0) {
        std::printf("device nodes can be made by root only; the links to /dev/null and /dev/full cover "
                    "this run\n");
        return;
    }
    const std::string null_copy = dir + "/null";
    const std::string full_copy = dir + "/full";
    ASSERT_EQ(0, mknod(null_copy.c_str(), S_IFCHR | 0666, makedev(1, 3))) << std::strerror(errno);
    ASSERT_EQ(0, mknod(full_copy.c_str(), S_IFCHR | 0666, makedev(1, 7))) << std::strerror(errno);
    command_result r = speak_to(null_copy);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(S_ISCHR(status_of(null_copy).st_mode));
    EXPECT_EQ(makedev(1, 3), status_of(null_copy).st_rdev);

    r = speak_to(full_copy);
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cannot write " + full_copy + ": No space left on device")) << r.err;
    EXPECT_TRUE(S_ISCHR(status_of(full_copy).st_mode));
    EXPECT_EQ(2u, directory_entries(dir).size());
}

// A regular file is replaced whole and keeps what made it that file: its
// permissions, its owner (as root), its other hard links, the symbolic
// link that leads to it.
TEST_F(CommandOutputs, ARegularFileKeepsItsModeOwnerAndLinks)
{
    const std::string target = dir + "/x.wav";
    write_file(target, "earlier content");
    ASSERT_EQ(0, chmod(target.c_str(), 0640));
    if (geteuid() == 0)
        ASSERT_EQ(0, chown(target.c_str(), 1234, 5678));
    command_result r = speak_to(target);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(reference == read_file(target));
    EXPECT_EQ(0640u, status_of(target).st_mode & 07777);
    if (geteuid() == 0) {
        EXPECT_EQ(1234u, status_of(target).st_uid);
        EXPECT_EQ(5678u, status_of(target).st_gid);
    }

    const std::string other_name = dir + "/other-name.wav";
    ASSERT_EQ(0, link(target.c_str(), other_name.c_str()));
    write_file(target, "earlier content");
    r = speak_to(target, {"--raw"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(wav_sample_bytes(reference) == read_file(other_name));
    EXPECT_EQ(status_of(target).st_ino, status_of(other_name).st_ino);

    const std::string link_name = dir + "/link.wav";
    ASSERT_EQ(0, symlink("x.wav", link_name.c_str()));
    r = speak_to(link_name);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(S_ISLNK(status_of(link_name).st_mode));
    EXPECT_TRUE(reference == read_file(target));
    EXPECT_EQ(3u, directory_entries(dir).size());
}

// What cannot be written is refused before anything is spoken (no
// phonemes printed), the old files untouched and nothing left behind.
TEST_F(CommandOutputs, AnOutputThatCannotBeWrittenIsRefusedBeforeSpeaking)
{
    const std::string kept = dir + "/kept.wav";
    write_file(kept, "earlier content");
    ASSERT_EQ(0, mkdir((dir + "/somedir").c_str(), 0755));
    ASSERT_EQ(0, symlink("/dev/full", (dir + "/full.json").c_str()));
    const std::string socket_path = dir + "/socket.wav";
    const int server = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", socket_path.c_str());
    ASSERT_EQ(0, bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address)) << std::strerror(errno);

    struct refused {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<refused> cases = {
        {{"-o", dir + "/somedir"}, "cannot write " + dir + "/somedir: Is a directory"},
        {{"-o", dir + "/no-such-dir/x.wav"}, "cannot write " + dir + "/no-such-dir/x.wav: No such file"},
        {{"-o", kept, "--words", "/nonexistent/x.json"}, "cannot write /nonexistent/x.json: No such file"},
        {{"-o", socket_path}, "cannot write " + socket_path + ": No such device or address"},
        // Written in place, /dev/full fails at the first write: the audio
        // file is not replaced.
        {{"-o", kept, "--words", dir + "/full.json"}, "cannot write " + dir + "/full.json: No space left"},
    };
    for (const refused &c : cases) {
        std::vector<std::string> arguments = {"--voice", voice_dir, "--phonemes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        arguments.push_back(text);
        const command_result r = run_orvena(arguments);
        EXPECT_EQ(2, r.status) << c.message;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        if (c.message.find("full.json") == std::string::npos)
            EXPECT_EQ("", r.out) << c.message;
        EXPECT_EQ("earlier content", read_file(kept));
        EXPECT_EQ(4u, directory_entries(dir).size()) << c.message;
    }
    close(server);
}

// A file or directory the user may not write is refused as the shell's >
// refuses it; a test run as root checks this as an ordinary user.
TEST_F(CommandOutputs, AFileTheUserMayNotWriteIsRefusedAndKept)
{
    ASSERT_EQ(0, chmod(dir.c_str(), 0777));
    const std::string target = dir + "/keep.wav";
    write_file(target, "earlier content");
    ASSERT_EQ(0, chmod(target.c_str(), 0444));
    const std::string closed_dir = dir + "/closed";
    ASSERT_EQ(0, mkdir(closed_dir.c_str(), 0555));
    for (const std::string &refused : {target, closed_dir + "/new.wav"}) {
        const std::vector<std::string> arguments = {"--voice", voice_dir, "-o", refused, text};
        const command_result r =
            geteuid() == 0 ? run_orvena_as_user(ordinary_user, arguments) : run_orvena(arguments);
        EXPECT_EQ(2, r.status) << refused;
        EXPECT_NE(std::string::npos, r.err.find("cannot write " + refused + ": Permission denied")) << r.err;
        EXPECT_EQ("earlier content", read_file(target));
        EXPECT_EQ(0444u, status_of(target).st_mode & 07777);
        EXPECT_EQ(2u, directory_entries(dir).size());
        EXPECT_TRUE(directory_entries(closed_dir).empty());
    }
}

// Standard output that is closed or full is an error, whatever goes there.
TEST_F(CommandOutputs, AClosedOrFullStandardOutputIsAnError)
{
    struct stdout_case {
        std::vector<std::string> arguments;
        std::string output;  // "" for closed
        std::string message;
    };
    const std::string kept = dir + "/kept.wav";
    const std::vector<stdout_case> cases = {
        {{"-o", "-", text}, "", "standard output is closed"},
        {{"--raw", "-o", "-", text}, "", "standard output is closed"},
        {{"--phonemes", text}, "", "standard output is closed"},
        {{"--help"}, "", "standard output is closed"},
        {{"--version"}, "", "standard output is closed"},
        {{"-o", "-", text}, "/dev/full", "No space left on device"},
        {{"--phonemes", text}, "/dev/full", "No space left on device"},
        {{"--phonemes", "-o", kept, text}, "/dev/full", "No space left on device"},
        {{"--help"}, "/dev/full", "No space left on device"},
        {{"--version"}, "/dev/full", "No space left on device"},
    };
    for (const stdout_case &c : cases) {
        write_file(kept, "earlier content");
        std::vector<std::string> arguments = {"--voice", voice_dir};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const command_result r = run_orvena_with_stdout(arguments, c.output);
        EXPECT_EQ(2, r.status) << c.arguments[0] << " " << c.output;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        EXPECT_EQ("earlier content", read_file(kept));
        EXPECT_EQ(1u, directory_entries(dir).size()) << c.arguments[0];
    }
}

// Under nohup or after trap '' INT the command is not stopped by those
// signals; one it was not told to ignore still stops it cleanly.
TEST_F(CommandOutputs, SignalsIgnoredAtTheStartStayIgnored)
{
    write_file(dir + "/x.wav", "earlier content");
    const running_command command =
        start_orvena({"--voice", voice_dir, "-o", dir + "/x.wav"}, {SIGHUP, SIGINT});
    ASSERT_EQ(static_cast<ssize_t>(std::strlen(text)), write(command.input, text, std::strlen(text)));
    // The temporary file stands once the command has set its handlers.
    while (directory_entries(dir).size() < 2)
        usleep(10000);
    usleep(50000);
    kill(command.pid, SIGHUP);
    kill(command.pid, SIGINT);
    EXPECT_EQ(0, wait_for(command));
    EXPECT_TRUE(reference == read_file(dir + "/x.wav"));
    EXPECT_EQ(std::vector<std::string>{"x.wav"}, directory_entries(dir));
}

TEST_F(CommandOutputs, OptionsAreNamedAsTheyWereSpelled)
{
    struct refused {
        std::string argument;
        std::string message;
    };
    const std::vector<refused> cases = {
        {"--raw=1", "option '--raw' takes no value, not '--raw=1'"},
        {"--version=x", "option '--version' takes no value, not '--version=x'"},
        {"--help=1", "option '--help' takes no value, not '--help=1'"},
        {"--ssml=yes", "option '--ssml' takes no value, not '--ssml=yes'"},
        {"--vo=x", "option '--vo' is ambiguous; it could be '--volume' or '--voice'"},
        {"--p", "option '--p' is ambiguous; it could be '--pitch', '--phonemes' or '--print-text'"},
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--no-such=3", "unknown option '--no-such'"},
        {"-x", "unknown option '-x'"},
        {"-5 stopni", "unknown option '-5'; a text that starts with '-' goes after '--' (orvena -- '-5 stopni')"},
        {"--output", "option '--output' needs a value"},
    };
    for (const refused &c : cases) {
        const command_result r = run_orvena({c.argument});
        EXPECT_EQ(2, r.status) << c.argument;
        EXPECT_NE(std::string::npos, r.err.find("orvena: " + c.message + "\n")) << r.err;
    }
    const command_result help = run_orvena({"--help"});
    EXPECT_NE(std::string::npos, help.out.find("  --  ")) << help.out;
    EXPECT_NE(std::string::npos, help.out.find("orvena -- '-5")) << help.out;
    // And the text after -- is spoken.
    EXPECT_EQ(0, run_orvena({"--voice", voice_dir, "-o", dir + "/x.wav", "--", "-5 stopni"}).status);
}

TEST_F(CommandOutputs, Utf16InputIsNamedAsSuch)
{
    const std::string little_endian_with_mark("\xFF\xFE" "A\0l\0a\0", 8);
    const std::string without_mark("A\0l\0" "\xF3\0", 6);  // "Aló"
    for (const std::string &input : {little_endian_with_mark, without_mark}) {
        const command_result r = run_orvena({"--voice", voice_dir, "-o", dir + "/x.wav"}, input);
        EXPECT_EQ(2, r.status);
        EXPECT_NE(std::string::npos, r.err.find("it looks like UTF-16")) << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("cp1250")) << r.err;
    }
    const command_result r = run_orvena({"--voice", voice_dir, "-o", dir + "/x.wav"}, "Za\xBF\xF3\xB3\xE6");
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("--input-encoding cp1250")) << r.err;
}

// A FIFO without a writer in a voice file's place would block the open;
// it and a directory are named for what they are.
TEST_F(CommandOutputs, AVoiceFileThatIsADirectoryOrFifoIsNamed)
{
    struct stand_in {
        const char *kind;
        int (*make)(const char *path);
    };
    const stand_in cases[] = {
        {"a directory", [](const char *p) { return mkdir(p, 0755); }},
        {"a FIFO", [](const char *p) { return mkfifo(p, 0644); }},
    };
    for (const stand_in &c : cases) {
        const std::string voice = write_voice(make_recognisable_voice(), make_temp_dir());
        const std::string file = voice + "dlugkaj.bin";
        ASSERT_EQ(0, std::remove(file.c_str()));
        ASSERT_EQ(0, c.make(file.c_str()));
        const command_result r = run_orvena({"--voice", voice, "-o", dir + "/x.wav", text});
        EXPECT_EQ(1, r.status);
        EXPECT_NE(std::string::npos, r.err.find("the voice file " + file + " is " + c.kind + ", not a regular file"))
            << r.err;
        EXPECT_TRUE(directory_entries(dir).empty());
    }
}

} // namespace
