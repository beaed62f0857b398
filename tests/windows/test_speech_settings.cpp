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
    ASSERT_EQ(orvena_engine_load_voice(engine, ORVENA_SOURCE_DIR "/voices/default/"), ORVENA_OK);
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

    for (long rate = -10; rate < 0; ++rate) {
        const double wanted = std::log(std::pow(3.0, static_cast<double>(rate) / 10.0));
        double best = 1e9;
        for (int k = 0; k <= 10; ++k)
            best = std::fmin(best, std::fabs(std::log(tempo[k]) - wanted));
        orvena_settings settings{};
        orvena_sapi::apply_rate(settings, rate, false);
        EXPECT_EQ(settings.tempo, 0);
        EXPECT_LE(std::fabs(std::log(tempo[settings.rate + 10]) - wanted), best + 0.01)
            << "rate " << rate << " takes engine rate " << settings.rate;
    }
}

// Normal and faster: a tempo of 3^(r/10), or 6^(r/10) for the fastest scale.
TEST(SpeechSettings, FasterThanNormalIsATempo)
{
    for (long rate = 0; rate <= 12; ++rate) {
        const double r = static_cast<double>(rate > 10 ? 10 : rate);
        orvena_settings settings{};
        orvena_sapi::apply_rate(settings, rate, false);
        EXPECT_EQ(settings.rate, 0);
        EXPECT_NEAR(settings.tempo, 1000.0 * std::pow(3.0, r / 10.0), 0.6) << rate;
        orvena_sapi::apply_rate(settings, rate, true);
        EXPECT_NEAR(settings.tempo, 1000.0 * std::pow(6.0, r / 10.0), 0.6) << rate;
    }
}

TEST(SpeechSettings, ClampAndCombine)
{
    // The voice's volume scaled by the fragment's; rates added, then clamped.
    const struct {
        long voice_rate;
        unsigned long voice_volume;
        long adjustment;
        unsigned long fragment_volume;
        long pitch;
        orvena_settings expected;
    } cases[] = {
        {0, 100, 0, 100, 0, {0, 0, 100, 1000}},      {0, 50, 0, 50, 0, {0, 0, 25, 1000}},
        {0, 300, 0, 100, 0, {0, 0, 100, 1000}},      {5, 100, 5, 100, 0, {0, 0, 100, 3000}},
        {-10, 100, -10, 100, 20, {-10, 10, 100, 0}}, {3, 100, -8, 0, -20, {-4, -10, 0, 0}},
    };
    for (const auto &entry : cases) {
        const orvena_settings got = orvena_sapi::engine_settings(entry.voice_rate, entry.voice_volume, entry.adjustment,
                                                                 entry.fragment_volume, entry.pitch, false);
        EXPECT_EQ(got.rate, entry.expected.rate) << entry.voice_rate << " + " << entry.adjustment;
        EXPECT_EQ(got.tempo, entry.expected.tempo) << entry.voice_rate << " + " << entry.adjustment;
        EXPECT_EQ(got.pitch, entry.expected.pitch) << entry.pitch;
        EXPECT_EQ(got.volume, entry.expected.volume) << entry.voice_volume << " x " << entry.fragment_volume;
    }
}

} // namespace
