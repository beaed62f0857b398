// The voice builder's own checks: the pair walk agrees with the unit
// sequencer, the validation refuses each kind of unsafe voice, the source
// voice renders at its pitch and lines up with its phoneme events, and the
// shipped voice passes the validation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <map>
#include <sstream>

#include "carriers.h"
#include "espeak_source.h"
#include "pair_census.h"
#include "pitch_following.h"
#include "signal_tools.h"
#include "sound_codes.h"
#include "voice_validation.h"

using namespace voice_builder;

namespace {

// "ma to" with a full stop: + 36 1 + 39 21 5 + * *
TEST(PairWalk, FollowsTheSequencerOverBoundariesAndPauses)
{
    std::vector<std::pair<int, int>> pairs;
    ASSERT_TRUE(phrase_pairs("ma to", pairs));
    const std::vector<std::pair<int, int>> expected = {{0, 36}, {36, 1}, {1, 39}, {39, 21},
                                                       {21, 5}, {5, 0},  {0, 0}};
    EXPECT_EQ(pairs, expected);
}

TEST(PairWalk, ReadsWindows1250Words)
{
    // "żaba": z. a b a
    std::vector<std::pair<int, int>> pairs;
    ASSERT_TRUE(phrase_pairs("\xBF" "aba", pairs));
    ASSERT_GE(pairs.size(), 2u);
    EXPECT_EQ(pairs[0], std::make_pair(0, 19));
    EXPECT_EQ(pairs[1], std::make_pair(19, 1));
}

// A census file keeps the voice bars' stops beside the pairs, and the stop
// chosen for a bar goes by place: the affricates count for d.
TEST(PairCensus, KeepsTheStopsAfterVoiceBars)
{
    const pair_counts pairs = {{{1, 40}, 7}, {{40, 9}, 3}, {{40, 14}, 4}};
    const bar_stop_counts bars = {{{1, 9}, 3}, {{1, 10}, 2}, {{1, 14}, 2}, {{5, 11}, 1}};
    const std::string path = ::testing::TempDir() + "census.txt";
    write_pair_counts(pairs, path, &bars);
    bar_stop_counts read_bars;
    EXPECT_EQ(read_pair_counts(path, &read_bars), pairs);
    EXPECT_EQ(read_bars, bars);
    EXPECT_EQ(read_pair_counts(path), pairs);  // a reader without bars takes the pairs alone
    const std::map<int, int> stops = commonest_bar_stops(bars);
    EXPECT_EQ(stops, (std::map<int, int>{{1, code_d}, {5, code_g}}));
    std::remove(path.c_str());
}

// A small voice that is valid: every unit one stored period of 100 samples,
// period 98, two crossfades, materials alternating as in a built voice.
struct valid_voice {
    voice_tables t;
    std::vector<char> rendered = std::vector<char>(unit_total, 1);
    std::vector<std::string> material = std::vector<std::string>(unit_total, "period");
    valid_voice()
    {
        for (int u = 0; u < unit_total; ++u) {
            t.unit_start[static_cast<std::size_t>(u)] = 1 + (u % 100) * 100;
            t.unit_length[static_cast<std::size_t>(u)] = 100;
            t.unit_period[static_cast<std::size_t>(u)] = 98;
            t.unit_transitions[static_cast<std::size_t>(u)] = 2;
        }
        for (std::size_t i = 1; i < 10001; ++i)
            t.sample_pool[i] = static_cast<int16_t>(8 + static_cast<int>(i % 200) - 100);
    }
    std::vector<std::string> check(const pair_counts *produced = nullptr,
                                   const std::vector<std::size_t> *sizes = nullptr) const
    {
        validation_input in;
        in.tables = &t;
        in.rendered = rendered;
        in.material = material;
        in.produced = produced;
        in.file_sizes = sizes;
        std::vector<std::string> notes;
        return validate_voice(in, notes);
    }
};

TEST(Validation, AcceptsAValidVoice)
{
    const valid_voice v;
    EXPECT_TRUE(v.check().empty());
}

TEST(Validation, RefusesEachUnsafeVoice)
{
    struct fault {
        const char *what;
        void (*apply)(valid_voice &);
    };
    const fault faults[] = {
        {"a unit reading past the pool", [](valid_voice &v) { v.t.unit_start[7] = 244870 - 50; }},
        {"a negative start", [](valid_voice &v) { v.t.unit_start[7] = -1; }},
        {"a period of 2000 at the lowest pitch", [](valid_voice &v) { v.t.unit_period[7] = 1952; }},
        {"a period of 0 at the highest pitch", [](valid_voice &v) { v.t.unit_period[7] = 1; }},
        {"too many transitions", [](valid_voice &v) { v.t.unit_transitions[7] = 41; }},
        {"negative transitions", [](valid_voice &v) { v.t.unit_transitions[7] = -1; }},
        {"a sample that overflows at amplitude 19", [](valid_voice &v) { v.t.sample_pool[5] = 8 + 1725; }},
        {"a long unit read enveloped at the lowest pitch",
         [](valid_voice &v) {
             v.t.unit_length[7] = 600;
             v.t.unit_period[7] = 553;  // 553 + 48 = 601 > 600
         }},
        {"a release in segment 0", [](valid_voice &v) { v.material[9] = "release"; }},
        {"a release faded in early", [](valid_voice &v) { v.material[11] = "release"; }},
    };
    for (const fault &f : faults) {
        valid_voice v;
        f.apply(v);
        EXPECT_FALSE(v.check().empty()) << f.what;
    }
}

TEST(Validation, KnowsTheEdgesOfTheSafeRange)
{
    valid_voice v;
    v.t.unit_period[7] = 1951;          // 1999 at the lowest pitch
    v.t.sample_pool[5] = 8 + 1724;      // 1724 * 19 = 32756
    v.t.unit_length[8] = 600;
    v.t.unit_period[8] = 551;           // 599 at the lowest pitch: still flat
    v.t.unit_transitions[9] = 40;
    v.material[13] = "release";         // segment 1, after a unit with one crossfade
    v.t.unit_transitions[12] = 1;
    EXPECT_TRUE(v.check().empty());
}

TEST(Validation, RefusesProducedPairsThatWereNotRendered)
{
    valid_voice v;
    const pair_counts produced = {{{5, 7}, 12}};
    EXPECT_TRUE(v.check(&produced).empty());
    v.rendered[static_cast<std::size_t>(unit_number(5, 7, 0))] = 0;
    EXPECT_FALSE(v.check(&produced).empty());
}

TEST(Validation, RefusesFilesOfTheWrongSize)
{
    valid_voice v;
    std::vector<std::size_t> sizes = {489740, 21168, 10584, 10584, 10584};
    EXPECT_TRUE(v.check(nullptr, &sizes).empty());
    sizes[4] = 10583;
    EXPECT_FALSE(v.check(nullptr, &sizes).empty());
}

class SourceVoice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { open_source_voice(SOURCE_VOICE); }
    static void TearDownTestSuite() { close_source_voice(); }
};

