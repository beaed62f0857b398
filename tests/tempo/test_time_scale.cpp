// The time scaler on generated signals and on the engine's own speech:
// length, pitch, streaming, smoothness and extreme inputs.
#include "tempo/time_scale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "signals.h"
#include "speech_capture.h"

namespace {

using orvena_test::samples;

bool append(void *user, const int16_t *s, std::size_t n)
{
    auto *out = static_cast<samples *>(user);
    out->insert(out->end(), s, s + n);
    return true;
}

// The input scaled in parts of part samples (0: one call).
samples scale(const samples &in, uint32_t speed, std::size_t part = 0)
{
    orvena::time_scaler scaler;
    orvena::start_time_scale(scaler, speed);
    samples out;
    if (part == 0)
        part = std::max<std::size_t>(in.size(), 1);
    for (std::size_t at = 0; at < in.size(); at += part)
        EXPECT_TRUE(orvena::scale_samples(scaler, in.data() + at, std::min(part, in.size() - at), append, &out));
    EXPECT_TRUE(orvena::finish_time_scale(scaler, append, &out));
    return out;
}

const samples &speech()
{
    static const samples audio = [] {
        const std::string text = "Pociąg do Krakowa odjeżdża z peronu trzeciego o godzinie dwunastej. "
                                 "W Szczebrzeszynie chrząszcz brzmi w trzcinie. Dzień dobry, jak się masz?";
        // Without the melody the speech holds one pitch, so its median
        // period is what a shortened copy must keep.
        orvena_test::capture c =
            orvena_test::speak_whole(orvena_test::shipped_engine(), text, ORVENA_INPUT_UTF8, ORVENA_FLAT_MELODY);
        if (c.status != ORVENA_OK || c.audio.size() < 14000u)
            ADD_FAILURE() << "the engine did not speak: status " << c.status;
        return samples(c.audio.begin(), c.audio.end());
    }();
    return audio;
}

struct named_signal {
    const char *name;
    samples signal;
};

const std::vector<named_signal> &signals()
{
    static const std::vector<named_signal> all = {
        {"pulses", orvena_test::pulse_train(100, 28000)},
        {"sweep", orvena_test::sine_sweep(80.0, 400.0, 28000)},
        {"noise", orvena_test::noise(28000)},
        {"silence", samples(28000, 0)},
        {"speech", speech()},
    };
    return all;
}

TEST(TimeScale, PassesEverySampleThroughUnchangedAtSpeed1000)
{
    for (const named_signal &s : signals())
        for (std::size_t part : {std::size_t{0}, std::size_t{1}, std::size_t{333}})
            EXPECT_EQ(s.signal, scale(s.signal, 1000, part)) << s.name << " in parts of " << part;
}

TEST(TimeScale, OutputLengthIsTheInputOverTheSpeed)
{
    for (const named_signal &s : signals())
        for (uint32_t speed : {500u, 750u, 990u, 1010u, 1500u, 2000u, 3000u, 4000u, 5000u, 6000u, 8000u}) {
            const double nominal = static_cast<double>(s.signal.size()) * 1000.0 / speed;
            const double got = static_cast<double>(scale(s.signal, speed).size());
            EXPECT_NEAR(nominal, got, 0.01 * nominal) << s.name << " at " << speed;
        }
}

TEST(TimeScale, SpeedsOutsideTheRangeAreClamped)
{
    const samples &in = signals()[0].signal;
    EXPECT_EQ(scale(in, orvena::slowest_time_scale), scale(in, 1));
    EXPECT_EQ(scale(in, orvena::fastest_time_scale), scale(in, 100000));
}

TEST(TimeScale, KeepsThePitch)
{
    const std::vector<named_signal> periodic = {
        {"pulses every 70", orvena_test::pulse_train(70, 28000)},
        {"pulses every 100", orvena_test::pulse_train(100, 28000)},
        {"pulses every 130", orvena_test::pulse_train(130, 28000)},
        {"pulses every 250", orvena_test::pulse_train(250, 28000)},
        {"sine of 93 Hz", orvena_test::sine_sweep(93.0, 93.0, 28000)},
        {"sine of 311 Hz", orvena_test::sine_sweep(311.0, 311.0, 28000)},
        {"speech", speech()},
    };
    for (const named_signal &s : periodic) {
        const double before = orvena_test::median_period(s.signal);
        ASSERT_GT(before, 0.0) << s.name;
        for (uint32_t speed : {750u, 2000u, 3000u, 5000u}) {
            const double after = orvena_test::median_period(scale(s.signal, speed));
            EXPECT_NEAR(before, after, 0.02 * before) << s.name << " at " << speed;
        }
    }
}

TEST(TimeScale, ASweepStaysASweepOfTheSameRange)
{
    // Frames at the same place in the scaled time hold the same frequency.
    const samples in = orvena_test::sine_sweep(100.0, 300.0, 42000);
    for (uint32_t speed : {2000u, 3000u, 5000u}) {
        const samples out = scale(in, speed);
        for (double where : {0.1, 0.3, 0.5, 0.7, 0.9}) {
            const auto at_in = static_cast<std::size_t>(where * static_cast<double>(in.size()));
            const auto at_out = static_cast<std::size_t>(where * static_cast<double>(out.size()));
            const double before = orvena_test::autocorrelation_period(in, at_in - 280, 560);
            const double after = orvena_test::autocorrelation_period(out, at_out - 280, 560);
            EXPECT_NEAR(before, after, 0.03 * before) << "at " << speed << ", " << where << " of the way";
        }
    }
}

TEST(TimeScale, GivesTheSameSamplesWhicheverWayTheInputIsCut)
{
    for (const named_signal &s : signals())
        for (uint32_t speed : {600u, 1500u, 3000u, 5000u}) {
            const samples whole = scale(s.signal, speed);
            for (std::size_t part : {1u, 7u, 559u, 560u, 561u, 2047u, 2048u, 2049u, 10000u})
                EXPECT_EQ(whole, scale(s.signal, speed, part)) << s.name << " at " << speed << " in parts of " << part;
        }
}

TEST(TimeScale, ManyUnevenPartsGiveTheSameSamples)
{
    const samples &in = speech();
    const samples whole = scale(in, 3000);
    orvena::time_scaler scaler;
    orvena::start_time_scale(scaler, 3000);
    samples out;
    uint32_t state = 7u;
    for (std::size_t at = 0; at < in.size();) {
        state = state * 1103515245u + 12345u;
        const std::size_t n = std::min<std::size_t>((state >> 16u) % 1500u, in.size() - at);
        ASSERT_TRUE(orvena::scale_samples(scaler, in.data() + at, n, append, &out));
        at += n;
    }
    ASSERT_TRUE(orvena::finish_time_scale(scaler, append, &out));
    EXPECT_EQ(whole, out);
}

TEST(TimeScale, MakesNoClicks)
{
    // A splice fades between samples one period apart: where the signal
    // repeats, no step is larger than the signal's own.
    for (const named_signal &s : signals())
        for (uint32_t speed : {600u, 1500u, 2000u, 3000u, 5000u, 8000u}) {
            const int before = orvena_test::max_jump(s.signal);
            const int after = orvena_test::max_jump(scale(s.signal, speed));
            EXPECT_LE(after, before + before / 10) << s.name << " at " << speed;
        }
}

TEST(TimeScale, AnOnsetIsHeardWhereScaledPositionSaysItIs)
{
    // Silence, then a tone from sample 9000 on.
    samples in(9000, 0);
    const samples tone = orvena_test::sine_sweep(140.0, 140.0, 9000);
    in.insert(in.end(), tone.begin(), tone.end());
    for (uint32_t speed : {600u, 1500u, 3000u, 5000u}) {
        orvena::time_scaler scaler;
        orvena::start_time_scale(scaler, speed);
        const samples out = scale(in, speed);
        const auto onset = static_cast<uint64_t>(
            std::find_if(out.begin(), out.end(), [](int16_t v) { return v != 0; }) - out.begin());
        const uint64_t said = orvena::scaled_position(scaler, 9000);
        EXPECT_LE(said > onset ? said - onset : onset - said, uint64_t{orvena::longest_period}) << speed;
    }
}

TEST(TimeScale, ScaledPositionIsMonotoneAndEndsAtTheOutputLength)
{
    const samples &in = speech();
    for (uint32_t speed : {500u, 1000u, 1700u, 3000u, 8000u}) {
        orvena::time_scaler scaler;
        orvena::start_time_scale(scaler, speed);
        uint64_t last = 0;
        for (uint64_t k = 0; k <= 50000; ++k) {
            const uint64_t p = orvena::scaled_position(scaler, k);
            ASSERT_GE(p, last);
            ASSERT_LE(p - last, speed < 1000 ? 2u : 1u);
            last = p;
        }
        const auto total = static_cast<int64_t>(scale(in, speed).size());
        const auto said = static_cast<int64_t>(orvena::scaled_position(scaler, in.size()));
        EXPECT_LE(std::abs(total - said), orvena::longest_period) << speed;
    }
    orvena::time_scaler scaler;
    orvena::start_time_scale(scaler, 2000);
    EXPECT_EQ(uint64_t{9223372036854775807u}, orvena::scaled_position(scaler, uint64_t{18446744073709551615u}));
}

TEST(TimeScale, TakesExtremeInputs)
{
    for (uint32_t speed : {500u, 1000u, 1001u, 1999u, 2001u, 8000u}) {
        EXPECT_TRUE(scale({}, speed).empty()) << speed;
        const samples one = {-32768};
        EXPECT_LE(scale(one, speed).size(), 1u) << speed;
        const samples short_input = orvena_test::noise(50);
        EXPECT_LE(scale(short_input, speed).size(), 100u) << speed;
        // Full scale stays within full scale and keeps its period.
        const samples square = orvena_test::full_scale_square(100, 20000);
        const samples out = scale(square, speed, 1);
        EXPECT_EQ(out, scale(square, speed));
        EXPECT_NEAR(100.0, orvena_test::median_period(out), 2.0) << speed;
    }
}

bool stop_after_first(void *user, const int16_t *, std::size_t)
{
    ++*static_cast<int *>(user);
    return false;
}

TEST(TimeScale, AStoppingSinkStopsTheCall)
{
    const samples &in = speech();
    for (uint32_t speed : {700u, 1000u, 3000u}) {
        orvena::time_scaler scaler;
        orvena::start_time_scale(scaler, speed);
        int calls = 0;
        EXPECT_FALSE(orvena::scale_samples(scaler, in.data(), in.size(), stop_after_first, &calls)) << speed;
        EXPECT_EQ(1, calls) << speed;
    }
}

} // namespace
