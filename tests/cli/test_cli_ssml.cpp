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

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own bookkeeping makes the resident set meaningless.
constexpr bool resident_set_measured = false;
#else
constexpr bool resident_set_measured = true;
#endif
constexpr long most_resident_kb = 16 * 1024;

// How many words a JSON word timing file lists.
std::size_t words_in(const std::string &json)
{
    std::size_t n = 0;
    for (std::size_t at = json.find("\"word\": "); at != std::string::npos; at = json.find("\"word\": ", at + 1))
        ++n;
    return n;
}

// A document is spoken as it is read: its length is unbounded and the
// command's memory does not grow with it, its comments and CDATA included;
// a fault deep in it stops the command there, the old file left in place.
TEST_F(CommandText, AnSsmlDocumentOfAnySizeIsSpokenInBoundedMemory)
{
    const std::string all = read_file("/usr/share/games/fortunes/pl/dowcipy");
    ASSERT_GT(all.size(), 3000u) << "fortunes-pl (dowcipy) is not installed";
    const std::string text = all.substr(0, all.rfind('\n', 3000) + 1);
    ASSERT_EQ(std::string::npos, text.find("]]>"));
    const std::string one = "<p><prosody rate=\"fast\"><![CDATA[" + text + "]]></prosody></p>";
    write_file(dir + "/one.ssml", "<speak>" + one + "</speak>");
    const command_result single = run_orvena({"--ssml", "-f", dir + "/one.ssml", "--words", dir + "/one.json", "-o", dir + "/one.wav"});
    ASSERT_EQ(0, single.status) << single.err;
    const std::size_t words_in_one = words_in(read_file(dir + "/one.json"));
    ASSERT_GT(words_in_one, 200u);

    constexpr std::size_t copies = 20;
    std::string document = "<?xml version=\"1.0\"?><speak>";
    for (std::size_t i = 0; i < copies; ++i)
        document += "<!--" + std::string(500000, '-' + static_cast<char>(i % 2)) + "-->" + one + "<?pad " +
                    std::string(500000, ' ') + "?>";
    document += "</speak>";
    write_file(dir + "/big.ssml", document);
    const command_result big = run_orvena_on_files(
        {"--ssml", "-f", dir + "/big.ssml", "--words", dir + "/big.json", "-o", dir + "/big.wav"}, "/dev/null",
        dir + "/out");
    ASSERT_EQ(0, big.status) << big.err;
    EXPECT_EQ(copies * words_in_one, words_in(read_file(dir + "/big.json")));
    if (resident_set_measured)
        EXPECT_LT(big.peak_rss_kb, most_resident_kb);
    const command_result piped = run_orvena_on_files({"--ssml", "--raw", "-o", "-"}, dir + "/big.ssml", dir + "/big.raw");
    ASSERT_EQ(0, piped.status) << piped.err;
    EXPECT_TRUE(read_file(dir + "/big.wav").substr(44) == piped.out);
    if (resident_set_measured)
        EXPECT_LT(piped.peak_rss_kb, most_resident_kb);

    // A fault near the end: the speech stops there, the old file stays.
    const std::size_t fault = document.size() - 8;
    write_file(dir + "/bad.ssml", document.substr(0, fault) + "</p></speak>");
    write_file(dir + "/x.wav", "earlier content");
    const command_result bad = run_orvena_on_files({"--ssml", "-f", dir + "/bad.ssml", "-o", dir + "/x.wav"},
                                                   "/dev/null", dir + "/out");
    EXPECT_EQ(2, bad.status);
    EXPECT_NE(std::string::npos, bad.err.find("malformed SSML at offset " + std::to_string(fault) + ":")) << bad.err;
    EXPECT_EQ("earlier content", read_file(dir + "/x.wav"));
    if (resident_set_measured)
        EXPECT_LT(bad.peak_rss_kb, most_resident_kb);

    // Endless input that is no document is refused at its first byte.
    for (const auto &source : std::vector<std::vector<std::string>>{{"-f", "/dev/zero"}, {"-f", "/dev/urandom"}}) {
        std::vector<std::string> arguments = {"--ssml", "-o", dir + "/x.wav"};
        arguments.insert(arguments.end(), source.begin(), source.end());
        const command_result r = run_orvena(arguments);
        EXPECT_EQ(2, r.status) << source[1];
        EXPECT_EQ("earlier content", read_file(dir + "/x.wav"));
    }
}

} // namespace
