// The command never destroys a file it was not asked to write: an output
// that is an input or another output is refused, a file copied over in
// place keeps its old content whole when the copy fails or is stopped,
// links lead where they point, and an output whose reader has gone stops
// the speech at once.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

const char *const text = "Ala ma kota, a kot ma Alę.";
const unsigned int ordinary_user = 65534;  // nobody

std::vector<std::string> sorted_entries(const std::string &directory)
{
    std::vector<std::string> names = directory_entries(directory);
    std::sort(names.begin(), names.end());
    return names;
}

// Old content that is no speech and shorter than any speech: what is left
// of it shows whether a replacement went wrong.
std::string earlier_content()
{
    std::string content;
    for (int i = 0; i < 40; ++i)
        content += "earlier content " + std::to_string(i) + "\n";
    return content;
}

// The environment that loads the write fault into the command; the
// address sanitizer, if the command has it, is told that another library
// comes first.
std::vector<std::string> write_fault(const std::string &file, long at, const std::string &fault)
{
    const char *sanitizer = std::getenv("ASAN_OPTIONS");
    return {"LD_PRELOAD=" ORVENA_WRITE_FAULT_PATH, "WRITE_FAULT_FILE=" + file, "WRITE_FAULT_AT=" + std::to_string(at),
            "WRITE_FAULT=" + fault,
            std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? std::string(sanitizer) + ":" : "") +
                "verify_asan_link_order=0"};
}

class CommandFiles : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        voice_dir = write_voice(make_recognisable_voice(), make_temp_dir());
        chmod(voice_dir.c_str(), 0755);
        const std::string dir = make_temp_dir();
        const command_result r = run_orvena({"--voice", voice_dir, "-o", dir + "/reference.wav", text});
        if (r.status != 0)
            throw std::runtime_error("the command does not speak: " + r.err);
        reference = read_file(dir + "/reference.wav");
    }
    std::vector<std::string> speaking(const std::string &target, const std::vector<std::string> &more = {}) const
    {
        std::vector<std::string> arguments = {"--voice", voice_dir, "-o", target};
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(text);
        return arguments;
    }
    static std::string voice_dir;
    static std::string reference;  // the speech of text as a WAV file
    std::string dir = make_temp_dir();
};
std::string CommandFiles::voice_dir;
std::string CommandFiles::reference;

// By whatever names: the same path, ./, a symbolic link, a hard link, a
// link to a file not made yet, standard input or output.
TEST_F(CommandFiles, AnOutputThatIsAnInputOrAnotherOutputIsRefusedAndNothingIsTouched)
{
    const std::string notes = dir + "/notes.txt";
    write_file(notes, text);
    ASSERT_EQ(0, symlink("notes.txt", (dir + "/link.txt").c_str()));
    ASSERT_EQ(0, link(notes.c_str(), (dir + "/hard.txt").c_str()));
    write_file(dir + "/out.json", "earlier content");
    ASSERT_EQ(0, symlink("out.json", (dir + "/out-link.json").c_str()));
    ASSERT_EQ(0, symlink("new.json", (dir + "/to-new.json").c_str()));
    ASSERT_EQ(0, mkdir((dir + "/sub").c_str(), 0755));
    const std::vector<std::string> before = sorted_entries(dir);

    struct clash {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string v = voice_dir;
    const std::vector<clash> cases = {
        {{"-f", notes, "-o", notes}, "-o " + notes + " is the same file as -f " + notes},
        {{"-f", notes, "-o", dir + "/./notes.txt"}, "is the same file as -f " + notes},
        {{"-f", notes, "-o", dir + "/link.txt"}, "-o " + dir + "/link.txt is the same file as -f"},
        {{"-f", dir + "/hard.txt", "-o", notes}, "is the same file as -f " + dir + "/hard.txt"},
        {{"--dictionary", notes, "-o", dir + "/hard.txt", text}, "the speech would overwrite the dictionary"},
        {{"-o", dir + "/out.json", "--words", dir + "/sub/../out.json", text},
         "-o " + dir + "/out.json and --words " + dir + "/sub/../out.json are the same file"},
        {{"-o", dir + "/out.json", "--words", dir + "/out-link.json", text}, "are the same file"},
        {{"-o", dir + "/new.json", "--words", dir + "/to-new.json", text}, "are the same file"},
        {{"-o", dir + "/new.json", "--words", dir + "/sub/../new.json", text}, "are the same file"},
    };
    for (const clash &c : cases) {
        std::vector<std::string> arguments = {"--voice", v, "--phonemes"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const command_result r = run_orvena(arguments);
        EXPECT_EQ(2, r.status) << c.message;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        EXPECT_EQ("", r.out) << c.message;
        EXPECT_EQ(text, read_file(notes));
        EXPECT_EQ("earlier content", read_file(dir + "/out.json"));
        EXPECT_EQ(before, sorted_entries(dir)) << c.message;
    }

    // Standard input that is the output, and standard output that is.
    command_result r = run_orvena_on_files({"--voice", v, "-o", dir + "/hard.txt"}, notes, dir + "/sub/out");
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("-o " + dir + "/hard.txt is the same file as standard input")) << r.err;
    r = run_orvena_with_stdout({"--voice", v, "--phonemes", "-o", dir + "/out-link.json", text}, dir + "/out.json");
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("and standard output are the same file")) << r.err;
    EXPECT_EQ(text, read_file(notes));
    EXPECT_EQ("earlier content", read_file(dir + "/out.json"));
}

