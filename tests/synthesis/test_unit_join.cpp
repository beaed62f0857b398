// Joining units: the full period, the crossfade periods with their
// lengths and weights, the envelope, the long-unit windows, the limits of
// the work buffers and of the output.
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "voice/voice_loading.h"
#include "synthesis/period_extraction.h"
#include "synthesis/unit_join.h"
#include "voice_fixture.h"
#include "voice_in_memory.h"
#include "test_context.h"

static orvena::engine_context &engine = orvena_test::default_engine();

namespace {

constexpr int16_t unused_sample = 0x7777;

class UnitJoin : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.database_loaded = 0;
        engine.output_position = 22;
        engine.noise_offset = 0;
        engine.compute_unheard_periods = false;
        std::fill(std::begin(sygnal_wyj), std::end(sygnal_wyj), unused_sample);
    }

    // Unit u: length stored samples at start, each with the signal value
    // signal(j) for its j-th sample.
    template <typename Signal>
    void set_unit(int u, int32_t start, int16_t length, int16_t period, int16_t transitions,
                  Signal signal)
    {
        voice.unit_start[static_cast<size_t>(u)] = start;
        voice.unit_length[static_cast<size_t>(u)] = length;
        voice.unit_period[static_cast<size_t>(u)] = period;
        voice.unit_transitions[static_cast<size_t>(u)] = transitions;
        for (int32_t j = 0; j < length; ++j)
            voice.sample_pool[static_cast<size_t>(start + j)] = static_cast<int16_t>(signal(j) + 8);
    }
    void set_flat_unit(int u, int32_t start, int16_t length, int16_t period, int16_t transitions,
                       int32_t value)
    {
        set_unit(u, start, length, period, transitions, [value](int32_t) { return value; });
    }

    void load()
    {
        orvena_test::load_fixture_voice(engine, voice);
        ASSERT_EQ(1, engine.database_loaded);
    }

    // The samples one join appends, made with values.
    std::vector<int16_t> join(int16_t first, int16_t second)
    {
        const int32_t before = engine.output_position;
        orvena::join_units(engine, first, second, values);
        return std::vector<int16_t>(sygnal_wyj + before, sygnal_wyj + engine.output_position);
    }

    orvena::join_values values{0, 0, 15};  // rate, pitch, amplitude
    orvena_test::fixture_voice voice;
};

// A unit of signal 1 fading into one of signal 100: every sample of the
// flat middle of a period reads first weight + 100 * second weight.
TEST_F(UnitJoin, CrossfadePeriodLengthsAndWeights)
{
    struct {
        int16_t first_period, second_period;
        int32_t full_length, crossfade_length;
    } cases[] = {
        {120, 100, 120, 114},  // step (100 - 120) / 3 = -6, the same for every period
        {100, 120, 100, 106},
        {100, 100, 100, 100},
        {120, 700, 120, 120},  // a long second period: no step
        {700, 100, 700, 100},  // a long first period: the crossfade takes the second's length
        {700, 650, 700, 650},
        {599, 300, 599, 500},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "periods " << c.first_period << ", " << c.second_period);
        set_flat_unit(10, 1000, 200, c.first_period, 3, 1);
        set_flat_unit(20, 2000, 200, c.second_period, 5, 100);
        load();
        engine.output_position = 22;

        const std::vector<int16_t> out = join(10, 20);
        ASSERT_EQ(c.full_length + 3 * c.crossfade_length, static_cast<int32_t>(out.size()));
        EXPECT_EQ(15, out[50]);
        const int16_t weights[3] = {15 + 100 * 0, 10 + 100 * 5, 5 + 100 * 10};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(weights[k], out[static_cast<size_t>(c.full_length + k * c.crossfade_length + 50)])
                << "crossfade period " << k;
    }
}

// Observed through the samples appended: one period of 100, then N more.
TEST_F(UnitJoin, CrossfadeCountFromTheFirstUnitAndTheRate)
{
    struct {
        int16_t transitions, rate;
        int32_t count;
    } cases[] = {
        {4, 0, 4},   {4, 10, 0},  {4, -10, 14}, {4, 3, 1},     {4, 4, 0},
        {4, 5, 0},   {1, -10, 11}, {0, -10, 0}, {0, 10, 0},    {-3, -10, 0},
        {-3, 0, 0},
        {32767, -1, 0},  // the count is 16-bit: 32768 reads negative
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "transitions " << c.transitions << " rate " << c.rate);
        set_flat_unit(7, 0, 200, 100, c.transitions, 1);
        set_flat_unit(8, 300, 200, 100, 9, 1);  // the second unit's count plays no part
        load();
        engine.output_position = 22;
        values.rate = c.rate;
        EXPECT_EQ(100 * (1 + c.count), static_cast<int32_t>(join(7, 8).size()));
    }
}

