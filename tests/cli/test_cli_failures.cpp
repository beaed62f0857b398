// The command's refusals: what it says and that it leaves files alone.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

// Runs the command as a user would and checks how it turns down what it cannot do: malformed text,
// bad options, unusable voices, nothing to speak, nowhere to play. A test builds an argument list,
// starts the command, then looks at the exit status, the wording of the message and what lies in
// the output directory. Status 2 is expected where the call or its input is at fault, status 1
// where the voice, the lack of anything to speak or a missing player is. The tests share one
// intact voice, so a test that needs a damaged one writes its own copy and leaves the shared one
// alone.
class CommandFailures : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The path that write_voice returns ends in a
    // slash, since file names are appended to it directly further down; out_dir has none and needs
    // one added.
    static void SetUpTestSuite() { voice_dir = write_voice(make_recognisable_voice(), make_temp_dir()); }
    static std::string voice_dir;
    // GoogleTest builds a new fixture object for each test, so no test sees files left by another.
    std::string out_dir = make_temp_dir();
};
std::string CommandFailures::voice_dir;

TEST_F(CommandFailures, MalformedUtf8IsRefusedWithItsOffsetAndTheTargetStaysAsItWas)
{
    struct malformed {
        std::string text;
        // Counted in bytes from 0 to the first byte of the bad sequence, not to where decoding
        // gave up: "kot\xC5" gives 3, the place of the lone lead byte.
        std::size_t offset;
    };
    // In the last case two letters of two bytes each and a "d" come first, 2 + 2 + 1 = 5. Its
    // literal is split before the "d" because a hex escape would otherwise take that letter in as
    // a further digit.
    const std::vector<malformed> cases = {
        {"Ala \xC3(kot", 4},            // a lead byte without its continuation
        {"ab\xC0\xAF", 2},              // an overlong form of '/'
        {"x\xE0\x80\xAF", 1},           // an overlong three-byte form
        {"\xED\xA0\x80 kot", 0},        // a surrogate
        {"kot\xC5", 3},                 // cut short by the end of the text
        {"\x80 kot", 0},                // a continuation byte on its own
        {"kot \xF4\x90\x80\x80", 4},    // above U+10FFFF
        {"\xC5\x82\xC3\xB3" "d\xFF", 5},   // "łód" followed by a byte UTF-8 never uses
    };
    const std::string target = out_dir + "/speech.wav";
    for (const malformed &c : cases) {
        // Written anew each round, so that a case which spoils the file does not make the later
        // ones fail too.
        write_file(target, "earlier content");
        const command_result r = run_orvena({"--voice", voice_dir, "-o", target}, c.text);
        EXPECT_EQ(2, r.status) << c.text;
        // The space after the number keeps "offset 4" from matching an offset such as 40.
        EXPECT_NE(std::string::npos, r.err.find("offset " + std::to_string(c.offset) + " "))
            << c.text << ": " << r.err;
        EXPECT_EQ("earlier content", read_file(target));
        // A temporary file left beside the target would show up here.
        EXPECT_EQ(std::vector<std::string>{"speech.wav"}, directory_entries(out_dir));
    }

    // The file read with -f is named.
    write_file(out_dir + "/input.txt", "Zdanie \xC4 pierwsze.");
    const command_result r = run_orvena({"-f", out_dir + "/input.txt", "-o", target});
    EXPECT_EQ(2, r.status);
    EXPECT_NE(std::string::npos, r.err.find("input.txt"));
    // "Zdanie " is seven bytes, so the lead byte that a space follows stands at 7.
    EXPECT_NE(std::string::npos, r.err.find("offset 7 "));
    EXPECT_EQ("earlier content", read_file(target));
}

