// The Windows engine's settings: its table of engine rates against the
// engine's tempo, measured on the shipped voice over Polish sayings.
#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include <orvena/orvena_text.h>

#include "windows/sapi/speech_settings.h"

namespace {

int count_samples(void *user, const short *, size_t count)
{
    *static_cast<size_t *>(user) += count;
    return 0;
}

std::string sayings()
{
    FILE *file = std::fopen("/usr/share/games/fortunes/pl/dowcipy", "rb");
    if (file == nullptr)
        return std::string();
    std::string text(20000, '\0');
    text.resize(std::fread(&text[0], 1, text.size(), file));
    std::fclose(file);
    return text;
}

TEST(SpeechSettings, EachRateTakesTheEngineTempoNearestTheConvention)
{
    const std::string text = sayings();
    ASSERT_GT(text.size(), 10000u) << "the Polish sayings (fortunes-pl) are not installed";
    orvena_engine *engine = orvena_engine_create();
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(orvena_engine_load_voice(engine, ORVENA_SOURCE_DIR "/voice/"), ORVENA_OK);
    double tempo[21];
    size_t normal = 0;
    for (int rate = -10; rate <= 10; ++rate) {
        size_t samples = 0;
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.settings.rate = rate;
        speech.on_audio = count_samples;
        speech.user = &samples;
        ASSERT_EQ(orvena_speak_text(engine, text.data(), text.size(), &speech), ORVENA_OK);
        tempo[rate + 10] = 1.0 / static_cast<double>(samples);
        if (rate == 0)
            normal = samples;
    }
    orvena_engine_destroy(engine);
    for (double &value : tempo)
        value *= static_cast<double>(normal);

    for (long rate = -10; rate <= 10; ++rate) {
        const double wanted = std::log(std::pow(3.0, static_cast<double>(rate) / 10.0));
        double best = 1e9;
        for (double value : tempo)
            best = std::fmin(best, std::fabs(std::log(value) - wanted));
        const int chosen = orvena_sapi::engine_rate(rate, false);
        EXPECT_LE(std::fabs(std::log(tempo[chosen + 10]) - wanted), best + 0.01)
            << "rate " << rate << " takes engine rate " << chosen;
    }
}

TEST(SpeechSettings, ClampAndCombine)
{
    EXPECT_EQ(orvena_sapi::engine_rate(-40, false), -10);
    EXPECT_EQ(orvena_sapi::engine_rate(40, false), 10);
    EXPECT_EQ(orvena_sapi::engine_rate(0, false), 0);
    for (long rate = -12; rate <= 12; ++rate)
        EXPECT_EQ(orvena_sapi::engine_rate(rate, true), rate < -10 ? -10 : (rate > 10 ? 10 : rate));
    // The voice's volume scaled by the fragment's; rates added, then clamped.
    const struct {
        long voice_rate;
        unsigned long voice_volume;
        long adjustment;
        unsigned long fragment_volume;
        long pitch;
        orvena_settings expected;
    } cases[] = {
        {0, 100, 0, 100, 0, {0, 0, 100}},      {0, 50, 0, 50, 0, {0, 0, 25}},
        {0, 300, 0, 100, 0, {0, 0, 100}},      {5, 100, 5, 100, 0, {10, 0, 100}},
        {-10, 100, -10, 100, 20, {-10, 10, 100}}, {3, 100, -8, 0, -20, {-5, -10, 0}},
    };
    for (const auto &entry : cases) {
        const orvena_settings got = orvena_sapi::engine_settings(entry.voice_rate, entry.voice_volume, entry.adjustment,
                                                                 entry.fragment_volume, entry.pitch, false);
        EXPECT_EQ(got.rate, entry.expected.rate) << entry.voice_rate << " + " << entry.adjustment;
        EXPECT_EQ(got.pitch, entry.expected.pitch) << entry.pitch;
        EXPECT_EQ(got.volume, entry.expected.volume) << entry.voice_volume << " x " << entry.fragment_volume;
    }
}

} // namespace
