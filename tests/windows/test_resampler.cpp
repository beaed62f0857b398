// The Windows engine's resampler, natively: lengths, positions, cuts,
// bounds (on full-range noise) and pitch, at the rates the engine offers.
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "windows/sapi/resampler.h"

namespace {

using orvena_sapi::resampler;

struct collected {
    std::vector<int16_t> samples;
    size_t calls = 0;
    size_t stop_after = SIZE_MAX;
};

bool collect(void *user, const int16_t *samples, size_t count)
{
    auto &out = *static_cast<collected *>(user);
    out.samples.insert(out.samples.end(), samples, samples + count);
    return ++out.calls < out.stop_after;
}

// The input in parts of the given sizes (the rest in one), then finished.
std::vector<int16_t> resampled(const std::vector<int16_t> &input, uint32_t to, const std::vector<size_t> &cuts = {})
{
    resampler state;
    orvena_sapi::resampler_start(state, 14000, to);
    collected out;
    size_t at = 0;
    for (size_t cut : cuts) {
        const size_t part = std::min(cut, input.size() - at);
        EXPECT_TRUE(orvena_sapi::resample(state, input.data() + at, part, collect, &out));
        at += part;
    }
    EXPECT_TRUE(orvena_sapi::resample(state, input.data() + at, input.size() - at, collect, &out));
    EXPECT_TRUE(orvena_sapi::resample_finish(state, collect, &out));
    return out.samples;
}

std::vector<int16_t> noise(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> sample(-32768, 32767);
    std::vector<int16_t> samples(count);
    for (auto &value : samples)
        value = static_cast<int16_t>(sample(random));
    return samples;
}

constexpr uint32_t rates[] = {16000, 22050, 14000, 8000};

TEST(Resampler, GivesCeilOfTheScaledLengthAndKeepsTheSamplesItLandsOn)
{
    for (uint32_t to : rates) {
        for (size_t count : {0u, 1u, 2u, 7u, 441u, 1000u, 14001u}) {
            const std::vector<int16_t> input = noise(count, static_cast<uint32_t>(count));
            const std::vector<int16_t> output = resampled(input, to);
            const uint64_t expected = (uint64_t{count} * to + 13999) / 14000;
            ASSERT_EQ(output.size(), expected) << to << " Hz, " << count << " samples";
            for (size_t j = 0; j < output.size(); ++j) {
                const uint64_t position = uint64_t{j} * 14000;
                const size_t i = static_cast<size_t>(position / to);
                if (position % to == 0) {
                    ASSERT_EQ(output[j], input[i]) << to << " Hz, output " << j;
                }
                const int16_t next = i + 1 < input.size() ? input[i + 1] : input[i];
                ASSERT_GE(output[j], std::min(input[i], next)) << to << " Hz, output " << j;
                ASSERT_LE(output[j], std::max(input[i], next)) << to << " Hz, output " << j;
            }
        }
    }
}

TEST(Resampler, ATextCutAnywhereGivesTheSameOutput)
{
    const std::vector<int16_t> input = noise(30000, 7);
    std::mt19937 random(11);
    std::uniform_int_distribution<size_t> part(0, 3000);
    for (uint32_t to : rates) {
        const std::vector<int16_t> whole = resampled(input, to);
        for (int attempt = 0; attempt < 20; ++attempt) {
            std::vector<size_t> cuts;
            for (size_t total = 0; total < input.size();) {
                cuts.push_back(part(random));
                total += cuts.back();
            }
            ASSERT_EQ(resampled(input, to, cuts), whole) << to << " Hz, attempt " << attempt;
        }
        ASSERT_EQ(resampled(input, to, std::vector<size_t>(input.size(), 1)), whole) << to << " Hz, sample by sample";
    }
}

TEST(Resampler, PlacesAnEventOnTheFirstOutputSampleAtOrBehindIt)
{
    for (uint32_t to : rates) {
        resampler state;
        orvena_sapi::resampler_start(state, 14000, to);
        for (uint64_t input = 0; input < 3000; ++input) {
            uint64_t first = 0;
            while (first * 14000 < input * to)
                ++first;
            ASSERT_EQ(orvena_sapi::resampled_position(state, input), first) << to << " Hz, sample " << input;
        }
        // Hours of speech stay exact.
        const uint64_t day = uint64_t{14000} * 86400;
        ASSERT_EQ(orvena_sapi::resampled_position(state, day), uint64_t{to} * 86400);
    }
}

TEST(Resampler, KeepsThePitchOfATone)
{
    std::vector<int16_t> tone(14000);
    const double pi = std::acos(-1.0);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<int16_t>(std::lround(12000.0 * std::sin(2.0 * pi * 440.0 * (static_cast<double>(i) + 0.25) / 14000.0)));
    for (uint32_t to : rates) {
        const std::vector<int16_t> output = resampled(tone, to);
        int crossings = 0;
        for (size_t j = 1; j < output.size(); ++j)
            crossings += (output[j - 1] < 0) != (output[j] < 0) ? 1 : 0;
        EXPECT_NEAR(crossings, 880, 1) << to << " Hz";
    }
}

TEST(Resampler, StopsWhenItsSinkDoes)
{
    resampler state;
    orvena_sapi::resampler_start(state, 14000, 22050);
    collected out;
    out.stop_after = 2;
    const std::vector<int16_t> input = noise(20000, 3);
    EXPECT_FALSE(orvena_sapi::resample(state, input.data(), input.size(), collect, &out));
    EXPECT_EQ(out.calls, 2u);
    EXPECT_EQ(out.samples.size(), 2 * sizeof state.buffer / sizeof state.buffer[0]);
}

} // namespace