TEST_F(SourceVoice, SpeaksAtOneHundredSamplesAPeriod)
{
    EXPECT_NEAR(measure_source_f0(), source_f0_hz, 0.1);
}

TEST_F(SourceVoice, CarriersLineUpWithTheirCodes)
{
    // a vowel pair, a nasal, a voiced stop with its bar, an affricate, a
    // fricative after its lead-in, the pause
    const std::pair<int, int> pairs[] = {{5, 7}, {1, 37}, {40, 10}, {41, 25}, {41, 28}, {0, 36}, {2, 0}};
    for (const auto &[l, r] : pairs) {
        const carrier c = make_carrier(l, r);
        const rendering x = render_phonemes(to_espeak_phonemes(c.codes, c.stressed));
        std::vector<interval> iv;
        std::string error;
        ASSERT_TRUE(segment_carrier(c.codes, x, iv, error)) << l << " " << r << ": " << error;
        for (std::size_t i = 0; i < iv.size(); ++i) {
            EXPECT_LE(iv[i].begin, iv[i].end) << l << " " << r << " code " << i;
            EXPECT_LE(iv[i].end, static_cast<int>(x.samples.size()));
            if (i > 0 && !espeak_phoneme(c.codes[i]).empty())
                EXPECT_LE(iv[i - 1].begin, iv[i].begin);
        }
    }
}

