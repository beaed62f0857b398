// The module's protocol reader: requests split from the server's bytes,
// however the bytes arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speechd/audio_block.h"
#include "speechd/message_text.h"
#include "speechd/module_config.h"
#include "speechd/module_settings.h"
#include "speechd/protocol_reader.h"

namespace {

using orvena_speechd::module_request;
using orvena_speechd::protocol_reader;
using orvena_speechd::reader_limits;
using orvena_speechd::request_kind;

// Every request of input, fed in pieces of step bytes.
std::vector<module_request> read_all(const std::string &input, std::size_t step, reader_limits limits = {})
{
    protocol_reader reader(limits);
    std::vector<module_request> out;
    for (std::size_t at = 0; at < input.size(); at += step) {
        reader.feed(input.data() + at, std::min(step, input.size() - at));
        module_request request;
        while (reader.next(request))
            out.push_back(request);
    }
    return out;
}

std::string describe(const module_request &r)
{
    std::string out = std::to_string(static_cast<int>(r.kind)) + (r.acknowledgement ? r.acknowledgement : "") + "|" +
                      r.text + "|" + std::to_string(r.lines) + (r.too_long ? "L" : "") + (r.malformed ? "M" : "");
    for (const auto &p : r.parameters)
        out += "|" + p.first + "=" + p.second;
    return out;
}

TEST(ProtocolReader, RequestsAreTheSameHoweverTheBytesAreSplit)
{
    const std::string session = "INIT\nAUDIO\naudio_output_method=server\n.\nSET\nrate=20\npitch=-10\n.\n"
                                "SPEAK\n<speak>Zażółć\n..gęślą\n..\njaźń</speak>\n.\nSTOP\nPAUSE\nLIST VOICES\n"
                                "CHAR\nż\n.\nKEY\nshift_a\n.\nSOUND_ICON\nmessage\n.\nDEBUG ON /tmp/x\nFOO\nQUIT\n";
    const std::vector<module_request> whole = read_all(session, session.size());
    for (std::size_t step : {1u, 2u, 3u, 7u, 64u}) {
        const std::vector<module_request> pieces = read_all(session, step);
        ASSERT_EQ(pieces.size(), whole.size()) << step;
        for (std::size_t i = 0; i < whole.size(); ++i)
            EXPECT_EQ(describe(pieces[i]), describe(whole[i])) << step;
    }
    std::vector<request_kind> kinds;
    for (const module_request &r : whole)
        if (r.kind != request_kind::block_opened)
            kinds.push_back(r.kind);
    EXPECT_EQ(kinds, (std::vector<request_kind>{request_kind::init, request_kind::audio, request_kind::set,
                                                request_kind::speak, request_kind::stop, request_kind::pause,
                                                request_kind::list_voices, request_kind::speak_char,
                                                request_kind::speak_key, request_kind::sound_icon, request_kind::debug,
                                                request_kind::unknown, request_kind::quit}));
}

TEST(ProtocolReader, AMessageKeepsItsLinesAndLosesTheStuffedDots)
{
    const auto got = read_all("SPEAK\nfirst\n..second\n.third\n\n.\n", 5);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_STREQ(got[0].acknowledgement, "202 OK RECEIVING MESSAGE");
    EXPECT_EQ(got[1].kind, request_kind::speak);
    EXPECT_EQ(got[1].text, "first\n.second\nthird\n");
    EXPECT_EQ(got[1].lines, 4u);
}

TEST(ProtocolReader, BlockAcknowledgements)
{
    const struct {
        const char *command;
        const char *acknowledgement;
    } cases[] = {{"SPEAK\n", "202 OK RECEIVING MESSAGE"},   {"CHAR\n", "202 OK RECEIVING MESSAGE"},
                 {"KEY\n", "202 OK RECEIVING MESSAGE"},     {"SOUND_ICON\n", "202 OK RECEIVING MESSAGE"},
                 {"SET\n", "203 OK RECEIVING SETTINGS"},    {"AUDIO\n", "207 OK RECEIVING AUDIO SETTINGS"},
                 {"LOGLEVEL\n", "207 OK RECEIVING LOGLEVEL SETTINGS"}};
    for (const auto &c : cases) {
        const auto got = read_all(c.command, 100);
        ASSERT_EQ(got.size(), 1u) << c.command;
        EXPECT_EQ(got[0].kind, request_kind::block_opened);
        EXPECT_STREQ(got[0].acknowledgement, c.acknowledgement);
    }
}

TEST(ProtocolReader, MalformedAndUnknownLines)
{
    const struct {
        const char *input;
        request_kind kind;
        bool malformed;
    } cases[] = {
        {"speak\n", request_kind::unknown, false},     {"SPEAK \n", request_kind::unknown, false},
        {"\n", request_kind::unknown, false},          {"STOP\r\n", request_kind::stop, false},
        {"DEBUGX\n", request_kind::unknown, false},    {"DEBUG\n", request_kind::debug, false},
        {"SET\nrate\n.\n", request_kind::set, true},   {"SET\n=5\n.\n", request_kind::set, true},
        {"SET\nrate=\n.\n", request_kind::set, true},  {"SET\nrate=5\n.\n", request_kind::set, false},
        {"AUDIO\n\n.\n", request_kind::audio, true},
    };
    for (const auto &c : cases) {
        const auto got = read_all(c.input, 100);
        ASSERT_FALSE(got.empty()) << c.input;
        EXPECT_EQ(got.back().kind, c.kind) << c.input;
        EXPECT_EQ(got.back().malformed, c.malformed) << c.input;
    }
}

TEST(ProtocolReader, LimitsHold)
{
    reader_limits limits;
    limits.longest_message = 1000;
    limits.longest_line = 16;
    limits.most_parameters = 2;
    // A message past its limit is read to its end and marked.
    auto got = read_all("SPEAK\n" + std::string(5000, 'a') + "\n.\nSTOP\n", 333, limits);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_TRUE(got[1].too_long);
    EXPECT_TRUE(got[1].text.empty());
    EXPECT_EQ(got[2].kind, request_kind::stop);
    // A command line past its limit is one unknown request, whatever follows on it.
    got = read_all(std::string(100, 'S') + "STOP\nSTOP\n", 7, limits);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, request_kind::unknown);
    EXPECT_EQ(got[0].text.size(), 16u);
    EXPECT_EQ(got[1].kind, request_kind::stop);
    got = read_all("SET\na=1\nb=2\nc=3\n.\n", 100, limits);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_TRUE(got[1].too_long);
    EXPECT_EQ(got[1].parameters.size(), 2u);
}

