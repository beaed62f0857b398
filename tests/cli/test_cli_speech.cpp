// What the command speaks, compared with the library spoken phrase by
// phrase: the texts are built from segments that each begin where the
// engine's previous phrase ended, so the expected audio is the
// concatenation of one request per segment.
#include <cstdint>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iconv.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>
#include <sys/stat.h>

#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_test;

namespace {

// Runs the command on Polish test texts and checks the WAV, phoneme and word timing output it
// gives. A list of segments goes two ways: joined() turns it into the UTF-8 text handed to the
// command, while speak_segments() converts it to Windows-1250 and speaks it through the library
// inside the test itself. speak() leaves its results in library globals such as sygnal_wyj and
// indeksy, so they are copied out after each request, before the next one. The command's WAV files
// come back through parse_wav() and are compared sample for sample with that copy.
std::string to_cp1250(const std::string &utf8)
{
    iconv_t cd = iconv_open("CP1250", "UTF-8");
    // A Windows-1250 character takes one byte and a UTF-8 character at least one, so the input's
    // length is room enough for the output.
    std::string out(utf8.size() + 1, '\0');
    char *in_ptr = const_cast<char *>(utf8.data());
    char *out_ptr = out.data();
    std::size_t in_left = utf8.size(), out_left = out.size();
    const std::size_t converted = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    // iconv reports a failed conversion as -1 cast to size_t. The descriptor is already closed
    // here, so the throw does not leak it.
    if (converted == static_cast<std::size_t>(-1))
        throw std::runtime_error("not convertible: " + utf8);
    // out_left counts the bytes iconv did not fill; cutting them off removes the padding zeros.
    out.resize(out.size() - out_left);
    return out;
}

struct wav_file {
    std::vector<int16_t> samples;
};

// Checks the header of a 16-bit mono 14000 Hz WAV file against its length.
wav_file parse_wav(const std::string &bytes)
{
    std::string form;
    const std::string data = wav_sample_bytes(bytes, form);
    // A file whose header carries the stream's unknown sizes, or an RF64 one, fails here even when
    // its samples are right.
    EXPECT_EQ("riff", form);
    wav_file wav;
    // Samples are little-endian: the bytes 34 12 (hex) become 0x1234. The casts to unsigned char
    // keep a byte of 0x80 or more from being sign-extended and spoiling the other half.
    for (std::size_t at = 0; at + 1 < data.size(); at += 2)
        wav.samples.push_back(static_cast<int16_t>(static_cast<uint16_t>(
            static_cast<unsigned char>(data[at]) | static_cast<unsigned char>(data[at + 1]) << 8)));
    return wav;
}

// start and end are sample positions in the audio of the whole text, not of the word's own phrase.
struct expected_word {
    std::string text;
    uint64_t start, end;
};

struct expectation {
    std::vector<int16_t> samples;
    // One line for each segment that has words, in the order spoken.
    std::vector<std::string> phoneme_lines;  // as codes
    std::vector<expected_word> words;
};

// A segment is spoken by one request from its first byte; `words` are the
// words of its phrase as the text shows them.
struct segment {
    std::string text;  // UTF-8
    // Empty for a segment of bare punctuation, which adds its bytes to the text but gets no
    // request. A number must be the only word of its segment, since speak_segments() recognises it
    // by that.
    std::vector<std::string> words;
};

// Builds the full text first and remembers where each segment begins, then makes one request per
// segment that has words. The settings apply to every request alike.
expectation speak_segments(const std::vector<segment> &segments, int rate = 0, int pitch = 0, int volume = 100)
{
    std::string text;
    std::vector<std::size_t> offsets;
    for (const segment &s : segments) {
        offsets.push_back(text.size());
        text += to_cp1250(s.text);
    }
    expectation e;
    for (std::size_t k = 0; k < segments.size(); ++k) {
        if (segments[k].words.empty())
            continue;
        // The string passed runs from the segment to the end of the whole text, not just to the
        // segment's end, so the engine has to find the end of the phrase itself, with the same
        // text following as the command sees.
        EXPECT_EQ(0, speak(text.c_str() + offsets[k], rate, pitch, volume)) << segments[k].text;
        // Samples gathered so far, taken before this phrase is added; it shifts the phrase's word
        // positions into the whole audio.
        const uint64_t base = e.samples.size();
        // The first 22 entries of the buffer are not speech and are left out. The positions in
        // indeksy count them, which is why 22 is taken off again below.
        e.samples.insert(e.samples.end(), sygnal_wyj + 22, sygnal_wyj + wielkosc_sygn);
        std::string line;
        // The bound is inclusive: orvena_phoneme_count() is the index of the last code, not the
        // number of codes. Codes 42 and 43 are written as the characters * and +, the others as
        // decimal numbers.
        for (int i = 0; i <= orvena_phoneme_count(); ++i) {
            const unsigned char code = orvena_phoneme_string()[i];
            line += (i ? " " : "") + (code == 42 ? std::string("*") : code == 43 ? std::string("+")
                                                                                 : std::to_string(code));
        }
        e.phoneme_lines.push_back(line);
        const std::vector<std::string> &words = segments[k].words;
        // A number such as 1234 is one word in the text but may be several to the engine, so its
        // count is not compared with liczba_slow.
        const bool number = words.size() == 1 && std::strchr("-+0123456789", words[0][0]) != nullptr;
        if (!number)
            EXPECT_EQ(words.size(), liczba_slow) << segments[k].text;
        for (std::size_t w = 0; w < words.size(); ++w) {
            // A word ends where the next entry of indeksy begins. With three words, the last one
            // ends at entry 3, one past the last word's start. A number spans from entry 0 to
            // entry liczba_slow, covering however many words the engine made of it.
            const uint32_t end_entry = number ? liczba_slow : static_cast<uint32_t>(w + 1);
            e.words.push_back({words[w], base + indeksy[w] - 22, base + indeksy[end_entry] - 22});
        }
    }
    return e;
}

std::string joined(const std::vector<segment> &segments)
{
    std::string text;
    for (const segment &s : segments)
        text += s.text;
    return text;
}

// Punctuation that ends a phrase stands at the start of the next segment, and each number is a
// segment of its own because the engine's phrases break around it. Moving a blank or a mark across
// a border changes where a request starts and so may change the expected result. The last entry
// has no words; the long text test relies on that when it drops it.
const std::vector<segment> &sentences()
{
    static const std::vector<segment> list = {
        {"Ala ma kota", {"Ala", "ma", "kota"}},
        {". Zażółć gęślą jaźń", {"Zażółć", "gęślą", "jaźń"}},
        {"! Ala ma ", {"Ala", "ma"}},
        {"5", {"5"}},
        {" kotów", {"kotów"}},
        {", a Ola ", {"a", "Ola"}},
        {"1234", {"1234"}},
        {" psy", {"psy"}},
        {"? Żółw i ÓSMY", {"Żółw", "i", "ÓSMY"}},
        {"... Cena: ", {"Cena"}},
        {"-17", {"-17"}},
        {" złotych", {"złotych"}},
        {". ", {}},
    };
    return list;
}

// The command against speak() phrase by phrase: those comparisons ask for
// the one-phrase contour (--melody=design).
class CommandSpeech : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, as speak_segments() needs the voice in the
    // test's own process.
    static void SetUpTestSuite() { install_fixture_voice(); }
    // GoogleTest builds a new fixture object for each test, so every test gets its own directory
    // and names like x.wav can be reused.
    std::string dir = make_temp_dir();
};

