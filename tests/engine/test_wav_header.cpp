// The library's WAV headers as a front end sees them: each form's bytes at
// and around its limits, the header of speak()'s image, and small files
// behind each header read back by Python's wave module, sox and ffmpeg.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_text.h>

#include "shell_output.h"
#include "voice_fixture.h"
#include "windows1250.h"

namespace {

constexpr uint64_t most_riff = 2147483629;            // 36 + 2 * this fills 32 bits
constexpr uint64_t most_rf64 = 9223372036854775771u;  // 72 + 2 * this fills 64 bits

std::string header_of(int form, uint64_t samples)
{
    char out[ORVENA_RF64_HEADER_SIZE];
    return std::string(out, orvena_wav_header(form, samples, out, sizeof out));
}

uint64_t field(const std::string &bytes, std::size_t at, int width)
{
    uint64_t value = 0;
    for (int k = width - 1; k >= 0; --k)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(k)));
    return value;
}

const std::string format_chunk("fmt \x10\0\0\0\x01\0\x01\0\xB0\x36\0\0\x60\x6D\0\0\x02\0\x10\0", 24);

} // namespace

// Every header is the same format chunk between fixed tags; only the sizes
// and, for RF64, the ds64 chunk differ. unknown stands for 0xFFFFFFFF.
TEST(ExportedWavHeader, EachFormAtAndAroundItsLimits)
{
    constexpr uint64_t unknown = 0xFFFFFFFFu;
    struct {
        int form;
        uint64_t samples;
        std::size_t size;      // 0: refused
        uint64_t riff_field, data_field;
        uint64_t ds64_riff, ds64_data;  // RF64 only
    } cases[] = {
        {ORVENA_WAV_RIFF, 0, 44, 36, 0, 0, 0},
        {ORVENA_WAV_RIFF, 1, 44, 38, 2, 0, 0},
        {ORVENA_WAV_RIFF, 14000, 44, 28036, 28000, 0, 0},
        {ORVENA_WAV_RIFF, most_riff, 44, 0xFFFFFFFEu, 0xFFFFFFDAu, 0, 0},
        {ORVENA_WAV_RIFF, most_riff + 1, 0, 0, 0, 0, 0},
        {ORVENA_WAV_RIFF, UINT64_MAX, 0, 0, 0, 0, 0},
        {ORVENA_WAV_STREAM, 0, 44, unknown, unknown, 0, 0},
        {ORVENA_WAV_STREAM, most_riff + 1, 44, unknown, unknown, 0, 0},
        {ORVENA_WAV_STREAM, UINT64_MAX, 44, unknown, unknown, 0, 0},
        {ORVENA_WAV_RF64, 0, 80, unknown, unknown, 72, 0},
        {ORVENA_WAV_RF64, most_riff + 1, 80, unknown, unknown, 72 + 2 * (most_riff + 1), 2 * (most_riff + 1)},
        // 5 GB of speech, about 50 hours.
        {ORVENA_WAV_RF64, 2500000000u, 80, unknown, unknown, 5000000072u, 5000000000u},
        {ORVENA_WAV_RF64, most_rf64, 80, unknown, unknown, UINT64_MAX - 1, UINT64_MAX - 73},
        {ORVENA_WAV_RF64, most_rf64 + 1, 0, 0, 0, 0, 0},
        {3, 0, 0, 0, 0, 0, 0},
        {-1, 0, 0, 0, 0, 0, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "form " << c.form << ", " << c.samples << " samples");
        const std::string h = header_of(c.form, c.samples);
        ASSERT_EQ(c.size, h.size());
        if (c.size == 0)
            continue;
        const bool rf64 = c.form == ORVENA_WAV_RF64;
        EXPECT_EQ(rf64 ? "RF64" : "RIFF", h.substr(0, 4));
        EXPECT_EQ(c.riff_field, field(h, 4, 4));
        EXPECT_EQ("WAVE", h.substr(8, 4));
        const std::size_t format_at = rf64 ? 48 : 12;
        if (rf64) {
            EXPECT_EQ(std::string("ds64\x1C\0\0\0", 8), h.substr(12, 8));
            EXPECT_EQ(c.ds64_riff, field(h, 20, 8));
            EXPECT_EQ(c.ds64_data, field(h, 28, 8));
            EXPECT_EQ(c.samples, field(h, 36, 8));  // one sample a frame
            EXPECT_EQ(0u, field(h, 44, 4));         // no table
        }
        EXPECT_EQ(format_chunk, h.substr(format_at, 24));
        EXPECT_EQ("data", h.substr(format_at + 24, 4));
        EXPECT_EQ(c.data_field, field(h, format_at + 28, 4));
        EXPECT_EQ(c.size, format_at + 32);
    }
}

TEST(ExportedWavHeader, MostSamplesOfEachForm)
{
    EXPECT_EQ(most_riff, orvena_wav_most_samples(ORVENA_WAV_RIFF));
    EXPECT_EQ(most_rf64, orvena_wav_most_samples(ORVENA_WAV_RF64));
    EXPECT_EQ(UINT64_MAX, orvena_wav_most_samples(ORVENA_WAV_STREAM));
    EXPECT_EQ(0u, orvena_wav_most_samples(3));
    EXPECT_EQ(0u, orvena_wav_most_samples(-1));
}