TEST_F(UnitJoin, PitchShortensThePeriodDownToHalfItsNaturalLength)
{
    struct {
        int16_t period, pitch;
        int32_t length;
    } cases[] = {
        {101, 60, 50},   {101, 51, 50},  {101, 50, 51}, {101, 0, 101}, {101, -44, 145},
        {1, 0, 1},       {0, 10, 0},     {-7, 0, 0},   // nothing to append
        {32767, -1, 2000},  // wraps to -32768, floored at 16383, cut to the buffer
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " pitch " << c.pitch);
        set_flat_unit(3, 0, 100, c.period, 0, 1);
        load();
        engine.output_position = 22;
        values.pitch = c.pitch;
        EXPECT_EQ(c.length, static_cast<int32_t>(join(3, 3).size()));
    }
}

// The envelope over 100 samples at weight 10, as a unit of signal 1 shows
// it: taken over the target when the unit is longer, over the stored
// length (then silence) when it is not. Nothing past the unit is read.
TEST_F(UnitJoin, EnvelopeOverTheTargetOrTheStoredLength)
{
    std::vector<int16_t> rise_hold_fall;
    for (int16_t e = 0; e <= 10; ++e)
        rise_hold_fall.push_back(e);
    rise_hold_fall.insert(rise_hold_fall.end(), 71, 10);
    for (int16_t e = 9; e >= 1; --e)
        rise_hold_fall.insert(rise_hold_fall.end(), 2, e);
    ASSERT_EQ(100u, rise_hold_fall.size());

    set_flat_unit(1, 1000, 200, 0, 0, 1);  // longer than the target
    set_flat_unit(2, 2000, 100, 0, 0, 1);  // shorter than the target
    set_flat_unit(3, 2100, 50, 0, 0, 30000);  // right behind unit 2
    load();

    orvena::period_buffer buffer;
    std::fill(std::begin(buffer), std::end(buffer), unused_sample);
    orvena::extract_period(engine, buffer, 1000, 200, 100, 10);
    EXPECT_EQ(rise_hold_fall, std::vector<int16_t>(buffer, buffer + 100));
    EXPECT_EQ(unused_sample, buffer[100]);

    engine.noise_offset = 500;
    orvena::extract_period(engine, buffer, 2000, 100, 130, 10);
    std::vector<int16_t> expected = rise_hold_fall;
    expected.insert(expected.end(), 30, 0);
    EXPECT_EQ(expected, std::vector<int16_t>(buffer, buffer + 130));
    EXPECT_EQ(0, engine.noise_offset) << "an extraction not longer than its unit resets the offset";
}

// The envelope for every stretch length a period can have and for weights
// of either sign, up to the extremes of 16 bits, against its definition by
// truncating division.
TEST_F(UnitJoin, EnvelopeMatchesItsDivisionsForEveryLengthAndWeight)
{
    const auto defined = [](int32_t i, int32_t m, int32_t w) {
        if (i <= m / 10)
            return (w * 10 * i) / m;
        if (i <= (8 * m) / 10)
            return w;
        return 5 * w - (5 * w * i) / m;
    };
    set_flat_unit(1, 0, 599, 0, 0, 1);   // longer than every target below 599
    set_flat_unit(2, 1000, 1999, 0, 0, 1);  // read over its first m samples as a unit of m
    load();

    orvena::period_buffer buffer;
    for (const int16_t w : {1, 7, 15, 19, 255, -3, -19, 32767, -32768}) {
        for (int16_t m = 1; m < 2000; ++m) {
            std::vector<int16_t> expected(static_cast<size_t>(m));
            for (int32_t i = 0; i < m; ++i)
                expected[static_cast<size_t>(i)] = static_cast<int16_t>(defined(i, m, w));
            if (m < 599) {
                orvena::extract_period(engine, buffer, 0, 599, m, w);
                ASSERT_EQ(expected, std::vector<int16_t>(buffer, buffer + m)) << "target " << m << " weight " << w;
            }
            orvena::extract_period(engine, buffer, 1000, m, 2000, w);
            ASSERT_EQ(expected, std::vector<int16_t>(buffer, buffer + m)) << "stored " << m << " weight " << w;
            ASSERT_EQ(std::vector<int16_t>(static_cast<size_t>(2000 - m), 0), std::vector<int16_t>(buffer + m, buffer + 2000));
        }
    }
}