TEST_F(CommandFailures, SettingsOutsideTheirRangesAreUsageErrors)
{
    struct bad_setting {
        std::vector<std::string> arguments;
        // The long name is expected even when the short option was given: "-r" is reported as
        // "--rate".
        std::string named;
    };
    // Values one step outside -10 to 10 and 0 to 100, an empty value, text that is no number or
    // only starts as one, and a number too large for 64 bits, which must not wrap round into the
    // range.
    const std::vector<bad_setting> cases = {
        {{"-r", "11"}, "--rate"},       {{"--rate=-11"}, "--rate"},    {{"-r", ""}, "--rate"},
        {{"-p", "abc"}, "--pitch"},     {{"--pitch", "10.5"}, "--pitch"}, {{"-p", "-11"}, "--pitch"},
        {{"-a", "101"}, "--volume"},    {{"--volume=-1"}, "--volume"}, {{"-a", "99999999999999999999"}, "--volume"},
        {{"-a", "5x"}, "--volume"},
    };
    for (const bad_setting &c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // The rest of the call is complete, which leaves the setting as the only reason to refuse
        // it.
        arguments.insert(arguments.end(), {"-o", out_dir + "/x.wav", "--voice", voice_dir, "Ala ma kota."});
        const command_result r = run_orvena(arguments);
        EXPECT_EQ(2, r.status) << c.arguments[0];
        EXPECT_NE(std::string::npos, r.err.find(c.named)) << r.err;
        EXPECT_FALSE(file_exists(out_dir + "/x.wav"));
    }
    // The limits themselves are accepted.
    for (const auto &limits : std::vector<std::vector<std::string>>{
             {"-r", "-10", "-p", "10", "-a", "0"}, {"--rate=10", "--pitch=-10", "--volume=100"}}) {
        std::vector<std::string> arguments = limits;
        arguments.insert(arguments.end(), {"-o", out_dir + "/x.wav", "--voice", voice_dir, "Ala."});
        // Only the usage status is ruled out here; whether the speech itself succeeds is not
        // checked.
        EXPECT_NE(2, run_orvena(arguments).status) << limits[0];
    }
}

TEST_F(CommandFailures, UsageErrors)
{
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-option", "Ala"},
        {"-x", "Ala"},
        {"-f", "some.txt", "Ala"},               // text twice
        {"--phonemes", "-o", "-", "Ala"},        // both on standard output
        {"--phonemes=ipa", "Ala"},
        {"--words", "timings.txt", "Ala"},
        {"-o", "both.json", "--words", "both.json", "Ala"},  // one file for two outputs
        {"--input-encoding", "latin2", "Ala"},
        {"--melody=flat", "Ala"},
        {"-o"},
    };
    for (const auto &arguments : cases) {
        const command_result r = run_orvena(arguments);
        EXPECT_EQ(2, r.status) << arguments[0];
        EXPECT_NE(std::string::npos, r.err.find("orvena: ")) << arguments[0];
        // A refusal goes to standard error alone, so a program reading the output gets nothing.
        EXPECT_TRUE(r.out.empty());
    }
    // A text file that cannot be opened counts as a fault of the call, status 2, unlike a missing
    // voice file, which gives 1.
    const command_result missing = run_orvena({"-f", out_dir + "/no-such-file.txt", "-o", out_dir + "/x.wav"});
    EXPECT_EQ(2, missing.status);
    EXPECT_NE(std::string::npos, missing.err.find("no-such-file.txt"));
}

TEST_F(CommandFailures, HelpAndVersion)
{
    const command_result help = run_orvena({"--help"});
    EXPECT_EQ(0, help.status);
    for (const char *option : {"--rate", "--pitch", "--volume", "--voice", "--words", "--phonemes", "--raw",
                               "--input-encoding", "-o", "-f"})
        EXPECT_NE(std::string::npos, help.out.find(option)) << option;
    const command_result version = run_orvena({"--version"});
    EXPECT_EQ(0, version.status);
    // Position 0 means the output begins with the name, not merely that it contains it.
    EXPECT_EQ(0u, version.out.find("orvena "));
}

