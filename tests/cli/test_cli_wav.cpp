// What readers make of the command's WAV: on a pipe a stream whose sizes
// say "unknown", read to its end; beyond the RIFF limit (here the
// command's test build, whose limit is 64 KiB instead of 4 GiB) a file of
// -o RF64, and standard output redirected to a file a stream.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

// Long enough for 64 KiB of samples with the recognisable voice.
const char *const text = "Ala ma kota, a kot ma Alę. Ala ma kota, a kot ma Alę.";

std::string shell_word(const std::string &word)
{
    std::string out = "'";
    for (const char c : word)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct shell_result {
    int status = -1;
    std::string out;
};

// Runs a bash command line (with pipefail: a pipe fails when any part of
// it does) and collects its standard output.
shell_result run_shell(const std::string &directory, const std::string &line)
{
    const std::string script = directory + "/run.sh";
    write_file(script, "set -o pipefail\n" + line + "\n");
    shell_result result;
    std::FILE *pipe = popen(("bash " + shell_word(script)).c_str(), "r");
    if (pipe == nullptr)
        return result;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.out.append(buffer, got);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

class CommandWav : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        voice_dir = write_voice(make_recognisable_voice(), make_temp_dir());
        chmod(voice_dir.c_str(), 0755);
        const command_result r = run_orvena({"--voice", voice_dir, "--raw", "-o", "-", text});
        if (r.status != 0 || r.out.size() < 70000)
            throw std::runtime_error("the command does not speak enough: " + r.err);
        samples = r.out;
    }
    static std::string voice_dir;
    static std::string samples;  // the speech of text, bare
    std::string dir = make_temp_dir();
};
std::string CommandWav::voice_dir;
std::string CommandWav::samples;

TEST_F(CommandWav, ReadersTakeTheStreamOnAPipeToItsEnd)
{
    const std::string speech = shell_word(ORVENA_CLI_PATH) + " --voice " + shell_word(voice_dir) + " -o - " + shell_word(text);
    struct reader {
        std::string name, line;  // line reads the stream and writes the bare samples
    };
    const std::vector<reader> readers = {
        {"sox", speech + " | sox -t wav - -t raw - 2>/dev/null"},
        {"ffmpeg", speech + " | ffmpeg -v error -f wav -i - -f s16le -"},
        {"python", speech + " | python3 -c 'import sys, wave\n"
                            "w = wave.open(sys.stdin.buffer)\n"
                            "sys.stdout.buffer.write(w.readframes(w.getnframes()))'"},
        // aplay plays it through to the end: the command would meet a
        // broken pipe otherwise.
        {"aplay", speech + " | aplay -q -D null && cat " + shell_word(dir + "/raw")},
    };
    write_file(dir + "/raw", samples);
    for (const reader &r : readers) {
        const shell_result heard = run_shell(dir, r.line);
        EXPECT_EQ(0, heard.status) << r.name;
        EXPECT_TRUE(samples == heard.out) << r.name << ": " << heard.out.size() << " bytes";
    }
}

TEST_F(CommandWav, BeyondTheRiffLimitAFileIsRf64AndStandardOutputAStream)
{
    small_riff_command small;
    const command_result own = run_orvena({"--voice", voice_dir, "-o", dir + "/x.wav", text});
    ASSERT_EQ(0, own.status);
    EXPECT_EQ("", own.err);
    write_file(dir + "/stdout.wav", "");
    const command_result out = run_orvena_with_stdout({"--voice", voice_dir, "-o", "-", text}, dir + "/stdout.wav");
    ASSERT_EQ(0, out.status);
    EXPECT_EQ("orvena: warning: the speech is longer than a RIFF WAV file can hold; the WAV header in standard "
              "output gives its sizes as unknown, as on a pipe (ffmpeg and sox read it to its end; -o FILE makes "
              "an RF64 file instead)\n",
              out.err);
    ASSERT_EQ(0, run_orvena({"--voice", voice_dir, "-o", dir + "/short.wav", "Ala."}).status);
    // A target with a further hard link gets the RF64 content copied over it.
    write_file(dir + "/linked.wav", "earlier content");
    ASSERT_EQ(0, link((dir + "/linked.wav").c_str(), (dir + "/other-name.wav").c_str()));
    ASSERT_EQ(0, run_orvena({"--voice", voice_dir, "-o", dir + "/linked.wav", text}).status);
    const std::vector<std::pair<std::string, std::string>> forms = {
        {"x.wav", "rf64"}, {"other-name.wav", "rf64"}, {"stdout.wav", "stream"}};
    for (const auto &[name, expected] : forms) {
        std::string form;
        EXPECT_TRUE(samples == wav_sample_bytes(read_file(dir + "/" + name), form)) << name;
        EXPECT_EQ(expected, form) << name;
    }
    std::string form;
    wav_sample_bytes(read_file(dir + "/short.wav"), form);
    EXPECT_EQ("riff", form);

    for (const char *name : {"x.wav", "stdout.wav"}) {
        const std::string path = shell_word(dir + "/" + name);
        for (const std::string &line : {"sox " + path + " -t raw - 2>/dev/null", "ffmpeg -v error -i " + path + " -f s16le -"}) {
            const shell_result heard = run_shell(dir, line);
            EXPECT_EQ(0, heard.status) << line;
            EXPECT_TRUE(samples == heard.out) << line << ": " << heard.out.size() << " bytes";
        }
    }
    const std::string file = shell_word(dir + "/x.wav");
    EXPECT_EQ(std::to_string(samples.size() / 2) + "\n", run_shell(dir, "soxi -s " + file).out);
    // aplay knows no RF64: it takes the file for bare bytes.
    const shell_result aplay = run_shell(dir, "aplay -D null " + file + " 2>&1");
    EXPECT_NE(std::string::npos, aplay.out.find("Playing raw data")) << aplay.out;
    // Python's wave reads RIFF only.
    const shell_result python = run_shell(dir, "python3 -c 'import wave; wave.open(\"'" + file + "'\")' 2>&1");
    EXPECT_NE(0, python.status);
    EXPECT_NE(std::string::npos, python.out.find("file does not start with RIFF id")) << python.out;
}

} // namespace