TEST(ProtocolReader, ALongMessageLineIsKeptWhole)
{
    const std::string line(300000, 'x');
    for (std::size_t step : {1000u, 65536u, 400000u}) {
        const auto got = read_all("SPEAK\n." + line + "\n.\n", step);
        ASSERT_EQ(got.size(), 2u);
        EXPECT_EQ(got[1].text, line) << step; // the stuffed dot is gone
    }
}

TEST(ProtocolReader, AnUnfinishedBlockIsSeen)
{
    protocol_reader reader;
    const std::string input = "SPEAK\nhalf";
    reader.feed(input.data(), input.size());
    module_request request;
    EXPECT_TRUE(reader.next(request));
    EXPECT_FALSE(reader.next(request));
    EXPECT_TRUE(reader.inside_block());
}

TEST(ModuleSettings, ValuesAreCheckedAndMapped)
{
    using orvena_speechd::apply_setting;
    using orvena_speechd::setting_result;
    orvena_speechd::module_settings s;
    const struct {
        const char *name;
        const char *value;
        setting_result result;
    } cases[] = {
        {"rate", "100", setting_result::applied},       {"rate", "101", setting_result::bad_value},
        {"rate", "-100", setting_result::applied},      {"rate", "", setting_result::bad_value},
        {"rate", "5x", setting_result::bad_value},      {"rate", "99999999999", setting_result::bad_value},
        {"pitch", "-35", setting_result::applied},      {"volume", "0", setting_result::applied},
        {"punctuation_mode", "most", setting_result::applied},
        {"punctuation_mode", "MOST", setting_result::bad_value},
        {"spelling_mode", "on", setting_result::applied}, {"cap_let_recogn", "icon", setting_result::applied},
        {"voice", "child_female", setting_result::applied}, {"voice", "robot", setting_result::bad_value},
        {"language", "NULL", setting_result::applied},    {"colour", "red", setting_result::unknown_name},
    };
    for (const auto &c : cases)
        EXPECT_EQ(apply_setting(s, c.name, c.value), c.result) << c.name << "=" << c.value;
    EXPECT_EQ(s.rate, -100);
    EXPECT_TRUE(s.spelling);
    const orvena_settings engine = orvena_speechd::engine_settings_for(s);
    EXPECT_EQ(engine.rate, 0);
    EXPECT_EQ(engine.tempo, 500);
    EXPECT_EQ(engine.pitch, -4);
    EXPECT_EQ(engine.volume, 50);
}