TEST_F(CommandFailures, AVoiceThatCannotBeLoadedIsNamedFileByFile)
{
    for (const char *name : voice_file_names) {
        // A whole voice for each round, so that exactly one file is missing and the message can be
        // tied to it.
        const std::string dir = write_voice(make_recognisable_voice(), make_temp_dir());
        // Were the file still there, the checks below would run against an intact voice, so the
        // test stops.
        ASSERT_EQ(0, std::remove((dir + name).c_str()));
        const command_result r = run_orvena({"--voice", dir, "-o", out_dir + "/x.wav", "Ala ma kota."});
        EXPECT_EQ(1, r.status);
        EXPECT_NE(std::string::npos, r.err.find("cannot open the voice file " + dir + name)) << r.err;
        EXPECT_FALSE(file_exists(out_dir + "/x.wav"));
    }

    const std::string dir = write_voice(make_recognisable_voice(), make_temp_dir());
    write_file(dir + "dlugkaj.bin", std::string(100, '\0'));
    command_result r = run_orvena({"--voice", dir, "-o", out_dir + "/x.wav", "Ala."});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("the voice file " + dir + "dlugkaj.bin is too short")) << r.err;

    // Unit 17 reaches past the end of the sample pool.
    fixture_voice broken = make_recognisable_voice();
    // Starting 10 samples before the end, the unit runs past the pool if it is longer than that.
    // The files keep their full size, so only a check of the values can find this.
    broken.unit_start[17] = pool_size - 10;
    const std::string broken_dir = write_voice(broken, make_temp_dir());
    r = run_orvena({"--voice", broken_dir, "-o", out_dir + "/x.wav", "Ala."});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("unit 17")) << r.err;

    // ORVENA_DATA is the voice directory when --voice is not given.
    r = run_orvena({"-o", out_dir + "/x.wav", "Ala."}, "", {"ORVENA_DATA=" + out_dir + "/nowhere"});
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find(out_dir + "/nowhere/daneshort.bin")) << r.err;
    EXPECT_FALSE(file_exists(out_dir + "/x.wav"));
}

TEST_F(CommandFailures, ATextWithNothingToSpeak)
{
    // Letters Polish does not write are spelled (qvx is read); read as
    // written, symbols are not.
    for (const std::string &text : std::vector<std::string>{"...", "?! ;", "", "\xE2\x98\x83 \xC2\xA7", " \t\n  ", std::string(5000, '\0')}) {
        const command_result r = run_orvena({"--literal", "--voice", voice_dir, "-o", out_dir + "/x.wav"}, text);
        // Status 1, not 2: the options are right and the text is valid UTF-8, NUL bytes included.
        EXPECT_EQ(1, r.status) << text;
        EXPECT_NE(std::string::npos, r.err.find("nothing to speak")) << text << ": " << r.err;
        EXPECT_FALSE(file_exists(out_dir + "/x.wav"));
    }
}

TEST_F(CommandFailures, OnATerminalWithoutAPlayerItSaysSoAndSuggestsAFile)
{
    // With an empty directory as the whole PATH, a player installed on the test machine is not
    // found by name.
    const std::string empty_bin = make_temp_dir();
    const command_result r =
        run_orvena_on_terminal({"--voice", voice_dir, "Ala ma kota."}, {"PATH=" + empty_bin});
    EXPECT_EQ(1, r.status);
    // What the command says on a terminal is looked for in out, not in err as elsewhere.
    EXPECT_NE(std::string::npos, r.out.find("no audio player found")) << r.out;
    EXPECT_NE(std::string::npos, r.out.find("-o")) << r.out;
}

// A closed standard input is named as such, not as a bad descriptor; it
// matters only when the text is to come from there.
TEST_F(CommandFailures, AClosedStandardInputIsNamed)
{
    const std::string target = out_dir + "/x.wav";
    // Standard input is read both when no text is given at all and when "-f -" asks for it.
    for (const std::vector<std::string> &reading : std::vector<std::vector<std::string>>{{}, {"-f", "-"}}) {
        std::vector<std::string> arguments = {"--voice", voice_dir, "-o", target};
        arguments.insert(arguments.end(), reading.begin(), reading.end());
        // The hook runs before the command starts. Once descriptor 0 is free, the next file opened
        // takes that number, so a command that looked too late could read some other file as its
        // text.
        const command_result r = run_orvena_after([] { close(0); }, arguments);
        EXPECT_EQ(2, r.status);
        EXPECT_NE(std::string::npos, r.err.find("orvena: standard input is closed: give the text as arguments or with -f FILE"))
            << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("Bad file descriptor")) << r.err;
        EXPECT_FALSE(file_exists(target));
    }
    // With the text among the arguments standard input is not needed, and the same closed
    // descriptor must not stop the speech.
    const command_result r = run_orvena_after([] { close(0); }, {"--voice", voice_dir, "-o", target, "Ala ma kota."});
    EXPECT_EQ(0, r.status) << r.err;
}

} // namespace
