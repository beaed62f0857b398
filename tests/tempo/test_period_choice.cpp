// The choice of periods on small tracks written out by hand: the length
// reached, what every sound keeps, and which kinds shorten first.
#include "tempo/period_choice.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using orvena::period_kind;
using orvena::period_mark;
using orvena::period_track;

struct run {
    uint8_t sound;
    period_kind kind;
    int16_t length;
    int count;
    bool steady;
};

// A word like "tasza": a pause, t's closure and release, a, sz's noise, a, a pause.
const std::vector<run> word = {
    {0, period_kind::silence, 650, 3, false}, {39, period_kind::silence, 60, 4, false},
    {21, period_kind::release, 300, 1, false}, {1, period_kind::voiced, 100, 3, false},
    {1, period_kind::voiced, 100, 9, true},    {30, period_kind::noise, 460, 4, true},
    {36, period_kind::held, 100, 20, true},     {1, period_kind::voiced, 100, 12, true},
    {0, period_kind::silence, 650, 2, false},
};

std::unique_ptr<period_track> track_of(const std::vector<run> &runs)
{
    auto track = std::make_unique<period_track>();
    track->count = 0;
    for (const run &r : runs)
        for (int k = 0; k < r.count; ++k)
            track->marks[track->count++] = {r.length, r.sound, r.kind, r.steady, 1, r.length, false};
    return track;
}

int64_t total_of(const period_track &t)
{
    int64_t sum = 0;
    for (int32_t i = 0; i < t.count; ++i)
        sum += t.marks[i].length;
    return sum;
}

int64_t heard_of(const period_track &t)
{
    int64_t sum = 0;
    for (int32_t i = 0; i < t.count; ++i)
        sum += static_cast<int64_t>(t.marks[i].times) * t.marks[i].heard;
    return sum;
}

// The samples heard of each kind, over its samples at rate 0.
std::map<period_kind, double> kept_by_kind(const period_track &t)
{
    std::map<period_kind, double> heard, whole;
    for (int32_t i = 0; i < t.count; ++i) {
        heard[t.marks[i].kind] += static_cast<double>(t.marks[i].times) * t.marks[i].heard;
        whole[t.marks[i].kind] += t.marks[i].length;
    }
    for (auto &[kind, h] : heard)
        h /= whole[kind];
    return heard;
}

TEST(PeriodChoice, ReachesTheTempoWithinAPeriodAndKeepsEverySound)
{
    for (const uint32_t tempo : {500u, 750u, 1000u, 1500u, 2000u, 3000u, 4000u, 6000u}) {
        SCOPED_TRACE(tempo);
        const auto track = track_of(word);
        orvena::choose_periods(*track, tempo);
        const int64_t wanted = total_of(*track) * 1000 / tempo;
        // Within a period: here the longest, a pause's 650 samples.
        EXPECT_NEAR(static_cast<double>(heard_of(*track)), static_cast<double>(wanted), 650.0);

        // Every sound (a run of one code) is still heard, every one with
        // whole periods keeps its last whole period whole.
        std::map<int, int64_t> heard_per_run;
        int run_index = -1;
        for (int32_t i = 0; i < track->count; ++i) {
            const period_mark &m = track->marks[i];
            if (i == 0 || m.sound != track->marks[i - 1].sound)
                ++run_index;
            heard_per_run[run_index] += static_cast<int64_t>(m.times) * m.heard;
            const bool next_is_other = i + 1 == track->count || track->marks[i + 1].sound != m.sound;
            if (next_is_other && (m.kind == period_kind::voiced || m.kind == period_kind::held))
                EXPECT_GE(m.times, 1) << "the last period of the run at " << i;
            if (m.kind == period_kind::voiced || m.kind == period_kind::held)
                EXPECT_EQ(m.heard, m.length) << "a period is never cut";
        }
        for (const auto &[index, heard] : heard_per_run)
            EXPECT_GT(heard, 0) << "run " << index;
    }
}

TEST(PeriodChoice, PausesAndNoiseShortenFirstAndNoneVanishes)
{
    for (const uint32_t tempo : {2000u, 3000u, 4000u}) {
        SCOPED_TRACE(tempo);
        const auto track = track_of(word);
        orvena::choose_periods(*track, tempo);
        std::map<period_kind, double> kept = kept_by_kind(*track);
        EXPECT_LT(kept[period_kind::silence], kept[period_kind::voiced]);
        EXPECT_LT(kept[period_kind::noise], kept[period_kind::voiced]);
        EXPECT_GT(kept[period_kind::silence], 0.0);
        EXPECT_GT(kept[period_kind::noise], 0.0);
        EXPECT_GT(kept[period_kind::held], 0.0);
        // The voiced periods are left out evenly: never two kept ones more
        // than tempo + 1 periods apart within the vowel.
        int gap = 0;
        for (int32_t i = 0; i < track->count; ++i) {
            if (track->marks[i].sound != 1)
                continue;
            gap = track->marks[i].times == 0 ? gap + 1 : 0;
            EXPECT_LE(gap, static_cast<int>(tempo / 1000) + 1);
        }
    }
}

TEST(PeriodChoice, SlowerRepeatsPeriodsAndNeverCutsThem)
{
    const auto track = track_of(word);
    orvena::choose_periods(*track, 500);
    int repeated = 0;
    for (int32_t i = 0; i < track->count; ++i) {
        EXPECT_GE(track->marks[i].times, 1);
        EXPECT_EQ(track->marks[i].heard, track->marks[i].length);
        repeated += track->marks[i].times > 1 ? 1 : 0;
    }
    EXPECT_GT(repeated, track->count / 3);
}

// A held sound stored as one window longer than any period (as dz can
// be) is cut with the rest, not kept whole as a sound's last period.
TEST(PeriodChoice, AHeldWindowLongerThanAPeriodShortens)
{
    for (const uint32_t tempo : {2000u, 3000u, 4000u}) {
        SCOPED_TRACE(tempo);
        const auto track = track_of({{5, period_kind::voiced, 100, 10, true},
                                     {13, period_kind::held, 947, 1, false},
                                     {5, period_kind::voiced, 100, 10, true}});
        orvena::choose_periods(*track, tempo);
        const period_mark &held = track->marks[10];
        EXPECT_EQ(held.times, 1);
        EXPECT_GT(held.heard, 0);
        EXPECT_LT(held.heard, 947 * 1000 / static_cast<int>(tempo) * 3 / 2);
        EXPECT_NEAR(static_cast<double>(heard_of(*track)), static_cast<double>(total_of(*track) * 1000 / tempo), 100.0);
    }
}

// One period, a pause alone, a track with nothing heard: nothing to take
// out, or only silence to cut; never a crash.
TEST(PeriodChoice, OnePeriodSilenceAloneAndEmptyTracks)
{
    const auto one = track_of({{1, period_kind::voiced, 100, 1, false}});
    orvena::choose_periods(*one, 6000);
    EXPECT_EQ(heard_of(*one), 100);

    const auto pause = track_of({{0, period_kind::silence, 650, 5, false}});
    orvena::choose_periods(*pause, 5000);
    EXPECT_NEAR(static_cast<double>(heard_of(*pause)), 650.0, 5.0);

    const auto unheard = track_of({{1, period_kind::voiced, 0, 3, false}});
    orvena::choose_periods(*unheard, 3000);
    for (int32_t i = 0; i < unheard->count; ++i)
        EXPECT_EQ(unheard->marks[i].times, 1);

    const auto empty = track_of({});
    orvena::choose_periods(*empty, 3000);
    EXPECT_EQ(empty->count, 0);
}

} // namespace