TEST(ModuleSettings, RateRunsOverTheWholeTempoWithoutJumps)
{
    using orvena_speechd::engine_tempo_for;
    // Equal steps are equal ratios: half of 100 is the square root of six.
    const int tempos[][2] = {{-100, 500}, {-50, 707}, {-1, 993}, {0, 1000}, {1, 1018}, {50, 2449}, {100, 6000}};
    for (const auto &t : tempos)
        EXPECT_EQ(engine_tempo_for(t[0]), t[1]) << "rate " << t[0];
    // Every step is faster than the one below, by under 2 per cent.
    for (int rate = -99; rate <= 100; ++rate) {
        const int below = engine_tempo_for(rate - 1);
        const int here = engine_tempo_for(rate);
        EXPECT_GT(here, below) << "rate " << rate;
        EXPECT_LE(here * 100, below * 102) << "rate " << rate;
    }
}

TEST(AudioBlock, EscapesLineFeedsAndEscapesAndComesBack)
{
    const int16_t samples[] = {0x0A0A, 0x7D7D, 0x5D2A, 0x0000, -1, 0x7E0A};
    std::string block;
    orvena_speechd::append_audio_block(block, samples, 6, 14000);
    const std::string head = "705-bits=16\n705-num_channels=1\n705-sample_rate=14000\n705-num_samples=6\n"
                             "705-big_endian=0\n705-AUDIO";
    ASSERT_EQ(block.compare(0, head.size(), head), 0);
    const std::size_t data = head.size() + 1;
    const std::string tail = "\n705 AUDIO\n";
    ASSERT_EQ(block.compare(block.size() - tail.size(), tail.size(), tail), 0);
    const std::string escaped = block.substr(data, block.size() - tail.size() - data);
    EXPECT_EQ(escaped.find('\n'), std::string::npos);
    std::string bytes;
    ASSERT_TRUE(orvena_speechd::unescape_audio(escaped, bytes));
    EXPECT_EQ(bytes, std::string(reinterpret_cast<const char *>(samples), sizeof samples));
}

