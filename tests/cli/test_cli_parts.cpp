// The command's parts on their own: the window of recent input, Windows-1250
// words, the timings file format, the WAV writer and text shown on a
// terminal.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include "cli/cp1250_text.h"
#include "cli/input_window.h"
#include "cli/message_text.h"
#include "cli/wav_writer.h"
#include "cli/word_timings.h"

using namespace orvena_cli;

namespace {

// Checks the command's building blocks directly, without starting the command. Each is held
// against something independent of it: the input window against a plain string of all input, the
// Windows-1250 table against iconv, and the timings and WAV output against bytes written out in
// full. The sample spool is tried both ways, writing into a file that already has content and
// collecting audio to be written out at the end.
TEST(InputWindow, HoldsExactlyTheLastBytesOfTheInputAcrossTheRing)
{
    constexpr std::size_t capacity = 1000;
    input_window window(capacity);
    std::string all;
    // A fixed seed gives the same parts and probes on every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2000; ++round) {
        // Parts run from 0 to 1499 bytes, so some are empty and some are longer than the whole
        // window.
        std::string part(random() % 1500, '\0');
        for (char &c : part)
            c = static_cast<char>('a' + random() % 26);
        window.append(part.data(), part.size());
        all += part;
        ASSERT_EQ(all.size(), window.end());
        // With 2300 bytes appended and a capacity of 1000, the oldest byte still held is number
        // 1300.
        const std::size_t first_held = all.size() > capacity ? all.size() - capacity : 0;
        for (int probe = 0; probe < 5; ++probe) {
            // The offset may equal the size, which probes the very end of the input; the + 1 also
            // avoids a division by zero while nothing has been appended.
            const std::size_t offset = random() % (all.size() + 1);
            const std::size_t length = random() % 300;
            const bool inside = offset >= first_held && offset + length <= all.size();
            ASSERT_EQ(inside, window.holds(offset, length)) << offset << "+" << length;
            // A range that is only partly held gives an empty string, not the part that is there.
            ASSERT_EQ(inside ? all.substr(offset, length) : std::string(), window.bytes_at(offset, length));
        }
    }
}

std::string iconv_cp1250_to_utf8(unsigned char b)
{
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    char in[1] = {static_cast<char>(b)};
    char out[8];
    char *in_ptr = in, *out_ptr = out;
    std::size_t in_left = 1, out_left = sizeof out;
    const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    // An empty result means the byte has no character. Byte 0 is not mistaken for that, because
    // the string is built with its length and holds one zero byte.
    return result == static_cast<std::size_t>(-1) ? std::string() : std::string(out, sizeof out - out_left);
}

TEST(Cp1250Text, EveryByteAgreesWithTheSystemConverter)
{
    int undefined = 0;
    // The counter is an int because an unsigned char would wrap to 0 after 255 and never end the
    // loop.
    for (int b = 0; b < 256; ++b) {
        const std::string expected = iconv_cp1250_to_utf8(static_cast<unsigned char>(b));
        const std::string got = cp1250_to_utf8(std::string(1, static_cast<char>(b)));
        if (expected.empty()) {
            ++undefined;
            EXPECT_EQ("\xEF\xBF\xBD", got) << b;
        } else {
            EXPECT_EQ(expected, got) << b;
        }
    }
    // Guards the comparison itself: if iconv failed for every byte, the loop would only compare
    // replacement characters.
    EXPECT_EQ(5, undefined);
    // "Zażółć gęślą jaźń" in Windows-1250.
    EXPECT_EQ("Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87 g\xC4\x99\xC5\x9Bl\xC4\x85 ja\xC5\xBA\xC5\x84",
              cp1250_to_utf8("Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"));
}

