// Every format's encoder on a generated tone: a stream that opens as its
// format does and grows with the samples, whatever the parts' sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "encoding/audio_encoder.h"

using namespace orvena_encoding;

namespace {

// A sine of amplitude 8000, well inside 16 bits, that moves 0.1 radian a sample and so repeats
// about every 63 samples. It depends on count alone, which lets two encodings be compared byte for
// byte.
std::vector<int16_t> tone(std::size_t count)
{
    std::vector<int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<int16_t>(8000.0 * std::sin(static_cast<double>(i) * 0.1));
    return samples;
}

// Runs one encoder through begin, add for each part, and end, all appending to the same string.
// The last part is shortened to what is left: 100 samples in parts of 7 make fourteen full parts
// and one of 2. The part must not be 0, or the loop would not advance.
std::string encode(audio_format format, const std::vector<int16_t> &samples, std::size_t part)
{
    auto encoder = make_audio_encoder(format, {});
    std::string out, error;
    EXPECT_TRUE(encoder->begin(out, error)) << error;
    for (std::size_t at = 0; at < samples.size(); at += part)
        EXPECT_TRUE(encoder->add(samples.data() + at, std::min(part, samples.size() - at), out, error)) << error;
    EXPECT_TRUE(encoder->end(out, error)) << error;
    return out;
}

} // namespace

TEST(AudioEncoders, EachFormatOpensAsItShould)
{
    struct row {
        const char *name;
        const char *magic;
        // Where the magic starts. WAV has two rows, as its RIFF mark at 0 is followed by a
        // four-byte size and then by WAVE at 8.
        std::size_t offset;
    };
    const row rows[] = {{"wav", "RIFF", 0}, {"opus", "OggS", 0}, {"flac", "fLaC", 0}, {"wav", "WAVE", 8}};
    const std::vector<int16_t> samples = tone(14000);
    for (const row &r : rows) {
        audio_format f;
        ASSERT_TRUE(parse_audio_format(r.name, f));
        const std::string bytes = encode(f, samples, 1000);
        EXPECT_EQ(bytes.compare(r.offset, std::strlen(r.magic), r.magic), 0) << r.name;
    }
    // MP3 frames start with eleven set bits.
    const std::string mp3 = encode(audio_format::mp3, samples, 1000);
    ASSERT_GE(mp3.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(mp3[0]), 0xFFu);
    // The mask keeps the top three bits of the second byte, which with the eight of the first make
    // the eleven.
    EXPECT_EQ(static_cast<unsigned char>(mp3[1]) & 0xE0u, 0xE0u);
}

TEST(AudioEncoders, TheWavStreamSaysItsLengthIsUnknown)
{
    const std::vector<int16_t> samples = tone(100);
    const std::string bytes = encode(audio_format::wav, samples, 7);
    // A 44-byte header, then 100 samples of two bytes each.
    ASSERT_EQ(bytes.size(), 44u + 200u);
    // The RIFF size is at byte 4 and the data size at byte 40. Both are all ones, because the
    // header goes out before the number of samples is known.
    EXPECT_EQ(bytes.substr(4, 4), std::string(4, '\xFF'));
    EXPECT_EQ(bytes.substr(40, 4), std::string(4, '\xFF'));
    EXPECT_EQ(static_cast<unsigned char>(bytes[44]), static_cast<uint16_t>(samples[0]) & 0xFFu);
}

TEST(AudioEncoders, PcmIsResampledToWhatClientsPlay)
{
    const std::vector<int16_t> samples = tone(14000);
    // Parts of 333 do not divide 14000, so the resampler also gets a short last part of 14
    // samples.
    const std::size_t bytes = encode(audio_format::pcm, samples, 333).size();
    // One second in, one second out, within the resampler's edges.
    EXPECT_NEAR(static_cast<double>(bytes) / 2.0, static_cast<double>(pcm_sample_rate), 50.0);
}

TEST(AudioEncoders, PartsOfAnySizeGiveTheSameStream)
{
    const std::vector<int16_t> samples = tone(20000);
    for (audio_format f : {audio_format::wav, audio_format::flac, audio_format::mp3}) {
        // Parts of one sample against a single part: the two extremes of how an encoder may have
        // to gather samples into its own frames.
        const std::string one_by_one = encode(f, samples, 1), whole = encode(f, samples, samples.size());
        EXPECT_EQ(one_by_one.size(), whole.size()) << audio_format_name(f);
        // Compared inside EXPECT_TRUE, so that a failure prints the format's name and not two
        // binary streams.
        EXPECT_TRUE(one_by_one == whole) << audio_format_name(f);
    }
    // The resampler's arithmetic follows its parts, but never its length.
    EXPECT_NEAR(static_cast<double>(encode(audio_format::pcm, samples, 1).size()),
                static_cast<double>(encode(audio_format::pcm, samples, samples.size()).size()), 8.0);
}

TEST(AudioEncoders, UnknownFormatsAreNotTaken)
{
    audio_format f;
    // Names match exactly: upper case, a trailing blank or a trailing line feed is enough to be
    // refused.
    for (const char *name : {"", "WAV", "aac", "ogg ", "mp3\n"})
        EXPECT_FALSE(parse_audio_format(name, f)) << name;
}
