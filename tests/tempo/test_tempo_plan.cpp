// The tempo plan against the engine itself: the table of speeds per rate
// is what the engine speaks now, and each planned tempo comes out at its
// speed on real sentences.
#include "tempo/tempo_plan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "tempo/engine_rate_speeds.h"
#include "tempo/time_scale.h"
#include "text/speech_capture.h"

namespace {

using orvena::engine_rate_speeds;
using orvena::fastest_rate;
using orvena::slowest_rate;

const std::string &sentences()
{
    static const std::string text = [] {
        std::ifstream file(ORVENA_SOURCE_DIR "/bench/sentences.txt", std::ios::binary);
        std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (all.empty())
            ADD_FAILURE() << "bench/sentences.txt is missing";
        return all;
    }();
    return text;
}

std::vector<int16_t> spoken(const std::string &text, int rate)
{
    // Read as written and without the melody: the table is about the
    // engine's rate, not the reading or the pitch.
    orvena_test::capture c = orvena_test::speak_whole(orvena_test::shipped_engine(), text, ORVENA_INPUT_UTF8,
                                                      ORVENA_LITERAL | ORVENA_FLAT_MELODY, {rate, 0, 100, 0});
    EXPECT_EQ(ORVENA_OK, c.status) << "rate " << rate;
    return c.audio;
}

uint32_t speed_per_mille(std::size_t at_rate_0, std::size_t at_rate)
{
    return static_cast<uint32_t>((at_rate_0 * 1000u + at_rate / 2u) / at_rate);
}

TEST(TempoPlan, TheTableOfRateSpeedsIsWhatTheEngineSpeaks)
{
    const std::size_t at_rate_0 = spoken(sentences(), 0).size();
    std::ostringstream table;
    bool same = true;
    for (int rate = slowest_rate; rate <= fastest_rate; ++rate) {
        const uint32_t speed = speed_per_mille(at_rate_0, spoken(sentences(), rate).size());
        same = same && speed == engine_rate_speeds[rate - slowest_rate];
        table << "    " << speed << ", // " << rate << "\n";
    }
    EXPECT_TRUE(same) << "the engine now speaks at these speeds (tempo/engine_rate_speeds.h):\n" << table.str();
}

TEST(TempoPlan, UsesTheEngineRateFirstAndScalesOnlyTheRest)
{
    struct expected {
        uint32_t tempo;
        int32_t rate;
        uint32_t scale;
    };
    const expected cases[] = {
        {0, -6, 1004},     // clamped to 500
        {500, -6, 1004},   {544, -5, 1000},  {1000, 0, 1000},   {1100, 0, 1100},
        {1202, 1, 1000},   {1800, 4, 1022},  {2525, 6, 1000},   {2700, 8, 1006},
        {3000, 10, 1067},  {6000, 10, 2134}, {60000, 10, 2134}, // clamped to 6000
    };
    for (const expected &e : cases) {
        const orvena::tempo_plan plan = orvena::plan_tempo(e.tempo);
        EXPECT_EQ(e.rate, plan.rate) << e.tempo;
        EXPECT_EQ(e.scale, plan.time_scale_permille) << e.tempo;
    }
    int32_t last_rate = slowest_rate;
    for (uint32_t tempo = orvena::slowest_tempo; tempo <= orvena::fastest_tempo; ++tempo) {
        const orvena::tempo_plan plan = orvena::plan_tempo(tempo);
        ASSERT_GE(plan.rate, last_rate) << tempo;
        ASSERT_GE(plan.time_scale_permille, 1000u) << tempo;
        ASSERT_LE(plan.time_scale_permille, orvena::fastest_time_scale) << tempo;
        last_rate = plan.rate;
    }
}

bool count(void *user, const int16_t *, std::size_t n)
{
    *static_cast<std::size_t *>(user) += n;
    return true;
}

std::size_t planned_length(const std::string &text, uint32_t tempo)
{
    const orvena::tempo_plan plan = orvena::plan_tempo(tempo);
    const std::vector<int16_t> audio = spoken(text, plan.rate);
    orvena::time_scaler scaler;
    orvena::start_time_scale(scaler, plan.time_scale_permille);
    std::size_t length = 0;
    EXPECT_TRUE(orvena::scale_samples(scaler, audio.data(), audio.size(), count, &length));
    EXPECT_TRUE(orvena::finish_time_scale(scaler, count, &length));
    return length;
}

// Real text the table was not measured on: the start of a fortunes-pl file.
std::string fortunes()
{
    std::ifstream file("/usr/share/games/fortunes/pl/dowcipy", std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (all.size() < 10000u)
        ADD_FAILURE() << "fortunes-pl is missing";
    all.resize(std::min<std::size_t>(all.size(), 10000u));
    while (!all.empty() && (static_cast<unsigned char>(all.back()) & 0x80u) != 0u)
        all.pop_back();
    return all;
}

// Over a text, not over each sentence: how much the rate speeds a phrase
// up depends on its sounds, and single sentences of bench/sentences.txt
// come out up to a fifth away from the tempo either way.
TEST(TempoPlan, SpeechComesOutAtThePlannedTempo)
{
    for (const std::string &text : {sentences(), fortunes()}) {
        const auto at_rate_0 = static_cast<double>(spoken(text, 0).size());
        for (uint32_t tempo : {500u, 1000u, 2000u, 3000u, 4000u, 5000u, 6000u}) {
            const double wanted = at_rate_0 * 1000.0 / tempo;
            EXPECT_NEAR(wanted, static_cast<double>(planned_length(text, tempo)), 0.05 * wanted)
                << "tempo " << tempo << ": " << text.substr(0, 40);
        }
    }
}

} // namespace
