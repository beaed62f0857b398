#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "core/wav_image.h"
#include "test_context.h"

using namespace orvena;

namespace {

static orvena::engine_context &engine = orvena_test::default_engine();

uint32_t u32_at(const int16_t *image, int offset)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(image);
    return static_cast<uint32_t>(bytes[offset]) | static_cast<uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<uint32_t>(bytes[offset + 2]) << 16 | static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

} // namespace

TEST(WavImage, HeaderTemplateAndSizes)
{
    struct {
        int32_t elements;
        uint32_t riff_size, data_size;
    } cases[] = {{22, 36, 0}, {14022, 28036, 28000}, {559999, 1119990, 1119954}};
    for (const auto &c : cases) {
        std::vector<int16_t> image(22, 0x5555);
        write_wav_header(image.data());
        patch_wav_sizes(c.elements, image.data());
        const auto *bytes = reinterpret_cast<const unsigned char *>(image.data());
        EXPECT_EQ(0, std::memcmp(bytes, "RIFF", 4));
        EXPECT_EQ(0, std::memcmp(bytes + 8, "WAVEfmt ", 8));
        EXPECT_EQ(0, std::memcmp(bytes + 36, "data", 4));
        EXPECT_EQ(16u, u32_at(image.data(), 16));
        EXPECT_EQ(0x00010001u, u32_at(image.data(), 20));  // PCM, mono
        EXPECT_EQ(14000u, u32_at(image.data(), 24));
        EXPECT_EQ(28000u, u32_at(image.data(), 28));
        EXPECT_EQ(0x00100002u, u32_at(image.data(), 32));  // block align 2, 16 bits
        EXPECT_EQ(c.riff_size, u32_at(image.data(), 4));
        EXPECT_EQ(c.data_size, u32_at(image.data(), 40));
    }
}

TEST(WavImage, AppendNearCapacityDropsWholeBlocks)
{
    int16_t block[10];
    for (int i = 0; i < 10; ++i)
        block[i] = static_cast<int16_t>(100 + i);

    engine.output_position = 559990;
    EXPECT_EQ(559990, append_samples(engine, block, 10));  // would reach 560000: dropped whole
    EXPECT_EQ(0, sygnal_wyj[559990]);
    EXPECT_EQ(559999, append_samples(engine, block, 9));   // fits exactly
    EXPECT_EQ(108, sygnal_wyj[559998]);
    EXPECT_EQ(0, sygnal_wyj[559999]);              // the last element is never written
    EXPECT_EQ(559999, append_samples(engine, block, 1));
}

TEST(WavImage, AppendIgnoresEmptyAndNegativeCounts)
{
    int16_t block[1] = {7};
    engine.output_position = 22;
    EXPECT_EQ(22, append_samples(engine, block, 0));
    EXPECT_EQ(22, append_samples(engine, block, -5));
    EXPECT_EQ(23, append_samples(engine, block, 1));
    EXPECT_EQ(7, sygnal_wyj[22]);
}