TEST(MessageText, DocumentsForEachKindOfMessage)
{
    using orvena_speechd::document_for;
    using orvena_speechd::message_kind;
    const struct {
        message_kind kind;
        const char *message;
        bool spelling;
        const char *document;
    } cases[] = {
        {message_kind::text, "<speak>kot</speak>", false, "<speak>kot</speak>"},
        {message_kind::text, "<speak>kot</speak>", true,
         "<speak><say-as interpret-as=\"characters\">kot</say-as></speak>"},
        {message_kind::character, "<", false, "<speak><say-as interpret-as=\"characters\">&lt;</say-as></speak>"},
        {message_kind::character, "space", false, "<speak><say-as interpret-as=\"characters\"> </say-as></speak>"},
        {message_kind::key, "space", false, "<speak>spacja</speak>"},
        {message_kind::key, "shift_ż", false,
         "<speak>szift <say-as interpret-as=\"characters\">ż</say-as></speak>"},
        {message_kind::key, "F12", false, "<speak>F12</speak>"},
        {message_kind::sound_icon, "new_message&", false, "<speak>new message&amp;</speak>"},
        // Control characters are blanks in every kind of message.
        {message_kind::text, "<speak>kot\x07</speak>", true,
         "<speak><say-as interpret-as=\"characters\">kot </say-as></speak>"},
        {message_kind::character, "\x1b", false, "<speak><say-as interpret-as=\"characters\"> </say-as></speak>"},
        {message_kind::key, "shift_\x07", false,
         "<speak>szift <say-as interpret-as=\"characters\"> </say-as></speak>"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(document_for(c.kind, c.message, c.spelling), c.document) << c.message;
}

TEST(MessageText, ControlCharactersAreBlanksWrittenOrReferenced)
{
    using orvena_speechd::with_controls_as_blanks;
    const struct {
        std::string document;
        std::string read;
    } cases[] = {
        {"Ala\x07ma\x1b kota\x0c.", "Ala ma  kota ."},
        {"\x1b[1mZażółć\x1b[0m gęślą", " [1mZażółć [0m gęślą"},
        {std::string("a\0b\x01\x1f", 5), "a b  "},
        {"<speak><mark name=\"a\x0c\"/>x\x08</speak>", "<speak><mark name=\"a \"/>x </speak>"},
        {"&#7;&#x1b;&#x1B;&#0;&#31;&#00000000000000000000007;|", "      |"},
        {"<prosody rate=\"&#x7;\">a</prosody>", "<prosody rate=\" \">a</prosody>"},
        // What is no control stays as written, and so does what is no reference.
        {"\t\n\r&#9;&#10;&#13;&#32;&#127;&#x7f;&#65;\x7f", "\t\n\r&#9;&#10;&#13;&#32;&#127;&#x7f;&#65;\x7f"},
        {"&#X7; &#7 &#; &#x; &#7a; &#99999999999999999999; &amp;#7;", "&#X7; &#7 &#; &#x; &#7a; &#99999999999999999999; &amp;#7;"},
        {"&#", "&#"},
        {"&#x1", "&#x1"},
        // A CDATA section, a comment or a processing instruction keeps its
        // references, and what looks like the start of another inside it; its
        // control bytes are blanks.
        {"<![CDATA[&#7;\x07]]>&#7;", "<![CDATA[&#7; ]]> "},
        {"<!-- &#7; -->&#7;<!---->&#7;<!--->&#7;-->", "<!-- &#7; --> <!----> <!--->&#7;-->"},
        {"<?x &#7;\x1b?>&#7;<?\?>&#7;<?>&#7;?>", "<?x &#7; ?> <?\?> <?>&#7;?>"},
        {"<?x <!-- ?>&#7;<?x <![CDATA[ ?>&#7;", "<?x <!-- ?> <?x <![CDATA[ ?> "},
        {"<![CDATA[&#7;", "<![CDATA[&#7;"},
        {"<!--&#7;", "<!--&#7;"},
        {"<?&#7;", "<?&#7;"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(with_controls_as_blanks(c.document), c.read) << c.document;
        EXPECT_EQ(with_controls_as_blanks(c.read), c.read) << c.read;
    }
}

TEST(ModuleConfig, KnownOptionsAreReadAndOthersPassedOver)
{
    const auto config = orvena_speechd::parse_module_config(
        "# comment\nGenericExecuteSynth \"x\"\nOrvenaVoiceDirectory \"/v o/\\\"q\"\n"
        "OrvenaPlayer aplay -q # the player\nOrvenaAudioCopyDirectory\n");
    EXPECT_EQ(config.voice_directory, "/v o/\"q");
    EXPECT_EQ(config.player, "aplay -q");
    EXPECT_EQ(config.audio_copy_directory, "");
}

} // namespace