// A symbolic link that leads to no file yet has that file made, where it
// points, and stays a link; one that cannot lead anywhere says why.
TEST_F(CommandFiles, ADanglingSymbolicLinkHasTheFileItNamesMade)
{
    ASSERT_EQ(0, mkdir((dir + "/sub").c_str(), 0755));
    ASSERT_EQ(0, symlink("sub/made.wav", (dir + "/relative.wav").c_str()));
    ASSERT_EQ(0, symlink((dir + "/relative.wav").c_str(), (dir + "/chain.wav").c_str()));
    ASSERT_EQ(0, symlink((dir + "/sub/absolute.wav").c_str(), (dir + "/absolute.wav").c_str()));
    command_result r = run_orvena(speaking(dir + "/chain.wav"));
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(reference == read_file(dir + "/sub/made.wav"));
    r = run_orvena(speaking(dir + "/absolute.wav", {"--words", dir + "/relative.json"}));
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(reference == read_file(dir + "/sub/absolute.wav"));
    for (const char *name : {"/relative.wav", "/chain.wav", "/absolute.wav"})
        EXPECT_TRUE(S_ISLNK(status_of(dir + name).st_mode)) << name;
    EXPECT_EQ((std::vector<std::string>{"absolute.wav", "made.wav"}), sorted_entries(dir + "/sub"));

    ASSERT_EQ(0, symlink("no-such-dir/x.wav", (dir + "/nowhere.wav").c_str()));
    ASSERT_EQ(0, symlink("loop-b.wav", (dir + "/loop-a.wav").c_str()));
    ASSERT_EQ(0, symlink("loop-a.wav", (dir + "/loop-b.wav").c_str()));
    const std::vector<std::string> before = sorted_entries(dir);
    struct refused {
        std::string target, message;
    };
    for (const refused &c : std::vector<refused>{
             {dir + "/nowhere.wav", "No such file or directory (the symbolic link leads to " + dir + "/no-such-dir/x.wav)"},
             {dir + "/loop-a.wav", "Too many levels of symbolic links"}}) {
        r = run_orvena(speaking(c.target));
        EXPECT_EQ(2, r.status) << c.target;
        EXPECT_NE(std::string::npos, r.err.find("cannot write " + c.target + ": " + c.message)) << r.err;
        EXPECT_EQ(before, sorted_entries(dir));
    }
}

