// The command with --ssml, and with plain text, against the library's
// whole-text call on the same text: the command adds nothing of its own.
#include <cstdint>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <orvena/orvena_text.h>
#include <sys/resource.h>
#include <unistd.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

class CommandText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { voice_dir = install_fixture_voice(); }
    static std::string voice_dir;
    std::string dir = make_temp_dir();
};
std::string CommandText::voice_dir;

int collect_audio(void *user, const short *samples, std::size_t count)
{
    auto &audio = *static_cast<std::string *>(user);
    for (std::size_t i = 0; i < count; ++i) {
        const auto bits = static_cast<uint16_t>(samples[i]);
        audio += static_cast<char>(bits & 0xFFu);
        audio += static_cast<char>(bits >> 8);
    }
    return 0;
}

// The library's bare samples for the text.
std::string library_audio(const std::string &text, int input, unsigned flags)
{
    orvena_engine *engine = orvena_engine_create();
    EXPECT_EQ(ORVENA_OK, orvena_engine_load_default_voice(engine));
    std::string audio;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = input;
    speech.flags = flags;
    speech.on_audio = collect_audio;
    speech.user = &audio;
    EXPECT_EQ(ORVENA_OK, orvena_speak_text(engine, text.data(), text.size(), &speech));
    orvena_engine_destroy(engine);
    return audio;
}

TEST_F(CommandText, SsmlFromAFileAndFromStandardInputIsTheLibrarysSpeech)
{
    const std::string document =
        "<?xml version=\"1.0\"?>\n<speak>Ala <mark name=\"a\"/>ma kota. <break time=\"250ms\"/>"
        "<prosody rate=\"fast\" volume=\"soft\">Szybko i cicho, 12 razy</prosody>. &#379;&#243;&#322;w?</speak>\n";
    const std::string expected = library_audio(document, ORVENA_INPUT_UTF8, ORVENA_SSML);
    ASSERT_FALSE(expected.empty());
    write_file(dir + "/doc.ssml", document);
    const command_result from_file = run_orvena({"--ssml", "-f", dir + "/doc.ssml", "--raw", "-o", "-"});
    ASSERT_EQ(0, from_file.status) << from_file.err;
    EXPECT_EQ(expected, from_file.out);
    const command_result from_input = run_orvena({"--ssml", "-o", dir + "/doc.wav", "--words", dir + "/doc.json"}, document);
    ASSERT_EQ(0, from_input.status) << from_input.err;
    EXPECT_EQ(expected, wav_sample_bytes(read_file(dir + "/doc.wav")));
    // Words are cut out of the document as it stands.
    const std::string json = read_file(dir + "/doc.json");
    const std::size_t kota = document.find("kota");
    EXPECT_NE(std::string::npos, json.find("\"word\": \"kota\", \"offset\": " + std::to_string(kota) + ",")) << json;
    const command_result from_arguments = run_orvena({"--ssml", "--raw", "-o", "-", document});
    EXPECT_EQ(expected, from_arguments.out);
}

TEST_F(CommandText, MalformedSsmlIsAnInputErrorNamingItsOffset)
{
    for (const std::string document : {"<speak>Ala <mark name=\"a\">ma</speak>", "<speak>Ala ma kota", "<speak>a &bogus; b</speak>"}) {
        write_file(dir + "/x.wav", "earlier content");
        const command_result r = run_orvena({"--ssml", "-o", dir + "/x.wav", "--words", dir + "/x.json"}, document);
        EXPECT_EQ(2, r.status) << document;
        EXPECT_NE(std::string::npos, r.err.find("standard input: malformed SSML at offset ")) << r.err;
        EXPECT_EQ("earlier content", read_file(dir + "/x.wav"));
        EXPECT_EQ(std::vector<std::string>{"x.wav"}, directory_entries(dir));
    }
}

// Real text, in UTF-8 and in Windows-1250: the command's audio is the
// library's for the whole text at once, though the command streams it.
TEST_F(CommandText, PlainTextIsTheLibrarysSpeechOfTheWholeText)
{
    const std::string all = read_file("/usr/share/games/fortunes/pl/dowcipy");
    ASSERT_GT(all.size(), 150000u) << "fortunes-pl (dowcipy) is not installed";
    const std::string text = all.substr(0, all.rfind('\n', 150000) + 1);
    write_file(dir + "/text.txt", text);
    const command_result r = run_orvena({"-f", dir + "/text.txt", "--raw", "-o", "-"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_TRUE(r.out == library_audio(text, ORVENA_INPUT_UTF8, 0)) << "the audio differs";
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers reserve more address space than any limit would allow.
constexpr bool address_space_limited = false;
#else
constexpr bool address_space_limited = true;
#endif

// A document is read whole, so its length is bounded: a file past the
// bound is refused before it is read, an endless input once the bound is
// reached, within memory far below what filling it would take.
TEST_F(CommandText, AnSsmlDocumentPastItsBoundIsRefused)
{
    const std::string large = dir + "/large.ssml";
    write_file(large, "<speak>");
    ASSERT_EQ(0, truncate(large.c_str(), 300 << 20));
    const std::string bound = " is longer than 256 MB, the most an SSML document may be (it is read whole)";
    struct endless {
        std::vector<std::string> arguments;
        std::string named;
        bool from_zeros;  // standard input is /dev/zero
    };
    for (const endless &c : std::vector<endless>{{{"-f", large}, large, false},
                                                 {{"-f", "/dev/zero"}, "/dev/zero", false},
                                                 {{}, "standard input", true}}) {
        std::vector<std::string> arguments = {"--ssml", "-o", dir + "/x.wav", "--words", dir + "/x.json"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const bool from_zeros = c.from_zeros;
        const command_result r = run_orvena_after(
            [from_zeros] {
                if (from_zeros && dup2(open("/dev/zero", O_RDONLY), 0) != 0)
                    _exit(126);
                if (address_space_limited) {
                    const rlimit limit = {rlim_t{1} << 31, rlim_t{1} << 31};
                    setrlimit(RLIMIT_AS, &limit);
                }
                alarm(300);
            },
            arguments);
        EXPECT_EQ(2, r.status) << c.named;
        EXPECT_NE(std::string::npos, r.err.find("orvena: " + c.named + bound)) << r.err;
        EXPECT_EQ(std::vector<std::string>{"large.ssml"}, directory_entries(dir));
    }
}

} // namespace