// Decaying pulse trains at known periods, with the period's multiples in
// the lag range (the track must not halve the F0) and with silence and
// noise, which are not voiced.
TEST(FrameF0, ReadsPulseTrainsAndLeavesNoiseUnvoiced)
{
    for (const double period : {70.0, 100.0, 130.0, 146.0}) {
        voice_builder::signal x(3000, 0.0);
        for (double t = 0; t + 1 < static_cast<double>(x.size()); t += period)
            for (int i = 0; i < 60 && static_cast<std::size_t>(t) + static_cast<std::size_t>(i) < x.size(); ++i)
                x[static_cast<std::size_t>(t) + static_cast<std::size_t>(i)] +=
                    1000.0 * std::exp(-i / 12.0) * std::cos(0.6 * i);
        const voice_builder::signal hz = frame_f0(x, voice_rate, 70, 350, 70, 400, 0.7);
        ASSERT_FALSE(hz.empty());
        for (std::size_t f = 0; f + 10 < hz.size(); ++f)
            EXPECT_NEAR(hz[f], voice_rate / period, 0.01 * voice_rate / period) << "period " << period << " frame " << f;
    }
    voice_builder::signal quiet(2000, 0.0);
    uint32_t state = 12345;
    for (std::size_t i = 1000; i < quiet.size(); ++i) {
        state = state * 1664525u + 1013904223u;
        quiet[i] = static_cast<double>(state >> 16) - 32768.0;
    }
    for (double v : frame_f0(quiet, voice_rate, 70, 350, 70, 400, 0.7))
        EXPECT_EQ(v, 0.0);
}

// Every voiced sound of the shipped voice follows the pitch setting, the
// nasals and voiced fricatives as well as the vowels.
TEST(ShippedVoice, FollowsThePitchAtEverySetting)
{
    setenv("ORVENA_DATA", VOICE_DIR, 1);
    const std::vector<pitch_following> results = measure_pitch_following("");
    ASSERT_EQ(results.size(), std::size(pitch_settings));
    for (const pitch_following &r : results) {
        EXPECT_GT(r.voiced_frames, 1000) << "pitch " << r.setting;
        EXPECT_GE(r.share(), pitch_following_target) << "pitch " << r.setting;
        EXPECT_NEAR(r.target_hz, voice_rate / (100.0 - 3 * r.setting), 1e-9);
    }
}

TEST(ShippedVoice, PassesTheValidation)
{
    std::vector<std::size_t> sizes;
    const voice_tables t = read_voice_files(VOICE_DIR, sizes);
    validation_input in;
    in.tables = &t;
    in.file_sizes = &sizes;
    ASSERT_TRUE(read_unit_descriptions(std::string(VOICE_DIR) + "/units.txt", in))
        << "units.txt is shipped with the voice";
    ASSERT_EQ(in.rendered.size(), static_cast<std::size_t>(unit_total));
    // the pairs of a sample of real words must all have been rendered
    pair_counts produced;
    std::ifstream words("/usr/share/dict/polish");
    if (words) {
        const std::vector<std::string> list = read_polish_words("/usr/share/dict/polish");
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t i = 0; i < list.size(); i += 997)
            if (phrase_pairs(list[i], pairs))
                for (const auto &p : pairs)
                    ++produced[p];
        in.produced = &produced;
    }
    std::vector<std::string> notes;
    const std::vector<std::string> bad = validate_voice(in, notes);
    for (const auto &b : bad)
        ADD_FAILURE() << b;
}

} // namespace