std::vector<int16_t> wav_samples_of_file(const std::string &path)
{
    return parse_wav(read_file(path)).samples;
}

TEST_F(CommandSpeech, ArgumentsFileAndStandardInputGiveTheSameSpeechAsThePhrasesOneByOne)
{
    const std::vector<segment> &segments = sentences();
    const std::string text = joined(segments);
    const expectation expected = speak_segments(segments);
    // Without this, two empty results would compare equal and the test would prove nothing.
    ASSERT_FALSE(expected.samples.empty());

    const command_result from_arguments = run_orvena({"--literal", "--melody=design", "-o", dir + "/a.wav", text});
    ASSERT_EQ(0, from_arguments.status) << from_arguments.err;
    EXPECT_TRUE(from_arguments.err.empty()) << from_arguments.err;
    EXPECT_EQ(expected.samples, wav_samples_of_file(dir + "/a.wav"));

    write_file(dir + "/text.txt", text);
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-f", dir + "/text.txt", "-o", dir + "/f.wav"}).status);
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-o", dir + "/s.wav"}, text).status);
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-f", "-", "-o", dir + "/s2.wav"}, text).status);
    write_file(dir + "/text1250.txt", to_cp1250(text));
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "--input-encoding", "cp1250", "-f", dir + "/text1250.txt", "-o", dir + "/c.wav"}).status);
    // a.wav has just been checked against the library, so the other ways of input need only match
    // it byte for byte, header included.
    const std::string reference = read_file(dir + "/a.wav");
    for (const char *name : {"f.wav", "s.wav", "s2.wav", "c.wav"})
        EXPECT_EQ(reference, read_file(dir + "/" + name)) << name;

    // Without -o and with standard output not a terminal: the WAV goes
    // there, a stream on a pipe.
    const command_result piped = run_orvena({"--literal", "--melody=design"}, text);
    EXPECT_EQ(0, piped.status);
    std::string form;
    // Only the sample bytes are compared, since the header on a pipe has unknown sizes and differs
    // from the file's.
    EXPECT_EQ(wav_sample_bytes(reference), wav_sample_bytes(piped.out, form));
    EXPECT_EQ("stream", form);
    // Bare samples are the WAV file without its header.
    const command_result raw = run_orvena({"--literal", "--melody=design", "--raw", "-o", "-", text});
    EXPECT_EQ(wav_sample_bytes(reference), raw.out);
}