TEST_F(UnitJoin, ProductsAndMixesKeepTheLow16Bits)
{
    set_flat_unit(1, 0, 100, 0, 0, 1000);
    load();
    orvena::period_buffer a;
    // (1000 * 40) = 40000 reads -25536; a sum of two of them 14464.
    orvena::extract_period(engine, a, 0, 100, 50, 40);
    EXPECT_EQ(-25536, a[25]);
    orvena::add_period(engine, a, 0, 100, 50, 40);
    EXPECT_EQ(14464, a[25]);
    // A period of weight 0 added changes nothing, however long.
    orvena::add_period(engine, a, 0, 100, 2000, 0);
    EXPECT_EQ(14464, a[25]);
}

// A crossfade period made in one pass equals the first period written and
// the second added onto it, with the same moves of the offset: material
// longer and shorter than the target, of equal and unequal lengths, long
// units, weights of either sign and zero, targets cut to the buffer.
TEST_F(UnitJoin, MixedPeriodsEqualAPeriodAddedOntoAnother)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-30000, 30000);
    set_unit(1, 0, 300, 0, 0, [&](int32_t) { return value(random); });
    set_unit(2, 1000, 120, 0, 0, [&](int32_t) { return value(random); });
    set_unit(3, 2000, 900, 0, 0, [&](int32_t) { return value(random); });
    load();
    struct source {
        int32_t start;
        int16_t length;
    };
    const source sources[] = {{0, 300}, {0, 120}, {1000, 120}, {1000, 80}, {2000, 900}, {2000, 0}};
    const int16_t weights[] = {15, 0, -7, 32767, -32768};
    orvena::period_buffer separate;
    orvena::period_buffer mixed;
    for (const source &a : sources)
        for (const source &b : sources)
            for (const int16_t target : {int16_t{1}, int16_t{60}, int16_t{100}, int16_t{120}, int16_t{250},
                                         int16_t{2400}})
                for (const int16_t wa : weights)
                    for (const int16_t wb : weights) {
                        engine.noise_offset = 300;
                        orvena::extract_period(engine, separate, a.start, a.length, target, wa);
                        orvena::add_period(engine, separate, b.start, b.length, target, wb);
                        const int32_t offset = engine.noise_offset;
                        engine.noise_offset = 300;
                        orvena::extract_mixed_periods(engine, mixed, {a.start, a.length, wa}, {b.start, b.length, wb},
                                                      target);
                        const std::size_t n = target < 2000 ? static_cast<std::size_t>(target) : 2000u;
                        ASSERT_EQ(std::vector<int16_t>(separate, separate + n), std::vector<int16_t>(mixed, mixed + n))
                            << a.length << " and " << b.length << " into " << target << " at " << wa << ", " << wb;
                        ASSERT_EQ(offset, engine.noise_offset);
                    }
}

// A weight of zero gives silence of the target length; the offset moves
// all the same.
TEST_F(UnitJoin, ZeroWeightIsSilenceOfTheTargetLength)
{
    set_unit(4, 0, 1000, 300, 0, [](int32_t j) { return j + 1; });
    load();
    values.amplitude = 0;
    const std::vector<int16_t> out = join(4, 4);
    EXPECT_EQ(std::vector<int16_t>(300, 0), out);
    EXPECT_EQ(100, engine.noise_offset);
}

// A long unit, longer than the target, is read at the running offset with
// a flat weight; the offset moves by 100 and starts again when the next
// window would run past the unit. Other units move the same offset by
// their own lengths.
TEST_F(UnitJoin, LongUnitWindowsMoveThroughTheStoredMaterial)
{
    set_unit(4, 5000, 1000, 300, 0, [](int32_t j) { return j; });
    set_flat_unit(5, 0, 50, 80, 0, 1);      // not longer than its period
    set_unit(6, 5000, 1000, 950, 0, [](int32_t j) { return j; });
    set_unit(7, 9000, 599, 100, 0, [](int32_t j) { return j; });  // short: no window
    load();
    values.amplitude = 1;

    struct {
        int16_t unit;
        int32_t window;  // first signal value of the period; -1: not a window
    } steps[] = {
        {4, 100}, {4, 200}, {4, 300}, {4, 400}, {4, 500}, {4, 600}, {4, 700}, {4, 0}, {4, 100},
        {5, -1},  {4, 100},  // the short unit left the offset at 0
        {4, 200}, {6, 0},    {4, 100},
        {4, 200}, {7, -1},   {4, 400},  // the short unit moved the offset to 300
    };
    for (const auto &step : steps) {
        const std::vector<int16_t> out = join(step.unit, step.unit);
        if (step.window < 0)
            continue;
        SCOPED_TRACE(testing::Message() << "unit " << step.unit << " window " << step.window);
        ASSERT_FALSE(out.empty());
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_EQ(step.window + static_cast<int32_t>(i), out[i]) << i;
    }
}

