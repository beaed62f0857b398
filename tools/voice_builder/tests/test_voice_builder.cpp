// The voice builder's own checks: the pair walk agrees with the unit
// sequencer, the validation refuses each kind of unsafe voice, the source
// voices render at their periods and line up with their phoneme events,
// and the shipped voices are cut at their source's period, pass the
// validation and follow the pitch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <fstream>
#include <map>
#include <sstream>

#include "carriers.h"
#include "engine_speech.h"
#include "espeak_source.h"
#include "pair_census.h"
#include "pitch_following.h"
#include "signal_tools.h"
#include "sound_codes.h"
#include "voice_validation.h"

using namespace voice_builder;

namespace {

// The value of key in a voice description (key=value lines); fails the
// test when there is none.
std::string described(const std::string &directory, const std::string &key)
{
    std::ifstream in(directory + "/voice.txt");
    EXPECT_TRUE(in) << directory << "/voice.txt";
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    ADD_FAILURE() << directory << "/voice.txt has no " << key;
    return "";
}

// A shipped voice, the espeak-ng voice file it is built from and that
// source's glottal period, both from its description.
struct shipped_voice {
    std::string directory, source;
    int period = 0;
};

std::vector<shipped_voice> shipped_voices()
{
    std::vector<shipped_voice> voices;
    for (const char *name : {"default", "ala"}) {
        const std::string directory = std::string(VOICES_DIR) + "/" + name;
        voices.push_back({directory, std::string(ESPEAK_VOICE_DIR) + "/" + described(directory, "espeak-voice"),
                          std::stoi(described(directory, "period"))});
    }
    return voices;
}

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
    static void SetUpTestSuite() { open_source_voice(SOURCE_VOICE, 100); }
    static void TearDownTestSuite() { close_source_voice(); }
};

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

// A source voice speaks at its period, and its glottal phases fall inside
// it. Exits with 0 when it does (a process opens one source voice only).
[[noreturn]] void check_source_voice(const shipped_voice &v)
{
    int failures = 0;
    auto fail = [&](const std::string &what) {
        std::fprintf(stderr, "%s: %s\n", v.source.c_str(), what.c_str());
        ++failures;
    };
    open_source_voice(v.source, v.period);
    const double f0 = measure_source_f0();
    if (std::fabs(f0 - static_cast<double>(voice_rate) / v.period) > 0.1)
        fail("F0 " + std::to_string(f0) + " Hz");
    const rendering r = render_phonemes("t'a:ma:");
    const std::vector<int> phase = cut_phase_map(r.samples);
    long voiced = 0;
    for (int p : phase) {
        if (p >= v.period)
            fail("a phase past the period: " + std::to_string(p));
        voiced += p >= 0 ? 1 : 0;
    }
    if (voiced < 10 * v.period)
        fail("hardly voiced");
    const int first = period_start(r.samples, phase, static_cast<double>(r.samples.size()) / 2, false);
    if (period_start(r.samples, phase, first + 1.5 * v.period, false) != first + v.period)
        fail("periods do not follow one another at the period");
    close_source_voice();
    std::fflush(stderr);
    std::_Exit(failures == 0 ? 0 : 1);
}

TEST(SourceVoicesDeathTest, SpeakAtTheirPeriods)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const shipped_voice &v : shipped_voices())
        EXPECT_EXIT(check_source_voice(v), ::testing::ExitedWithCode(0), "") << v.source;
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

// Every voiced sound of each shipped voice follows the pitch setting, at
// every setting on its own, the nasals, voiced fricatives, stops and
// affricates as well as the vowels.
TEST(ShippedVoices, FollowThePitchAtEverySetting)
{
    for (const shipped_voice &v : shipped_voices()) {
        use_voice(v.directory);
        const std::vector<pitch_following> results = measure_pitch_following("");
        ASSERT_EQ(results.size(), static_cast<std::size_t>(highest_pitch_setting - lowest_pitch_setting + 1));
        for (const pitch_following &r : results) {
            EXPECT_GT(r.voiced_frames, 1000) << v.directory << " pitch " << r.setting;
            EXPECT_GE(r.share(), pitch_following_target) << v.directory << " pitch " << r.setting;
            EXPECT_NEAR(r.target_hz, voice_rate / (v.period - 3.0 * r.setting), 1e-9) << v.directory;
        }
    }
}

// The units are cut at the source's period: every stored glottal period is
// one period long and plays it at the default pitch (2 samples more than
// its value), and every held voiced stretch plays at that period and holds
// whole blocks of the engine's window step, 100 samples.
TEST(ShippedVoices, CutTheirUnitsAtTheirSourcesPeriod)
{
    for (const shipped_voice &v : shipped_voices()) {
        std::vector<std::size_t> sizes;
        const voice_tables t = read_voice_files(v.directory, sizes);
        validation_input in;
        ASSERT_TRUE(read_unit_descriptions(v.directory + "/units.txt", in)) << v.directory;
        std::map<std::string, int> seen;
        for (int u = 0; u < unit_total; ++u) {
            const std::string &m = in.material[static_cast<std::size_t>(u)];
            const int length = t.unit_length[static_cast<std::size_t>(u)];
            const int period = t.unit_period[static_cast<std::size_t>(u)];
            if (m == "period") {
                EXPECT_EQ(length, v.period) << v.directory << " unit " << u;
            } else if (m == "held voicing" || m == "voice bar") {
                EXPECT_EQ(length % 100, 0) << v.directory << " unit " << u;
                EXPECT_GE(length, 600) << v.directory << " unit " << u;
            } else {
                continue;
            }
            EXPECT_EQ(period, v.period - 2) << v.directory << " unit " << u;
            ++seen[m];
        }
        EXPECT_GT(seen["period"], 1000) << v.directory;
        EXPECT_GT(seen["held voicing"], 100) << v.directory;
        EXPECT_GT(seen["voice bar"], 10) << v.directory;
    }
}

TEST(ShippedVoices, PassTheValidation)
{
    // the pairs of a sample of real words must all have been rendered
    const std::vector<std::string> list = read_polish_words("/usr/share/dict/polish");
    ASSERT_GT(list.size(), 100000u) << "wpolish is installed";
    pair_counts produced;
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < list.size(); i += 997)
        if (phrase_pairs(list[i], pairs))
            for (const auto &p : pairs)
                ++produced[p];
    for (const shipped_voice &v : shipped_voices()) {
        std::vector<std::size_t> sizes;
        const voice_tables t = read_voice_files(v.directory, sizes);
        validation_input in;
        in.tables = &t;
        in.file_sizes = &sizes;
        ASSERT_TRUE(read_unit_descriptions(v.directory + "/units.txt", in))
            << "units.txt is shipped with " << v.directory;
        ASSERT_EQ(in.rendered.size(), static_cast<std::size_t>(unit_total));
        in.produced = &produced;
        std::vector<std::string> notes;
        const std::vector<std::string> bad = validate_voice(in, notes);
        for (const auto &b : bad)
            ADD_FAILURE() << v.directory << ": " << b;
    }
}

} // namespace
