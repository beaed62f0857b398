// Voices chosen by name: listed, spoken with, and broken ones named with
// their reason while the others still speak.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

const std::string repository_voices = std::string(ORVENA_SOURCE_DIR) + "/voices/";

std::string description(const std::string &name)
{
    return "name=" + name + "\ngender=female\nsource=a test\nlicence=GPL-3.0-or-later\n";
}

} // namespace

TEST(CommandVoices, FromTheBuildTreeTheRepositorysVoicesAreListedAndSpokenByName)
{
    const command_result list = run_orvena({"--list-voices"});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out.find("ala "), 0u) << list.out;
    EXPECT_NE(list.out.find("\ndefault "), std::string::npos) << list.out;
    EXPECT_NE(list.out.find("female"), std::string::npos);
    EXPECT_EQ(list.err, "");

    const std::string dir = make_temp_dir();
    for (const char *name : {"ala", "default"}) {
        const command_result by_name = run_orvena({"--voice", name, "-o", dir + "/name.wav", "Ala ma kota."});
        const command_result by_dir =
            run_orvena({"--voice", repository_voices + name, "-o", dir + "/dir.wav", "Ala ma kota."});
        ASSERT_EQ(by_name.status, 0) << by_name.err;
        ASSERT_EQ(by_dir.status, 0) << by_dir.err;
        EXPECT_EQ(read_file(dir + "/name.wav"), read_file(dir + "/dir.wav")) << name;
    }
    // Without --voice the command speaks with the voice named default.
    ASSERT_EQ(run_orvena({"-o", dir + "/plain.wav", "Ala ma kota."}).status, 0);
    run_orvena({"--voice", "default", "-o", dir + "/name.wav", "Ala ma kota."});
    EXPECT_EQ(read_file(dir + "/plain.wav"), read_file(dir + "/name.wav"));
}

TEST(CommandVoices, ABrokenVoiceIsNamedWithItsReasonAndTheOthersStillSpeak)
{
    const std::string root = make_temp_dir();
    const fixture_voice voice = make_recognisable_voice();
    for (const char *name : {"good", "broken", "nodesc", "damaged"}) {
        mkdir((root + "/" + name).c_str(), 0755);
        write_voice(voice, root + "/" + name + "/");
    }
    write_file(root + "/good/voice.txt", description("good"));
    write_file(root + "/broken/voice.txt", description("broken") + "gender\n");
    write_file(root + "/damaged/voice.txt", description("damaged"));
    write_file(root + "/damaged/lenkaj.bin", "short");
    const std::vector<std::string> env = {"ORVENA_VOICES=" + root};

    const command_result list = run_orvena({"--list-voices"}, "", env);
    EXPECT_EQ(list.status, 0);
    EXPECT_EQ(list.out.find("good "), 0u) << list.out;
    EXPECT_EQ(list.out.find('\n'), list.out.size() - 1) << list.out;
    EXPECT_NE(list.err.find("voice \"broken\": voice.txt, line 5: not key=value"), std::string::npos) << list.err;
    EXPECT_NE(list.err.find("voice \"nodesc\": it has no description (voice.txt)"), std::string::npos) << list.err;
    EXPECT_NE(list.err.find("voice \"damaged\": the voice file " + root + "/damaged/lenkaj.bin is too short"),
              std::string::npos)
        << list.err;

    const std::string out = make_temp_dir() + "/x.wav";
    struct chosen {
        std::string voice, message;
    };
    for (const chosen &c : std::vector<chosen>{{"broken", "voice \"broken\": voice.txt, line 5: not key=value"},
                                               {"nodesc", "voice \"nodesc\": it has no description"},
                                               {"absent", "voice \"absent\": there is no voice of that name in " + root},
                                               {"ala ma", "\"ala ma\" is not a voice name"}}) {
        const command_result r = run_orvena({"--voice", c.voice, "-o", out, "Ala ma kota."}, "", env);
        EXPECT_EQ(r.status, 1) << c.voice;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("--list-voices"), std::string::npos) << r.err;
        EXPECT_FALSE(file_exists(out));
    }
    const command_result good = run_orvena({"--voice", "good", "-o", out, "Ala ma kota."}, "", env);
    EXPECT_EQ(good.status, 0) << good.err;

    const command_result none = run_orvena({"--list-voices"}, "", {"ORVENA_VOICES=" + root + "/absent"});
    EXPECT_EQ(none.status, 1);
    EXPECT_NE(none.err.find("cannot read the voices directory " + root + "/absent"), std::string::npos) << none.err;
}

// A description is anyone's text: what a terminal would obey in it (a
// clear screen, a new title, colours) is shown written out, on standard
// output and in the messages alike.
TEST(CommandVoices, ControlCharactersInADescriptionAreShownNotObeyed)
{
    const std::string root = make_temp_dir();
    const fixture_voice voice = make_recognisable_voice();
    for (const char *name : {"plain", "odd"}) {
        mkdir((root + "/" + name).c_str(), 0755);
        write_voice(voice, root + "/" + name + "/");
    }
    write_file(root + "/plain/voice.txt", "name=plain\ngender=female\nsource=a test\x1B[2J\x1B]0;owned\x07\n"
                                          "licence=GPL\x9B" "1m\n");
    // Named otherwise than its directory, which the message quotes.
    write_file(root + "/odd/voice.txt", description("odd\x1B[31m"));
    const command_result list = run_orvena({"--list-voices"}, "", {"ORVENA_VOICES=" + root});
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out.find("plain "), 0u) << list.out;
    EXPECT_NE(list.out.find("a test\\x1B[2J\\x1B]0;owned\\x07 (GPL\\x9B1m)"), std::string::npos) << list.out;
    EXPECT_NE(list.err.find("odd\\x1B[31m"), std::string::npos) << list.err;
    for (const std::string &shown : {list.out, list.err})
        for (const char control : {'\x1B', '\x07', '\x9B'})
            EXPECT_EQ(shown.find(control), std::string::npos) << shown;
}