// Periods of 2000 samples or more are cut to 2000 wherever they are used:
// extraction (its offset test included), mixing and appending. The step
// and the long-period tests see the uncut lengths.
TEST_F(UnitJoin, PeriodsAreCutTo2000Samples)
{
    set_unit(1, 0, 2400, 2500, 2, [](int32_t j) { return j; });
    set_unit(2, 5000, 2100, 2100, 0, [](int32_t j) { return 10000 + j; });
    load();
    values.amplitude = 2;

    const std::vector<int16_t> out = join(1, 2);
    ASSERT_EQ(3u * 2000u, out.size());
    std::vector<int16_t> expected;
    for (int32_t i = 0; i < 2000; ++i)  // window at 100, weight 2
        expected.push_back(static_cast<int16_t>(2 * (100 + i)));
    for (int32_t i = 0; i < 2000; ++i)  // first alone, window at 200
        expected.push_back(static_cast<int16_t>(2 * (200 + i)));
    for (int32_t i = 0; i < 2000; ++i)  // both at weight 1, windows at 100 and 0
        expected.push_back(static_cast<int16_t>((100 + i) + (10000 + i)));
    EXPECT_EQ(expected, out);
    EXPECT_EQ(22 + 6000, engine.output_position);
}

// A block that does not fit is dropped whole; a later shorter one may fit.
TEST_F(UnitJoin, BlocksThatNoLongerFitAreDropped)
{
    set_flat_unit(10, 1000, 200, 120, 3, 1);
    set_flat_unit(20, 2000, 200, 100, 0, 100);
    load();
    const std::vector<int16_t> whole = join(10, 20);
    ASSERT_EQ(462u, whole.size());

    for (const bool skipping : {true, false}) {
        SCOPED_TRACE(skipping ? "skipping" : "computing every period");
        engine.compute_unheard_periods = !(skipping);
        std::fill(std::begin(sygnal_wyj), std::end(sygnal_wyj), unused_sample);
        engine.output_position = 559880;  // 120 do not fit, 114 do
        orvena::join_units(engine, 10, 20, values);
        EXPECT_EQ(559994, engine.output_position);
        EXPECT_EQ(std::vector<int16_t>(whole.begin() + 120, whole.begin() + 234),
                  std::vector<int16_t>(sygnal_wyj + 559880, sygnal_wyj + 559994));
        EXPECT_EQ(std::vector<int16_t>(6, unused_sample),
                  std::vector<int16_t>(sygnal_wyj + 559994, sygnal_wyj + 560000));
    }
}

// Negative stored lengths and periods yield no reads and no samples.
TEST_F(UnitJoin, NegativeLengthsReadNothing)
{
    set_flat_unit(1, 0, 0, 100, 2, 0);
    voice.unit_length[1] = -40;
    voice.unit_start[1] = 244869;
    set_flat_unit(2, 0, 0, -300, 0, 0);
    load();
    EXPECT_EQ(std::vector<int16_t>(300, 0), join(1, 1));
    EXPECT_TRUE(join(2, 1).empty());
}