// One byte too little room, or none: nothing is written.
TEST(ExportedWavHeader, WritesNothingWhereTheHeaderDoesNotFit)
{
    struct {
        int form;
        std::size_t size;
    } cases[] = {{ORVENA_WAV_RIFF, 44}, {ORVENA_WAV_STREAM, 44}, {ORVENA_WAV_RF64, 80}};
    for (const auto &c : cases) {
        for (const std::size_t room : {std::size_t{0}, c.size - 1}) {
            std::vector<char> out(ORVENA_RF64_HEADER_SIZE, 'x');
            EXPECT_EQ(0u, orvena_wav_header(c.form, 3, out.data(), room)) << c.form << " " << room;
            EXPECT_EQ(std::string(out.size(), 'x'), std::string(out.begin(), out.end()));
        }
        char out[ORVENA_RF64_HEADER_SIZE];
        EXPECT_EQ(c.size, orvena_wav_header(c.form, 3, out, c.size));
        EXPECT_EQ(0u, orvena_wav_header(c.form, 3, nullptr, c.size));
    }
}

// speak()'s image starts with the RIFF header of its samples.
TEST(ExportedWavHeader, IsTheHeaderOfSpeaksImage)
{
    orvena_test::install_fixture_voice();
    for (const char *text : {"Ala ma kota.", "Zażółć gęślą jaźń, a potem dwadzieścia trzy."}) {
        ASSERT_EQ(0, speak(orvena_test::to_windows1250(text).c_str(), 0, 0, 100)) << text;
        ASSERT_GT(wielkosc_sygn, 22u);
        const std::string image(reinterpret_cast<const char *>(sygnal_wyj), 44);
        EXPECT_EQ(header_of(ORVENA_WAV_RIFF, wielkosc_sygn - 22u), image) << text;
    }
}

namespace {

// Little-endian samples that change in every byte, so that a reader that
// skips, repeats or turns bytes round shows it.
std::string sample_bytes(std::size_t count)
{
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) {
        const auto bits = static_cast<uint16_t>(i * 40503u + 17u);
        bytes += static_cast<char>(bits & 0xFFu);
        bytes += static_cast<char>(bits >> 8);
    }
    return bytes;
}

} // namespace

// A small file behind each header, decoded by real readers into bare
// samples: a RIFF file and a stream by all three, RF64 by sox and ffmpeg
// (Python's wave module refuses it, as the header's contract says).
TEST(ExportedWavHeader, RealReadersReadTheSamplesBehindEachHeader)
{
    const std::string dir = orvena_test::make_temp_dir();
    const std::size_t count = 3001;
    const std::string samples = sample_bytes(count);
    const std::string python_reader =
        "import sys, wave\n"
        "try:\n"
        "    w = wave.open(sys.argv[1], 'rb')\n"
        "except wave.Error as e:\n"
        "    sys.stdout.write('refused: %s' % e); sys.exit()\n"
        "assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 14000)\n"
        "sys.stdout.buffer.write(w.readframes(w.getnframes()))\n";
    {
        std::ofstream(dir + "/read.py") << python_reader;
    }
    struct reader {
        const char *name;
        std::string line;  // {} is the file
    };
    const std::vector<reader> readers = {
        {"python", "python3 " + dir + "/read.py {}"},
        {"sox", "sox -t wav {} -t raw - 2>/dev/null"},
        {"ffmpeg", "ffmpeg -v error -i {} -f s16le - 2>/dev/null"},
    };
    struct {
        int form;
        const char *name;
        bool python_reads;
    } forms[] = {{ORVENA_WAV_RIFF, "riff", true}, {ORVENA_WAV_STREAM, "stream", true}, {ORVENA_WAV_RF64, "rf64", false}};
    for (const auto &f : forms) {
        const std::string path = dir + "/" + f.name + ".wav";
        std::ofstream(path, std::ios::binary) << header_of(f.form, count) << samples;
        for (const reader &r : readers) {
            std::string line = r.line;
            line.replace(line.find("{}"), 2, path);
            const std::string got = orvena_test::shell_output(line);
            if (r.name == std::string("python") && !f.python_reads)
                EXPECT_EQ("refused: file does not start with RIFF id", got);
            else
                EXPECT_TRUE(got == samples) << r.name << " read " << got.size() << " bytes of " << f.name << ", not "
                                            << samples.size();
        }
    }
    // soxi reads the count and rate of the files that give them.
    EXPECT_EQ("3001\n", orvena_test::shell_output("soxi -s " + dir + "/riff.wav"));
    EXPECT_EQ("3001\n", orvena_test::shell_output("soxi -s " + dir + "/rf64.wav"));
    EXPECT_EQ("14000\n", orvena_test::shell_output("soxi -r " + dir + "/rf64.wav"));
    std::filesystem::remove_all(dir);
}