// As the system follows links in a sticky directory open to all: a link
// that someone else put there is not followed, so that it cannot have the
// user make a file where the user never meant to.
TEST_F(CommandFiles, SomeoneElsesLinkInAStickyDirectoryIsNotFollowed)
{
    if (geteuid() != 0) {
        std::printf("only root can give a link to someone else; run as root to cover this\n");
        return;
    }
    const std::string shared = dir + "/shared";
    ASSERT_EQ(0, mkdir(shared.c_str(), 0777));
    ASSERT_EQ(0, chmod(shared.c_str(), 01777));
    const std::string planted = shared + "/speech.wav";
    ASSERT_EQ(0, symlink((dir + "/victim.wav").c_str(), planted.c_str()));
    ASSERT_EQ(0, lchown(planted.c_str(), ordinary_user, ordinary_user));
    const command_result r = run_orvena(speaking(planted));
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cannot write " + planted + ": Permission denied (someone else's "
                                            "symbolic link in a sticky directory is not followed)"))
        << r.err;
    EXPECT_FALSE(file_exists(dir + "/victim.wav"));
    EXPECT_EQ(std::vector<std::string>{"speech.wav"}, sorted_entries(shared));
}

// A file with further hard links has the new content copied over it. A
// full disk or an interrupt on the way leaves its old content whole under
// every name, and nothing else behind.
TEST_F(CommandFiles, AHardLinkedTargetKeepsItsOldContentWhenTheCopyOverItFails)
{
    const std::string target = dir + "/x.wav";
    const std::string other = dir + "/other-name.wav";
    struct fault {
        std::string fault;
        int status;
        std::string message;
    };
    const std::vector<fault> cases = {
        {"ENOSPC", 2, "cannot write " + target + ": No space left on device (its old content was put back)"},
        {std::to_string(SIGTERM), -SIGTERM, ""},
        {std::to_string(SIGINT), -SIGINT, ""},
    };
    for (const fault &c : cases) {
        write_file(target, earlier_content());
        ASSERT_EQ(0, link(target.c_str(), other.c_str()));
        // Past the old content's end, where a full disk would stop a file
        // that grows.
        const command_result r = run_orvena_after([] {}, speaking(target), write_fault(target, 4096, c.fault));
        EXPECT_EQ(c.status, r.status) << c.fault << ": " << r.err;
        if (!c.message.empty())
            EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        EXPECT_TRUE(earlier_content() == read_file(target)) << c.fault << ": " << read_file(target).size();
        EXPECT_TRUE(earlier_content() == read_file(other)) << c.fault;
        EXPECT_EQ(status_of(target).st_ino, status_of(other).st_ino);
        EXPECT_EQ((std::vector<std::string>{"other-name.wav", "x.wav"}), sorted_entries(dir)) << c.fault;
        ASSERT_EQ(0, unlink(other.c_str()));
    }

    // Without a fault the same copy succeeds.
    ASSERT_EQ(0, link(target.c_str(), other.c_str()));
    command_result r = run_orvena_after([] {}, speaking(target), write_fault(target, 1 << 30, "ENOSPC"));
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(reference == read_file(other));

    // No room for a copy of the old content (a file size limit stands in
    // for the disk): the file is left as it was.
    const std::string large(200000, 'o');
    write_file(target, large);
    r = run_orvena_after(
        [] {
            const rlimit limit = {100000, 100000};
            setrlimit(RLIMIT_FSIZE, &limit);
            signal(SIGXFSZ, SIG_IGN);
        },
        speaking(target));
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cannot write " + target + ": File too large (no copy of its old content "
                                            "could be kept while the new one was copied over it, so it was left as it was)"))
        << r.err;
    EXPECT_TRUE(large == read_file(other));
    EXPECT_EQ((std::vector<std::string>{"other-name.wav", "x.wav"}), sorted_entries(dir));
}

