// The command on texts far larger than its memory: plain text is spoken as
// it is read, so neither the input nor the word timings are held whole.
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own bookkeeping makes the resident set meaningless.
constexpr bool resident_set_measured = false;
#else
constexpr bool resident_set_measured = true;
#endif
constexpr long most_resident_kb = 16 * 1024;

// Real text: the start of a fortunes-pl collection, whole lines only.
std::string fortunes_text(std::size_t bytes)
{
    const std::string all = read_file("/usr/share/games/fortunes/pl/dowcipy");
    if (all.size() < bytes)
        throw std::runtime_error("fortunes-pl (dowcipy) is not installed");
    return all.substr(0, all.rfind('\n', bytes) + 1);
}

// size bytes: copies of the text, each behind a run of blank lines, so that
// the input is large while the speech stays minutes long.
std::string padded_copies(const std::string &text, std::size_t copies, std::size_t size)
{
    const std::size_t padding = size / copies - text.size();
    std::string out;
    out.reserve(size);
    for (std::size_t i = 0; i < copies; ++i)
        out += std::string(padding, '\n') + text;
    return out;
}

std::size_t count_of(const std::string &text, const std::string &what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class CommandStreaming : public ::testing::Test {
protected:
    static void SetUpTestSuite() { install_fixture_voice(); }
    std::string dir = make_temp_dir();
};

TEST_F(CommandStreaming, TwentyMegabytesOfTextAreSpokenInBoundedMemory)
{
    const std::string text = fortunes_text(3000);
    write_file(dir + "/one.txt", padded_copies(text, 1, 100000));
    const command_result one = run_orvena({"-f", dir + "/one.txt", "-o", dir + "/one.wav", "--words", dir + "/one.json"});
    ASSERT_EQ(0, one.status) << one.err;
    const std::size_t words_in_one = count_of(read_file(dir + "/one.json"), "\"word\": ");
    ASSERT_GT(words_in_one, 200u);

    constexpr std::size_t copies = 20;
    write_file(dir + "/big.txt", padded_copies(text, copies, 20u << 20));
    const command_result big = run_orvena_on_files(
        {"-f", dir + "/big.txt", "-o", dir + "/big.wav", "--words", dir + "/big.json"}, "/dev/null", dir + "/out");
    ASSERT_EQ(0, big.status) << big.err;
    EXPECT_TRUE(big.err.empty()) << big.err;
    EXPECT_EQ(copies * words_in_one, count_of(read_file(dir + "/big.json"), "\"word\": "));
    const std::string wav = read_file(dir + "/big.wav");
    const std::string samples = wav_sample_bytes(wav);
    EXPECT_GT(samples.size(), copies * wav_sample_bytes(read_file(dir + "/one.wav")).size() / 2);
    if (resident_set_measured)
        EXPECT_LT(big.peak_rss_kb, most_resident_kb);

    // From standard input, and into a pipe as bare samples, the same.
    const command_result piped = run_orvena_on_files({"--raw", "-o", "-"}, dir + "/big.txt", dir + "/big.raw");
    ASSERT_EQ(0, piped.status) << piped.err;
    EXPECT_TRUE(samples == piped.out);
    if (resident_set_measured)
        EXPECT_LT(piped.peak_rss_kb, most_resident_kb);
}

TEST_F(CommandStreaming, MalformedUtf8DeepInABigInputLeavesNothingWritten)
{
    const std::string text = fortunes_text(6000);
    std::string input = padded_copies(text, 8, 8u << 20);
    const std::size_t bad = input.size() - 1000000;
    input[bad] = '\xFF';
    write_file(dir + "/bad.txt", input);
    write_file(dir + "/x.wav", "earlier content");
    const command_result r = run_orvena({"-f", dir + "/bad.txt", "-o", dir + "/x.wav", "--words", dir + "/x.vtt"});
    // Spoken until the bad byte is read, then refused.
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("the byte 0xFF at offset " + std::to_string(bad) + " ")) << r.err;
    EXPECT_EQ("earlier content", read_file(dir + "/x.wav"));
    std::vector<std::string> entries = directory_entries(dir);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ((std::vector<std::string>{"bad.txt", "x.wav"}), entries);
}

// NUL is no speech: a stream of zeros is read through to its end without
// growing, and then there is nothing to speak.
TEST_F(CommandStreaming, ZerosAreReadThroughInBoundedMemory)
{
    const std::string zeros = dir + "/zeros";
    write_file(zeros, "");
    ASSERT_EQ(0, truncate(zeros.c_str(), 50 << 20));
    const command_result r = run_orvena_on_files({"-o", dir + "/x.wav"}, zeros, dir + "/out");
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("nothing to speak")) << r.err;
    EXPECT_FALSE(file_exists(dir + "/x.wav"));
    if (resident_set_measured)
        EXPECT_LT(r.peak_rss_kb, most_resident_kb);
}

// Stopped on the way, the command leaves the old file as it was and no
// temporary file behind.
TEST_F(CommandStreaming, AnInterruptLeavesTheOldFilesAndNoTemporaryOnes)
{
    for (const int signal_number : {SIGINT, SIGTERM}) {
        const std::string out = make_temp_dir();
        write_file(out + "/x.wav", "earlier content");
        const running_command command =
            start_orvena({"-o", out + "/x.wav", "--words", out + "/x.json"});
        std::string part;
        for (int i = 0; i < 200; ++i)
            part += "Ala ma kota, a kot ma Alę. ";
        ASSERT_EQ(static_cast<ssize_t>(part.size()), write(command.input, part.data(), part.size()));
        // Both temporary files are there while the text is still coming.
        while (directory_entries(out).size() < 3)
            usleep(10000);
        kill(command.pid, signal_number);
        EXPECT_EQ(-signal_number, wait_for(command));
        EXPECT_EQ(std::vector<std::string>{"x.wav"}, directory_entries(out)) << signal_number;
        EXPECT_EQ("earlier content", read_file(out + "/x.wav"));
    }
}

} // namespace
