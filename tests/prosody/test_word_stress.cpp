// Word stress over hand-built phoneme strings: each case gives the letter
// string, the phoneme string the letter-to-sound rules make of it, and the
// positions whose amplitude the stage raises.
#include <gtest/gtest.h>

#include "phoneme_notation.h"

#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "prosody/word_stress.h"
#include "test_context.h"

namespace orvena {
namespace {

static orvena::engine_context &engine = orvena_test::default_engine();

constexpr int16_t untouched = -7; // entries behind count + 1 hold earlier values

// "+ 36 1 + * *" -> the bytes of a phoneme string with its terminator.
using orvena_test::phoneme_bytes;

// The same string with boundary end markers instead of pause markers.
std::string with_boundary_ending(std::string codes)
{
    const std::string pauses = "* *";
    EXPECT_EQ(codes.substr(codes.size() - pauses.size()), pauses);
    codes.replace(codes.size() - pauses.size(), pauses.size(), "+ +");
    return codes;
}

struct stress_run {
    std::vector<byte> phonemes;
    int32_t count;
};

// Fills the amplitude track as the request driver does (volume_level at
// positions 0 to count) and runs the stage.
stress_run run_stress(const std::string &letters, const std::string &codes, int16_t volume = 15,
                      int16_t fill = -1)
{
    stress_run run{phoneme_bytes(codes), 0};
    run.count = static_cast<int32_t>(run.phonemes.size()) - 2;
    engine.volume_level = volume;
    for (int16_t &entry : engine.amplitude_track)
        entry = untouched;
    for (int32_t i = 0; i <= run.count; ++i)
        engine.amplitude_track[i] = fill < 0 ? volume : fill;
    apply_word_stress(engine, reinterpret_cast<const byte *>(letters.c_str()), run.phonemes.data(), run.count);
    return run;
}

std::set<int32_t> changed_positions(const stress_run &run, int16_t volume = 15)
{
    std::set<int32_t> changed;
    for (int32_t i = 0; i <= phoneme_capacity; ++i) {
        const int16_t before = i <= run.count ? volume : untouched;
        if (engine.amplitude_track[i] != before)
            changed.insert(i);
    }
    return changed;
}

struct stress_case {
    const char *name;
    const char *letters; // Windows-1250, with the final blank
    const char *codes;   // with pause end markers
    std::set<int32_t> with_pauses;
    std::set<int32_t> with_boundaries;
};

const stress_case stress_cases[] = {
    // ma has one vowel and no clitic behind it: its stress lands on kot.
    // psa, the last word, gets its own penultimate stress at s and a.
    {"kot_ma_psa", "kot ma psa ", "+ 39 22 5 39 21 * + 36 1 + 39 20 41 28 1 + * *",
     {2, 3, 14, 15}, {2, 3, 14, 15}},
    {"mama", "mama ", "+ 36 1 36 1 + * *", {1, 2}, {1, 2}},
    // One vowel in the only word: nothing to stress.
    {"dom", "dom ", "+ 40 10 5 36 + * *", {}, {}},
    // The preposition leans on stole, which keeps its own penultimate stress;
    // the extra pass with an empty word stresses count and count + 1 when the
    // end markers are pauses, and the same positions again when they are
    // boundaries.
    {"na_stole", "na stole ", "+ 37 1 + 41 28 39 21 5 33 2 + * *", {7, 8, 13, 14}, {7, 8}},
    // mi leans on daj and takes the stress itself.
    {"daj_mi", "daj mi ", "+ 40 10 1 32 + 36 4 + * *", {6, 7, 10, 11}, {6, 7}},
    // idę ("id\xEA"): na is the clitic of idę here and carries the stress;
    // spacer is an ordinary last word.
    {"ide_na_spacer", "id\xEA na spacer ",
     "+ * 4 40 10 3 * + 37 1 + 41 28 39 20 1 41 24 2 35 + * *", {8, 9, 14, 15}, {8, 9, 14, 15}},

    // Parts of preposition entries group like prepositions. Were przez and
    // ze not prepositions, their own single vowel would send the stress back
    // onto the last vowel of mama (3 and 4).
    {"przez_is_a_preposition", "mama przez las ",
     "+ 36 1 36 1 + 39 20 41 30 2 41 28 * + 33 1 41 28 + * *", {1, 2, 15, 16, 21, 22}, {1, 2, 15, 16}},
    // mną ("mn\xB9"): its vowel is followed by a pause marker inside the word.
    {"ze_is_a_preposition", "mama ze mn\xB9 ", "+ 36 1 36 1 + * 17 2 + 36 37 6 * + * *",
     {1, 2, 11, 12, 16, 17}, {1, 2, 11, 12}},
    // a and i are prepositions only as the current word; ungrouped, tak would
    // pass its stress to the a or i in front of it.
    {"a_is_a_preposition", "a tak mama ", "+ * 1 + 39 21 1 39 22 + 36 1 36 1 + * *", {5, 6, 10, 11},
     {5, 6, 10, 11}},
    {"i_is_a_preposition", "i tak mama ", "+ 4 + 39 21 1 39 22 + 36 1 36 1 + * *", {4, 5, 9, 10},
     {4, 5, 9, 10}},

    // Parts of clitic entries group like clitics: mama then loses its
    // stress to the clitic, and the group counts as the last word's.
    {"nie_is_a_clitic", "mama nie ", "+ 36 1 36 1 + 38 2 + * *", {6, 7, 10, 11}, {6, 7}},
    {"na_is_a_clitic", "mama na ", "+ 36 1 36 1 + 37 1 + * *", {6, 7, 10, 11}, {6, 7}},
    {"i_is_a_clitic", "mama i ", "+ 36 1 36 1 * + 4 * + * *", {6, 7, 11, 12}, {6, 7}},
    {"a_is_a_clitic", "mama a ", "+ 36 1 36 1 * + 1 * + * *", {6, 7, 11, 12}, {6, 7}},
    {"o_is_a_clitic", "mama o ", "+ 36 1 36 1 * + 5 * + * *", {6, 7, 11, 12}, {6, 7}},
    // A word in neither list: both words keep their own stress.
    {"tak_is_no_clitic", "mama tak ", "+ 36 1 36 1 + 39 21 1 39 22 + * *", {1, 2, 7, 8}, {1, 2, 7, 8}},
};

void PrintTo(const stress_case &c, std::ostream *out) { *out << c.name; }

class word_stress_cases : public testing::TestWithParam<stress_case> {};

TEST_P(word_stress_cases, stresses_expected_positions_with_pause_ending)
{
    const stress_case &c = GetParam();
    const stress_run run = run_stress(c.letters, c.codes);
    EXPECT_EQ(changed_positions(run), c.with_pauses);
    for (int32_t position : c.with_pauses)
        EXPECT_EQ(engine.amplitude_track[position], 19) << "position " << position;
}

TEST_P(word_stress_cases, stresses_expected_positions_with_boundary_ending)
{
    const stress_case &c = GetParam();
    const stress_run run = run_stress(c.letters, with_boundary_ending(c.codes));
    EXPECT_EQ(changed_positions(run), c.with_boundaries);
}

TEST_P(word_stress_cases, leaves_both_strings_unchanged)
{
    const stress_case &c = GetParam();
    const std::string letters = c.letters;
    const stress_run run = run_stress(letters, c.codes);
    EXPECT_EQ(run.phonemes, phoneme_bytes(c.codes));
    EXPECT_EQ(letters, c.letters);
}

INSTANTIATE_TEST_SUITE_P(phrases, word_stress_cases, testing::ValuesIn(stress_cases),
                         [](const testing::TestParamInfo<stress_case> &info) { return info.param.name; });

TEST(word_stress, stress_value_over_every_volume_level)
{
    // trunc(volume x 1.33): 3 stays 3, 4 becomes 5.
    const int16_t expected[16] = {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 17, 18, 19};
    for (int16_t volume = 0; volume <= 15; ++volume) {
        run_stress("mama ", "+ 36 1 36 1 + * *", volume);
        EXPECT_EQ(engine.amplitude_track[1], expected[volume]) << "volume " << volume;
        EXPECT_EQ(engine.amplitude_track[2], expected[volume]) << "volume " << volume;
        for (int32_t i : {0, 3, 4, 5, 6, 7})
            EXPECT_EQ(engine.amplitude_track[i], volume) << "volume " << volume << " position " << i;
    }
}

TEST(word_stress, stress_value_replaces_what_the_track_held)
{
    run_stress("mama ", "+ 36 1 36 1 + * *", 15, 100);
    EXPECT_EQ(engine.amplitude_track[1], 19);
    EXPECT_EQ(engine.amplitude_track[2], 19);
    EXPECT_EQ(engine.amplitude_track[3], 100);
}

TEST(word_stress, grouped_last_word_of_the_longest_string_writes_past_count)
{
    // A clitic group at the very end of a string with count 999: the extra
    // pass with an empty word stresses count and count + 1, the entry
    // behind the last code position.
    std::string codes = "+";
    for (int i = 0; i < 496; ++i)
        codes += " 36 1";
    codes += " 36 + 38 2 + * *";
    const stress_run run = run_stress("mama nie ", codes);
    ASSERT_EQ(run.count, 999);
    EXPECT_EQ(changed_positions(run), (std::set<int32_t>{995, 996, 999, 1000}));
}

TEST(word_stress, group_search_steps_back_over_pause_and_boundary_markers)
{
    // ma psa: the search for the group of psa starts from its last code,
    // whichever markers stand between that code and the given end.
    const std::vector<byte> ma_psa = phoneme_bytes("+ 36 1 + 39 20 41 28 1 + * *");
    const std::vector<byte> pause_inside = phoneme_bytes("+ 36 1 + 39 20 41 28 1 * + * *");
    struct {
        const std::vector<byte> *phonemes;
        int32_t end;
    } const groups[] = {{&ma_psa, 11}, {&ma_psa, 10}, {&ma_psa, 9}, {&ma_psa, 8}, {&pause_inside, 12}};
    engine.volume_level = 15;
    for (const auto &group : groups) {
        for (int16_t &entry : engine.amplitude_track)
            entry = 15;
        stress_word_group(engine, group.phonemes->data(), group.end, true);
        for (int32_t i = 0; i <= 13; ++i)
            EXPECT_EQ(engine.amplitude_track[i], i == 7 || i == 8 ? 19 : 15)
                << "end " << group.end << " position " << i;
    }
}

TEST(word_stress, search_without_stay_in_word_runs_into_earlier_words)
{
    // + ma + to +: from the end of to, its own vowel and then the a of ma.
    const std::vector<byte> phonemes = phoneme_bytes("+ 36 1 + 39 21 5 + * *");
    engine.volume_level = 15;
    for (int16_t &entry : engine.amplitude_track)
        entry = 15;
    stress_word_group(engine, phonemes.data(), 7, false);
    EXPECT_EQ(engine.amplitude_track[1], 19);
    EXPECT_EQ(engine.amplitude_track[2], 19);
    EXPECT_EQ(engine.amplitude_track[5], 15);
    EXPECT_EQ(engine.amplitude_track[6], 15);

    // With the flag the boundary marker ends the search at to's vowel.
    for (int16_t &entry : engine.amplitude_track)
        entry = 15;
    stress_word_group(engine, phonemes.data(), 7, true);
    EXPECT_EQ(engine.amplitude_track[2], 15);
    EXPECT_EQ(engine.amplitude_track[5], 19);
    EXPECT_EQ(engine.amplitude_track[6], 19);
}

} // namespace
} // namespace orvena