TEST_F(CommandSpeech, SettingsReachEveryPhrase)
{
    const std::vector<segment> &segments = sentences();
    const expectation expected = speak_segments(segments, 7, -4, 60);
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-r", "7", "--pitch=-4", "--volume", "60", "-o", dir + "/x.wav", joined(segments)}).status);
    EXPECT_EQ(expected.samples, wav_samples_of_file(dir + "/x.wav"));
    // Shows that the settings change the sound at all; otherwise a command that ignored them could
    // pass.
    EXPECT_NE(speak_segments(segments).samples, expected.samples);
}

// Several minutes of speech: one WAV whose sizes are right and whose audio
// is every phrase in order, and word timings that point into it.
TEST_F(CommandSpeech, ALongTextBecomesOneWavWithWordTimingsIntoIt)
{
    std::vector<segment> segments;
    for (int i = 0; i < 400; ++i) {
        // The closing ". " is left out and a bare "." put in its place, giving 13 segments a
        // round, of which 12 are spoken and hold 20 words together.
        segments.insert(segments.end(), sentences().begin(), sentences().end() - 1);
        // The next sentence's phrase starts at the blank behind the full stop.
        segments.push_back({".", {}});
    }
    // Moves the blank to the front of the following segment: "." and "Ala ma kota" become "." and
    // " Ala ma kota". Starting at 1 keeps k - 1 in range.
    for (std::size_t k = 1; k < segments.size(); ++k)
        if (segments[k - 1].text == ".")
            segments[k].text = " " + segments[k].text;
    const expectation expected = speak_segments(segments);
    ASSERT_GT(expected.samples.size(), 3u * 60 * 14000) << "the text should give minutes of speech";

    write_file(dir + "/long.txt", joined(segments));
    const command_result r = run_orvena({"--literal", "--melody=design", "-f", dir + "/long.txt", "-o", dir + "/long.wav", "--words",
                                         dir + "/long.json", "--phonemes=codes"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(expected.samples, wav_samples_of_file(dir + "/long.wav"));

    std::vector<std::string> lines;
    for (std::size_t at = 0; at < r.out.size();) {
        const std::size_t end = r.out.find('\n', at);
        lines.push_back(r.out.substr(at, end - at));
        at = end + 1;
    }
    // One line per phrase, so 400 rounds give 4800 lines.
    EXPECT_EQ(expected.phoneme_lines, lines);

    const std::string json = read_file(dir + "/long.json");
    // Groups 1 to 6 are word, offset, start, end and the two times in seconds. The raw strings
    // need the delimiter "re" because the pattern itself contains a parenthesis followed by a
    // quote, which would end a plain one.
    const std::regex entry(R"re(\{"word": "([^"]*)", "offset": (\d+), "start": (\d+), "end": (\d+), )re"
                           R"re("start_seconds": ([0-9.]+), "end_seconds": ([0-9.]+)\})re");
    const std::string text = joined(segments);
    std::vector<expected_word> words;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::smatch &m = *it;
        words.push_back({m[1], std::stoull(m[3]), std::stoull(m[4])});
        // The offset is where the word stands in the original UTF-8 text.
        EXPECT_EQ(words.back().text, text.substr(std::stoull(m[2]), words.back().text.size()));
        // Seconds are written with three decimals, so rounding may shift them by up to 0.0005:
        // sample 3426 is at 0.2447 and is written 0.245.
        EXPECT_NEAR(std::stod(m[5]), static_cast<double>(words.back().start) / 14000, 0.0006);
        EXPECT_NEAR(std::stod(m[6]), static_cast<double>(words.back().end) / 14000, 0.0006);
    }
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(expected.words.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(expected.words[i].text, words[i].text) << i;
        EXPECT_EQ(expected.words[i].start, words[i].start) << words[i].text << " " << i;
        EXPECT_EQ(expected.words[i].end, words[i].end) << words[i].text << " " << i;
        EXPECT_LE(words[i].start, words[i].end);
        EXPECT_LE(words[i].end, expected.samples.size());
    }
}

TEST_F(CommandSpeech, WebVttCarriesTheSameWords)
{
    const std::vector<segment> &segments = sentences();
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-o", dir + "/x.wav", "--words", dir + "/x.vtt", joined(segments)}).status);
    const std::string vtt = read_file(dir + "/x.vtt");
    // Position 0 means the file begins with this text, and that the first word starts at time
    // zero.
    EXPECT_EQ(0u, vtt.find("WEBVTT\n\n1\n00:00:00.000 --> "));
    // Groups 1 to 4 are the start time, 5 to 8 the end time and 9 the word. The cue's number, on
    // the line before, is not matched.
    const std::regex cue(R"re((\d\d):(\d\d):(\d\d)\.(\d\d\d) --> (\d\d):(\d\d):(\d\d)\.(\d\d\d)\n([^\n]*)\n)re");
    const expectation expected = speak_segments(segments);
    std::size_t i = 0;
    for (auto it = std::sregex_iterator(vtt.begin(), vtt.end(), cue); it != std::sregex_iterator(); ++it, ++i) {
        ASSERT_LT(i, expected.words.size());
        const std::smatch &m = *it;
        EXPECT_EQ(expected.words[i].text, m[9]);
        const long start_ms = std::stol(m[1]) * 3600000 + std::stol(m[2]) * 60000 + std::stol(m[3]) * 1000 + std::stol(m[4]);
        // At 14000 Hz a millisecond is 14 samples. Sample 3426 is at 244.71 ms and is shown as
        // 245, so rounding to whole milliseconds stays within the 0.51 allowed.
        EXPECT_NEAR(static_cast<double>(expected.words[i].start) / 14, static_cast<double>(start_ms), 0.51);
    }
    // Catches cues missing at the end, which the checks inside the loop would not notice.
    EXPECT_EQ(expected.words.size(), i);
}

TEST_F(CommandSpeech, PhonemesAreThePhrasesStringsOnePerLine)
{
    const command_result codes = run_orvena({"--literal", "--phonemes=codes", "Kot.W domu"});
    ASSERT_EQ(0, codes.status) << codes.err;
    // The output must be exactly these lines: without -o, asking for phonemes puts no WAV on
    // standard output. The full stop splits the text into two phrases even with no blank behind
    // it.
    EXPECT_EQ("+ 39 22 5 39 21 * + * *\n+ * 16 + 40 10 5 36 7 + * *\n", codes.out);

    const command_result labels = run_orvena({"--literal", "--phonemes", "Kot."});
    ASSERT_EQ(0, labels.status);
    // The same phrase as the first line above, with labels for codes: 39 is ~p, 22 is k, 5 is o
    // and 21 is t.
    EXPECT_EQ("+ ~p k o ~p t * + * *\n", labels.out);

    // Beside a WAV file when -o is given.
    const command_result both = run_orvena({"--literal", "--phonemes=codes", "-o", dir + "/k.wav", "Kot."});
    EXPECT_EQ("+ 39 22 5 39 21 * + * *\n", both.out);
    EXPECT_FALSE(wav_samples_of_file(dir + "/k.wav").empty());
}

// Runs of letters too long for one request are spoken in pieces, not
// dropped: every word shows up in the timings, in order.
TEST_F(CommandSpeech, LongRunsOfLettersAreCutNotDropped)
{
    std::string text;
    std::vector<std::string> expected;
    const char *const vocabulary[] = {"ala", "ma", "kota", "i", "psa", "żółwia", "oraz", "chomika"};
    for (int i = 0; i < 700; ++i) {
        expected.push_back(vocabulary[i % 8]);
        text += (i ? " " : "") + expected.back();
    }
    std::string giant;
    // 90 times four letters make one word of 360 letters with no place to break it.
    for (int i = 0; i < 90; ++i)
        giant += "kotu";
    text += " " + giant + " koniec";
    expected.push_back(giant);
    expected.push_back("koniec");

    const command_result r = run_orvena({"--literal", "-o", dir + "/x.wav", "--words", dir + "/x.json"}, text);
    ASSERT_EQ(0, r.status);
    EXPECT_TRUE(r.err.empty()) << r.err;
    const std::string json = read_file(dir + "/x.json");
    const std::regex word(R"re("word": "([^"]*)")re");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), word); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    // The giant word is spoken in pieces, each of which is a word of its own.
    std::string rejoined;
    std::size_t i = 0;
    for (; i < 700 && i < found.size(); ++i)
        EXPECT_EQ(expected[i], found[i]) << i;
    // "koniec" cannot be a piece of the giant word, which has only the letters of "kotu", so it
    // marks where the pieces stop.
    while (i < found.size() && found[i] != "koniec")
        rejoined += found[i++];
    EXPECT_EQ(giant, rejoined);
    ASSERT_LT(i, found.size());
    // "koniec" is the last word found, so nothing was spoken twice or added behind it.
    EXPECT_EQ(i + 1, found.size());
}

TEST_F(CommandSpeech, CharactersOutsideTheCodePageEndAPhraseLikePunctuation)
{
    // The byte 0x1A stands in the expected text where the command is given U+2603, which
    // Windows-1250 lacks.
    const std::vector<segment> segments = {{"Ala ma kota", {"Ala", "ma", "kota"}}, {"\x1A", {}}, {" i psa", {"i", "psa"}}};
    const expectation expected = speak_segments(segments);
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-o", dir + "/x.wav", "--words", dir + "/x.json", "Ala ma kota\xE2\x98\x83 i psa"}).status);
    EXPECT_EQ(expected.samples, wav_samples_of_file(dir + "/x.wav"));
    // The offset counts bytes of the original UTF-8: 11 for "Ala ma kota", 3 for the replaced
    // character and 3 for " i " make 17. Counted in the converted text it would be 15.
    EXPECT_NE(std::string::npos, read_file(dir + "/x.json").find("\"word\": \"psa\", \"offset\": 17,"));
}

TEST_F(CommandSpeech, OnATerminalItPlaysThroughTheFirstPlayerOnThePath)
{
    const std::string bin = make_temp_dir();
    for (const char *player : {"paplay", "aplay"}) {
        const std::string script = bin + "/" + player;
        // Each fake player copies the file it is given to a WAV named after itself, which shows
        // who was called and with what. cp needs its full path because PATH will hold only the
        // directory of these scripts.
        write_file(script, std::string("#!/bin/sh\nexec /bin/cp \"$1\" \"") + dir + "/" + player + ".wav\"\n");
        chmod(script.c_str(), 0755);
    }
    const command_result r = run_orvena_on_terminal({"--literal", "Ala ma kota."}, {"PATH=" + bin});
    EXPECT_EQ(0, r.status) << r.out;
    ASSERT_EQ(0, run_orvena({"--literal", "-o", dir + "/reference.wav", "Ala ma kota."}).status);
    EXPECT_EQ(read_file(dir + "/reference.wav"), read_file(dir + "/paplay.wav"));
    // Both players can be found, but only paplay may run.
    EXPECT_FALSE(file_exists(dir + "/aplay.wav"));
}

// The melody is on unless the design's contour is asked for, in either
// spelling; the two differ in sound, not in length by much.
TEST_F(CommandSpeech, SpeaksWithTheMelodyUnlessAskedForTheDesignsContour)
{
    const std::string text = "Czy pójdziesz ze mną do kina? Nie, jutro pracuję.";
    const struct {
        std::vector<std::string> options;
        bool melody;
    } cases[] = {
        {{}, true}, {{"--melody=phrase"}, true}, {{"--melody=design"}, false}, {{"--no-melody"}, false},
    };
    std::vector<int16_t> with, without;
    for (const auto &c : cases) {
        std::vector<std::string> arguments = c.options;
        for (const std::string &a : {std::string("-o"), dir + "/m.wav", text})
            arguments.push_back(a);
        ASSERT_EQ(0, run_orvena(arguments).status) << (c.options.empty() ? "" : c.options[0]);
        // The first run of each kind stores its samples and the second is compared with them, so
        // the default must equal --melody=phrase, and --melody=design must equal --no-melody.
        std::vector<int16_t> &same = c.melody ? with : without;
        const std::vector<int16_t> samples = wav_samples_of_file(dir + "/m.wav");
        if (same.empty())
            same = samples;
        EXPECT_EQ(same, samples) << (c.options.empty() ? "" : c.options[0]);
    }
    EXPECT_NE(with, without);
    EXPECT_NEAR(static_cast<double>(with.size()), static_cast<double>(without.size()), 0.15 * without.size());
}

TEST_F(CommandSpeech, AnExistingTargetIsReplacedWhole)
{
    // A million bytes would be over 35 seconds of audio, far more than "Ala." needs, so any old
    // bytes left behind the new ones would show.
    write_file(dir + "/x.wav", std::string(1000000, 'z'));
    ASSERT_EQ(0, run_orvena({"--literal", "--melody=design", "-o", dir + "/x.wav", "Ala."}).status);
    EXPECT_EQ(speak_segments({{"Ala.", {"Ala"}}}).samples, wav_samples_of_file(dir + "/x.wav"));
    // The target is the only entry, so no temporary file stays beside it.
    EXPECT_EQ(std::vector<std::string>{"x.wav"}, directory_entries(dir));
}

} // namespace