// The offset after many crossfade periods, jumped over, is the offset
// after taking them one by one.
TEST(NoiseOffset, RepeatedAdvancesMatchOneByOne)
{
    const auto one_by_one = [](int32_t offset, int16_t first, int16_t second, int16_t target,
                               int32_t count) {
        engine.noise_offset = offset;
        for (int32_t k = 0; k < count; ++k) {
            orvena::advance_noise_offset(engine, first, target);
            orvena::advance_noise_offset(engine, second, target);
        }
        return engine.noise_offset;
    };
    const auto jumped = [](int32_t offset, int16_t first, int16_t second, int16_t target,
                           int32_t count) {
        engine.noise_offset = offset;
        orvena::advance_noise_offset_repeatedly(engine, first, second, target, count);
        return engine.noise_offset;
    };

    struct {
        int32_t offset;
        int16_t first, second, target;
        int32_t count;
    } cases[] = {
        {0, 1000, 1000, 300, 1},     {0, 1000, 1000, 300, 7},     {0, 1000, 3000, 300, 30000},
        {0, 50, 3000, 80, 30000},    {0, 3000, 50, 80, 29999},    {0, 0, 0, 0, 5},
        {0, -5, -5, 10, 3},          {0, 32767, 32767, -32768, 30000}, {0, 32767, 601, 1, 12345},
        {2147483600, 700, 700, 100, 3},  {12345, 20000, 700, 100, 999},  {0, 700, 900, 100, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " " << c.first << " " << c.second << " "
                                        << c.target << " " << c.count);
        EXPECT_EQ(one_by_one(c.offset, c.first, c.second, c.target, c.count),
                  jumped(c.offset, c.first, c.second, c.target, c.count));
    }

    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> length(-100, 6000);
    std::uniform_int_distribution<int> count(0, 3000);
    for (int n = 0; n < 2000; ++n) {
        const auto first = static_cast<int16_t>(length(random));
        const auto second = static_cast<int16_t>(length(random));
        const auto target = static_cast<int16_t>(length(random) / 4);
        const int32_t offset = 100 * (length(random) / 200);
        const int32_t periods = count(random);
        ASSERT_EQ(one_by_one(offset, first, second, target, periods),
                  jumped(offset, first, second, target, periods))
            << first << " " << second << " " << target << " " << offset << " " << periods;
    }
}

// Leaving out periods the output cannot take changes nothing: a run of
// hostile joins near the end of the output gives the same image, position
// and offset as computing every period.
TEST_F(UnitJoin, SkippingUnheardPeriodsChangesNothing)
{
    std::mt19937 random(7);
    const auto pick = [&random](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    constexpr int unit_total = 40;
    for (int u = 0; u < unit_total; ++u) {
        // Short and long units, some longer than the work buffers; most
        // periods short, some of 2000 samples or more.
        const int kind = pick(0, 3);
        const int stored = kind == 0 ? pick(-20, 100) : kind == 1 ? pick(2000, 2600) : pick(100, 1500);
        const auto length = static_cast<int16_t>(stored);
        const auto period = static_cast<int16_t>(pick(0, 3) == 0 ? pick(1900, 2600) : pick(-50, 700));
        set_unit(u, 4000 * u, length, period, static_cast<int16_t>(pick(-5, 120)),
                 [u](int32_t j) { return (u * 37 + j) % 700 - 350; });
    }
    load();

    struct join_step {
        int16_t first, second, amplitude, pitch, rate;
        int32_t restart;  // output position to start from, 0: go on
    };
    std::vector<join_step> steps;
    for (int n = 0; n < 150; ++n)
        steps.push_back({static_cast<int16_t>(pick(0, unit_total - 1)),
                         static_cast<int16_t>(pick(0, unit_total - 1)),
                         static_cast<int16_t>(pick(0, 40)), static_cast<int16_t>(pick(-30, 30)),
                         static_cast<int16_t>(pick(-10, 10)),
                         pick(0, 3) == 0 ? pick(540000, 559999) : 0});

    struct outcome {
        std::vector<int32_t> positions, offsets;
        std::vector<int16_t> image;
    } runs[2];
    for (int run = 0; run < 2; ++run) {
        engine.compute_unheard_periods = !(run == 0);
        std::fill(std::begin(sygnal_wyj), std::end(sygnal_wyj), unused_sample);
        engine.output_position = 530000;
        engine.noise_offset = 0;
        for (const join_step &s : steps) {
            if (s.restart != 0)
                engine.output_position = s.restart;
            values.amplitude = s.amplitude;
            values.pitch = s.pitch;
            values.rate = s.rate;
            orvena::join_units(engine, s.first, s.second, values);
            runs[run].positions.push_back(engine.output_position);
            runs[run].offsets.push_back(engine.noise_offset);
        }
        runs[run].image.assign(sygnal_wyj + 530000, sygnal_wyj + 560000);
    }
    EXPECT_EQ(runs[1].positions, runs[0].positions);
    EXPECT_EQ(runs[1].offsets, runs[0].offsets);
    EXPECT_TRUE(runs[1].image == runs[0].image);
}

} // namespace