// A file the user may write, in a directory the user may not write (or a
// sticky one where it is someone else's), is written as the shell's >
// writes it: in place, keeping its identity; the speech waits in the
// temporary directory meanwhile. A new file there is refused, saying why.
TEST_F(CommandFiles, AWritableFileInADirectoryTheUserMayNotWriteIsWrittenInPlace)
{
    if (geteuid() != 0) {
        std::printf("a directory's permissions do not bind root; run as root to cover them as nobody\n");
        return;
    }
    ASSERT_EQ(0, chmod(dir.c_str(), 0755));
    const std::string closed = dir + "/closed";
    const std::string sticky = dir + "/sticky";
    ASSERT_EQ(0, mkdir(closed.c_str(), 0755));
    ASSERT_EQ(0, mkdir(sticky.c_str(), 0777));
    ASSERT_EQ(0, chmod(sticky.c_str(), 01777));
    const std::string scratch = make_temp_dir();
    ASSERT_EQ(0, chmod(scratch.c_str(), 0777));
    for (const std::string &target : {closed + "/speech.wav", sticky + "/speech.wav"}) {
        write_file(target, earlier_content());
        ASSERT_EQ(0, chmod(target.c_str(), 0666));
        const ino_t inode = status_of(target).st_ino;
        const command_result r = run_orvena_as_user(ordinary_user, speaking(target), {"TMPDIR=" + scratch});
        EXPECT_EQ(0, r.status) << target << ": " << r.err;
        EXPECT_TRUE(reference == read_file(target)) << target;
        EXPECT_EQ(inode, status_of(target).st_ino);
        EXPECT_EQ(0u, status_of(target).st_uid);
        EXPECT_EQ(0666u, status_of(target).st_mode & 07777);
        EXPECT_TRUE(directory_entries(scratch).empty()) << target;
    }
    EXPECT_EQ(std::vector<std::string>{"speech.wav"}, directory_entries(closed));
    EXPECT_EQ(std::vector<std::string>{"speech.wav"}, directory_entries(sticky));

    const command_result r = run_orvena_as_user(ordinary_user, speaking(closed + "/new.wav"), {"TMPDIR=" + scratch});
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos,
              r.err.find("cannot write " + closed + "/new.wav: Permission denied (no file may be made in " + closed + "/)"))
        << r.err;
    EXPECT_EQ(std::vector<std::string>{"speech.wav"}, directory_entries(closed));
}

