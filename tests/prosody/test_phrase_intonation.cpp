// The contour at the end of a phrase over hand-built phoneme strings: which
// pitch and rate entries change, and by how much.
#include <gtest/gtest.h>

#include "phoneme_notation.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "prosody/phrase_intonation.h"
#include "test_context.h"

namespace orvena {
namespace {

static orvena::engine_context &engine = orvena_test::default_engine();

constexpr int16_t base_pitch = -2; // pitch setting 0
constexpr int16_t base_rate = 0;

using orvena_test::phoneme_bytes;

using changes = std::map<int32_t, int32_t>; // position -> amount added

struct contour {
    changes pitch;
    changes rate;
};

// Fills the tracks as the request driver does and returns what the stage
// added to each entry.
contour run_intonation(const std::string &codes, byte terminator, int16_t pitch = base_pitch)
{
    std::vector<byte> phonemes = phoneme_bytes(codes);
    const int32_t count = static_cast<int32_t>(phonemes.size()) - 2;
    for (int32_t i = 0; i < phoneme_capacity; ++i) {
        engine.pitch_track[i] = pitch;
        engine.rate_track[i] = base_rate;
    }
    engine.phrase_terminator = terminator;
    apply_phrase_intonation(engine, phonemes.data(), count);

    contour added;
    for (int32_t i = 0; i < phoneme_capacity; ++i) {
        if (engine.pitch_track[i] != pitch)
            added.pitch[i] = engine.pitch_track[i] - pitch;
        if (engine.rate_track[i] != base_rate)
            added.rate[i] = engine.rate_track[i] - base_rate;
    }
    return added;
}

struct intonation_case {
    const char *name;
    const char *codes;
    byte terminator;
    changes pitch;
    changes rate;
};

// ma to: last vowel o at 6, previous vowel a at 2.
constexpr const char *ma_to = "+ 36 1 + 39 21 5 + * *";
// kot: its one vowel at 3.
constexpr const char *kot = "+ 39 22 5 39 21 * + * *";
// radio: the i at 5 stands directly in front of the last vowel o at 6 and
// is passed over; the a at 2 is the previous vowel.
constexpr const char *radio = "+ 35 1 40 10 4 5 + * *";
// boa: o at 3 directly in front of the last vowel a at 4, nothing before.
constexpr const char *boa = "+ 40 9 5 1 + * *";
// w alone: no vowel.
constexpr const char *w = "+ * 41 27 + * *";

const intonation_case intonation_cases[] = {
    {"statement", ma_to, '.', {{2, -6}, {3, -6}, {6, -12}, {7, -12}}, {}},
    {"question", ma_to, '?', {{2, -8}, {3, -16}, {6, 20}, {7, 28}}, {{2, -1}, {3, -2}, {6, -2}, {7, -2}}},
    {"statement_one_vowel", kot, '.', {{3, -12}, {4, -12}}, {}},
    {"question_one_vowel", kot, '?', {{3, 16}, {4, 28}}, {{3, -2}, {4, -2}}},
    {"statement_adjacent_vowels", radio, '.', {{2, -6}, {3, -6}, {6, -12}, {7, -12}}, {}},
    {"question_adjacent_vowels", radio, '?', {{2, -8}, {3, -16}, {6, 20}, {7, 28}},
     {{2, -1}, {3, -2}, {6, -2}, {7, -2}}},
    {"statement_adjacent_vowels_only", boa, '.', {{4, -12}, {5, -12}}, {}},
    {"question_adjacent_vowels_only", boa, '?', {{4, 16}, {5, 28}}, {{4, -2}, {5, -2}}},
    {"exclamation", ma_to, '!', {}, {}},
    {"comma", ma_to, ',', {}, {}},
    {"end_of_text", ma_to, '\0', {}, {}},
    {"hyphen", "+ 36 1 + 39 21 5 + + +", '-', {}, {}},
    {"statement_no_vowel", w, '.', {}, {}},
    {"question_no_vowel", w, '?', {}, {}},
    {"question_single_blank", "+ + * *", '?', {}, {}},
};

void PrintTo(const intonation_case &c, std::ostream *out) { *out << c.name; }

class phrase_intonation_cases : public testing::TestWithParam<intonation_case> {};

TEST_P(phrase_intonation_cases, adds_the_contour)
{
    const intonation_case &c = GetParam();
    const contour added = run_intonation(c.codes, c.terminator);
    EXPECT_EQ(added.pitch, c.pitch);
    EXPECT_EQ(added.rate, c.rate);
}

INSTANTIATE_TEST_SUITE_P(phrases, phrase_intonation_cases, testing::ValuesIn(intonation_cases),
                         [](const testing::TestParamInfo<intonation_case> &info) { return info.param.name; });

TEST(phrase_intonation, changes_add_to_the_lowest_pitch)
{
    // Pitch setting -10 fills the track with -32; a statement lengthens the
    // last vowel's periods by 44 samples in all.
    run_intonation(ma_to, '.', -32);
    EXPECT_EQ(engine.pitch_track[6], -44);
    EXPECT_EQ(engine.pitch_track[7], -44);
    EXPECT_EQ(engine.pitch_track[2], -38);
    EXPECT_EQ(engine.pitch_track[1], -32);
}

} // namespace
} // namespace orvena