TEST(WordTimings, FilesKeepTheirFormatWordByWord)
{
    // The second word holds what the formats must escape. Its end is 3661 seconds and 7 samples,
    // 3661.0005 s, which has to round up to 3661.001; 3426 / 14000 = 0.2447 gives 0.245.
    const std::vector<word_timing> words = {{"Ala", 0, 0, 3426}, {"\"<&>\\\x01", 4, 3426, 14000 * 3661 + 7}};
    std::string json = timings_header(timing_format::json), vtt = timings_header(timing_format::webvtt);
    for (std::size_t i = 0; i < words.size(); ++i) {
        json += timing_entry(timing_format::json, i, words[i]);
        vtt += timing_entry(timing_format::webvtt, i, words[i]);
    }
    json += timings_footer(timing_format::json, words.size());
    vtt += timings_footer(timing_format::webvtt, words.size());
    EXPECT_EQ("{\n  \"sample_rate\": 14000,\n  \"words\": [\n"
              "    {\"word\": \"Ala\", \"offset\": 0, \"start\": 0, \"end\": 3426, \"start_seconds\": 0.000, "
              "\"end_seconds\": 0.245},\n"
              "    {\"word\": \"\\\"<&>\\\\\\u0001\", \"offset\": 4, \"start\": 3426, \"end\": 51254007, "
              "\"start_seconds\": 0.245, \"end_seconds\": 3661.001}\n  ]\n}\n",
              json);
    // WebVTT escapes only the angle brackets and the ampersand here; the quote, the backslash and
    // the control character pass through, unlike in JSON.
    EXPECT_EQ("WEBVTT\n\n1\n00:00:00.000 --> 00:00:00.245\nAla\n"
              "\n2\n00:00:00.245 --> 01:01:01.001\n\"&lt;&amp;&gt;\\\x01\n",
              vtt);
    // The footer is told the count because an empty list closes on the same line.
    EXPECT_EQ("{\n  \"sample_rate\": 14000,\n  \"words\": []\n}\n",
              timings_header(timing_format::json) + timings_footer(timing_format::json, 0));
    // The last extension decides, whatever stands before it.
    EXPECT_EQ(timing_format::json, timing_format_of("a.vtt.json"));
    EXPECT_EQ(timing_format::webvtt, timing_format_of("a.json.vtt"));
}

// The three forms of the header, byte by byte: the stream's "unknown"
// sizes; a RIFF file's, as long as the stream's; RF64 with its ds64 chunk.
TEST(WavHeader, StreamFileAndRf64)
{
    const std::string format("fmt \x10\0\0\0\x01\0\x01\0\xB0\x36\0\0\x60\x6D\0\0\x02\0\x10\0", 24);
    EXPECT_EQ(std::string("RIFF\xFF\xFF\xFF\xFFWAVE", 12) + format + std::string("data\xFF\xFF\xFF\xFF", 8),
              wav_header(wav_form::stream, 3));
    EXPECT_EQ(std::string("RIFF\x2A\0\0\0WAVE", 12) + format + std::string("data\x06\0\0\0", 8),
              wav_header(wav_form::riff, 3));
    // 2^31 + 3 samples: sizes beyond 32 bits in ds64, the 32-bit fields unknown.
    EXPECT_EQ(std::string("RF64\xFF\xFF\xFF\xFFWAVEds64\x1C\0\0\0", 20) +
                  std::string("\x4E\0\0\0\x01\0\0\0" "\x06\0\0\0\x01\0\0\0" "\x03\0\0\x80\0\0\0\0" "\0\0\0\0", 28) +
                  format + std::string("data\xFF\xFF\xFF\xFF", 8),
              wav_header(wav_form::rf64, (1ull << 31) + 3));
    EXPECT_EQ(riff_header_size, wav_header(wav_form::stream, 0).size());
    EXPECT_EQ(rf64_header_size, wav_header(wav_form::rf64, 0).size());
    // The largest RIFF file fills its size field.
    EXPECT_EQ(std::string("\xFE\xFF\xFF\xFF", 4),
              wav_header(wav_form::riff, (largest_riff_size - (riff_header_size - 8)) / 2).substr(4, 4));
}

std::string contents(std::FILE *file)
{
    std::fflush(file);
    std::rewind(file);
    std::string out;
    char buffer[256];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        out.append(buffer, got);
    return out;
}