// A pipe whose reader has gone ends the speech at once with a message,
// whatever goes there and however it is written, though the text is still
// coming (standard input stays open); the other outputs keep their old
// content and no temporary file is left.
TEST_F(CommandFiles, APipeWhoseReaderHasGoneStopsTheSpeechAtOnce)
{
    const std::string kept = dir + "/kept.wav";
    struct piped {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string gone = ": Broken pipe (the program reading it has gone)";
    const std::vector<piped> cases = {
        {{"-o", "-"}, "cannot write the speech to standard output" + gone},
        {{"--raw", "-o", "-"}, "cannot write the speech to standard output" + gone},
        {{"--phonemes", "-o", kept}, "cannot write to standard output" + gone},
        {{"--print-text", "-o", kept, "--words", dir + "/words.vtt"}, "cannot write to standard output" + gone},
    };
    std::string coming;
    for (int i = 0; i < 50; ++i)
        coming += "Ala ma kota, a kot ma Alę. ";
    for (const piped &c : cases) {
        write_file(kept, "earlier content");
        int text_pipe[2], gone[2];
        ASSERT_EQ(0, pipe2(text_pipe, O_CLOEXEC));
        ASSERT_EQ(0, pipe2(gone, O_CLOEXEC));
        close(gone[0]);
        ASSERT_EQ(static_cast<ssize_t>(coming.size()), write(text_pipe[1], coming.data(), coming.size()));
        std::vector<std::string> arguments = {"--voice", voice_dir};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // A command that waited for the end of the text would wait for
        // ever: the alarm ends it.
        const command_result r = run_orvena_after(
            [&] {
                if (dup2(text_pipe[0], 0) < 0 || dup2(gone[1], 1) < 0)
                    _exit(126);
                alarm(120);
            },
            arguments);
        close(text_pipe[0]);
        close(text_pipe[1]);
        close(gone[1]);
        EXPECT_EQ(2, r.status) << c.arguments[0];
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
        EXPECT_EQ("earlier content", read_file(kept));
        EXPECT_EQ(std::vector<std::string>{"kept.wav"}, sorted_entries(dir)) << c.arguments[0];
    }
}

// A full disk (a file size limit stands in for it) while a file grows
// beyond the RIFF limit, and while its samples move along for the RF64
// header (the command's test build, whose limit is 64 KiB): the old file
// stays whole and nothing is left beside it.
TEST_F(CommandFiles, AFullDiskDuringAnRf64FileLeavesTheOldFile)
{
    std::string long_text;
    for (int i = 0; i < 4; ++i)
        long_text += std::string(text) + " ";
    const std::string target = dir + "/x.wav";
    small_riff_command small;
    ASSERT_EQ(0, run_orvena({"--voice", voice_dir, "-o", target, long_text}).status);
    std::string form;
    const std::size_t whole = wav_sample_bytes(read_file(target), form).size();
    ASSERT_EQ("rf64", form);
    ASSERT_GT(whole, 150000u);

    // The samples written whole behind the 44-byte header, with room for
    // only half of the 36 bytes they move by.
    for (const rlim_t size : {rlim_t{100000}, static_cast<rlim_t>(44 + whole + 18)}) {
        write_file(target, earlier_content());
        const command_result r = run_orvena_after(
            [size] {
                const rlimit limit = {size, size};
                setrlimit(RLIMIT_FSIZE, &limit);
                signal(SIGXFSZ, SIG_IGN);
            },
            {"--voice", voice_dir, "-o", target, long_text});
        EXPECT_EQ(2, r.status) << size;
        EXPECT_NE(std::string::npos, r.err.find("cannot write " + target + ": File too large")) << r.err;
        EXPECT_TRUE(earlier_content() == read_file(target)) << size;
        EXPECT_EQ(std::vector<std::string>{"x.wav"}, sorted_entries(dir)) << size;
    }
}

// A reader that takes the start of a WAV stream and goes: the speech was
// on its way before the text ended, and stops with a message when more
// text comes.
TEST_F(CommandFiles, AWavStreamReaderThatGoesInTheMiddleStopsTheSpeech)
{
    int text_pipe[2], audio_pipe[2];
    ASSERT_EQ(0, pipe2(text_pipe, O_CLOEXEC));
    ASSERT_EQ(0, pipe2(audio_pipe, O_CLOEXEC));
    std::string part;
    for (int i = 0; i < 50; ++i)
        part += "Ala ma kota, a kot ma Alę. ";
    ASSERT_EQ(static_cast<ssize_t>(part.size()), write(text_pipe[1], part.data(), part.size()));
    std::string heard;
    std::thread reader([&] {
        char buffer[4096];
        while (heard.size() < 10000) {
            const ssize_t got = read(audio_pipe[0], buffer, sizeof buffer);
            if (got <= 0)
                break;
            heard.append(buffer, static_cast<std::size_t>(got));
        }
        close(audio_pipe[0]);
        // The text goes on, in one write that the pipe takes whole at once
        // (the command cannot have ended before it), and then ends.
        const std::string more = part + part + part;
        if (write(text_pipe[1], more.data(), more.size()) != static_cast<ssize_t>(more.size()))
            heard.clear();
        close(text_pipe[1]);
    });
    const command_result r = run_orvena_after(
        [&] {
            if (dup2(text_pipe[0], 0) < 0 || dup2(audio_pipe[1], 1) < 0)
                _exit(126);
            alarm(120);
        },
        {"--voice", voice_dir, "-o", "-"});
    close(text_pipe[0]);
    close(audio_pipe[1]);
    reader.join();
    ASSERT_GE(heard.size(), 10000u);
    EXPECT_EQ(std::string("RIFF\xFF\xFF\xFF\xFFWAVEfmt ", 16), heard.substr(0, 16));
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos,
              r.err.find("cannot write the speech to standard output: Broken pipe (the program reading it has gone)"))
        << r.err;
    EXPECT_TRUE(sorted_entries(dir).empty());
}

} // namespace