// A WAV written in place behind other bytes (standard output already
// written to) gets its header where it began; a stream gets the samples
// behind the header at once. One sample past the RIFF limit makes an own
// file RF64, its samples moved along (in several blocks when there are
// more than 8 MiB of them), and leaves a given file with the header of
// unknown sizes.
TEST(WavHeader, WrittenWhereTheFileWasAndBeyondTheRiffLimit)
{
    struct written {
        wav_output output;
        uint64_t riff_limit;
        std::size_t samples;
        wav_form form;
    };
    const uint64_t three = riff_header_size - 8 + 6;  // the RIFF size of three samples
    const std::size_t many = 4500000;                  // 9 MB
    const std::vector<written> cases = {
        {wav_output::file, largest_riff_size, 3, wav_form::riff},
        {wav_output::file, three, 3, wav_form::riff},
        {wav_output::file, three - 1, 3, wav_form::stream},
        {wav_output::own_file, three, 3, wav_form::riff},
        {wav_output::own_file, three - 1, 3, wav_form::rf64},
        {wav_output::own_file, three, many, wav_form::rf64},
        {wav_output::stream, three - 1, 3, wav_form::stream},
    };
    for (const written &c : cases) {
        std::vector<int16_t> samples(c.samples);
        std::string bytes;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<int16_t>(static_cast<uint16_t>(i * 40503u));
            bytes += static_cast<char>(samples[i] & 0xFF);
            bytes += static_cast<char>(static_cast<uint16_t>(samples[i]) >> 8);
        }
        // A stream not yet used, standing behind "xyz", as standard output
        // would after an earlier command's output.
        std::FILE *scratch = std::tmpfile();
        ASSERT_NE(nullptr, scratch);
        const int descriptor = dup(fileno(scratch));
        std::fclose(scratch);
        ASSERT_EQ(3, write(descriptor, "xyz", 3));
        std::FILE *file = fdopen(descriptor, "w+b");
        ASSERT_NE(nullptr, file);
        sample_writer writer(c.riff_limit);
        ASSERT_TRUE(writer.open(file, true, c.output));
        ASSERT_TRUE(writer.append(samples.data(), 2));
        ASSERT_TRUE(writer.append(samples.data() + 2, samples.size() - 2));
        EXPECT_TRUE(writer.fits(1000));
        ASSERT_TRUE(writer.finish());
        const std::string name = std::to_string(static_cast<int>(c.output)) + " " + std::to_string(c.riff_limit) +
                                 " " + std::to_string(c.samples);
        EXPECT_TRUE("xyz" + wav_header(c.form, samples.size()) + bytes == contents(file)) << name;
        EXPECT_EQ(c.output == wav_output::file && c.form == wav_form::stream, writer.left_unsized()) << name;
        std::fclose(file);
    }
}

// Text from files shown on a terminal: letters of any script as they are,
// whatever a terminal would obey written out.
TEST(PrintableText, ControlCharactersAndStrayBytesAreWrittenOut)
{
    struct shown {
        std::string text, printable;
    };
    const std::vector<shown> cases = {
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
        {"\x1B[2J\x1B]0;title\x07", "\\x1B[2J\\x1B]0;title\\x07"},
        {"a\tb\nc\rd\x7F", "a\\x09b\\x0Ac\\x0Dd\\x7F"},
        {"\xC2\x9B" "31m", "\\xC2\\x9B31m"},          // U+009B, the eight-bit CSI
        {"\xC2\xA0\xC2\xA9", "\xC2\xA0\xC2\xA9"},     // U+00A0 and U+00A9 stay
        {"\x9B" "1m \xFF \xC5", "\\x9B1m \\xFF \\xC5"}, // not UTF-8
        {"\xE0\x80\xAF \xED\xA0\x80", "\\xE0\\x80\\xAF \\xED\\xA0\\x80"},  // overlong, surrogate
        {"\xF0\x9F\x90\x88 \xF4\x90\x80\x80", "\xF0\x9F\x90\x88 \\xF4\\x90\\x80\\x80"},
        {"back\\slash", "back\\\\slash"},
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const shown &c : cases)
        EXPECT_EQ(c.printable, printable(c.text)) << c.text;
}

} // namespace
