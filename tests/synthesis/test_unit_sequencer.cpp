// The walk over the phoneme string: which units are joined, in which
// order, with the values of which position, and where words start.
//
// The voice used here makes every join readable from the output: unit u
// holds the flat signal u + 1 and has a period of 40 and two crossfade
// periods, so at weight 2 each join appends 120 samples whose 20th reads
// 2 (u + 1) for the first unit and whose 100th reads (u + 1) + (v + 1) for
// the pair (u, v).
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "voice/voice_loading.h"
#include "synthesis/unit_join.h"
#include "synthesis/unit_sequencer.h"
#include "voice_fixture.h"
#include "voice_in_memory.h"
#include "test_context.h"

static orvena::engine_context &engine = orvena_test::default_engine();
using join_list = std::vector<std::pair<int, int>>;

namespace {

constexpr int join_samples = 120;
constexpr unsigned int untouched_entry = 0xDEADu;
// The word boundary marker "+" and the pause marker "*".
constexpr orvena::byte plus = 43;
constexpr orvena::byte star = 42;

orvena_test::fixture_voice readable_voice()
{
    orvena_test::fixture_voice voice;
    for (int u = 0; u < orvena_test::units; ++u) {
        const auto start = static_cast<size_t>(46 * u);
        voice.unit_start[static_cast<size_t>(u)] = 46 * u;
        voice.unit_length[static_cast<size_t>(u)] = 46;
        voice.unit_period[static_cast<size_t>(u)] = 40;
        voice.unit_transitions[static_cast<size_t>(u)] = 2;
        for (size_t j = 0; j < 46; ++j)
            voice.sample_pool[start + j] = static_cast<int16_t>(u + 1 + 8);
    }
    return voice;
}

class UnitSequencer : public ::testing::Test {
protected:
    void SetUp() override
    {
        orvena_test::load_fixture_voice(engine, readable_voice());
        ASSERT_EQ(1, engine.database_loaded);
        engine.compute_unheard_periods = false;
    }

    // Puts codes into the phoneme string (count = last position), with
    // weight 2, pitch 0 and rate 0 at every position, and runs the walk.
    static void walk(const std::vector<orvena::byte> &codes,
                     const std::vector<std::pair<int, int16_t>> &rates = {}, int32_t start = 22)
    {
        const auto count = static_cast<int32_t>(codes.size()) - 1;
        for (size_t k = 0; k < codes.size(); ++k)
            engine.phoneme_string[k] = codes[k];
        engine.phoneme_string[codes.size()] = 0xFF;
        for (int32_t k = 0; k < orvena::phoneme_capacity; ++k) {
            engine.amplitude_track[k] = 2;
            engine.pitch_track[k] = 0;
            engine.rate_track[k] = 0;
        }
        for (const auto &[position, rate] : rates)
            engine.rate_track[position] = rate;
        for (unsigned int &entry : indeksy)
            entry = untouched_entry;
        engine.output_position = start;
        const int32_t end = orvena::sequence_units(engine, engine.phoneme_string, count);
        EXPECT_EQ(engine.output_position, end);
        EXPECT_EQ(static_cast<unsigned int>(end), wielkosc_sygn);
    }

    // The joins the output holds, read back from their samples.
    static join_list joins_made()
    {
        join_list joins;
        for (int32_t at = 22; at + join_samples <= engine.output_position; at += join_samples) {
            const int first = sygnal_wyj[at + 20] / 2 - 1;
            const int second = sygnal_wyj[at + 100] - (first + 1) - 1;
            joins.emplace_back(first, second);
        }
        EXPECT_EQ(0, (engine.output_position - 22) % join_samples);
        return joins;
    }

    // The first unit of every join, when each join is one full period.
    static std::vector<int> first_units()
    {
        std::vector<int> units;
        for (int32_t at = 22; at + 40 <= engine.output_position; at += 40)
            units.push_back(sygnal_wyj[at + 20] / 2 - 1);
        return units;
    }

    // The output position after so many joins.
    static unsigned int after_joins(int joins)
    {
        return static_cast<unsigned int>(22 + joins_samples(joins));
    }
    static int joins_samples(int joins) { return joins * join_samples; }
};

const join_list traced_joins = {
    {108, 109},   {109, 110},   {110, 4539},  {4539, 4540}, {4540, 4541}, {4541, 243},  {243, 244},
    {244, 245},   {245, 4977},  {4977, 4978}, {4978, 4979}, {4979, 2661}, {2661, 2662}, {2662, 2663},
    {2663, 630},  {630, 631},   {631, 632},   {632, 0},     {0, 1},       {1, 2},
};

} // namespace

TEST_F(UnitSequencer, WalksPhrasesAsChainsOfPairs)
{
    struct {
        const char *phrase;
        std::vector<orvena::byte> codes;
        join_list joins;
        std::vector<int> word_starts;  // joins made before each word start
    } cases[] = {
        // "ma to." : two words, then the pause end markers.
        {"+ 36 1 + 39 21 5 + * *", {plus, 36, 1, plus, 39, 21, 5, plus, star, star},
         traced_joins, {0, 8, 17}},
        // The same words with boundary end markers: the pair (0, 0) is
        // formed at the end and not joined.
        {"+ 36 1 + 39 21 5 + + +", {plus, 36, 1, plus, 39, 21, 5, plus, plus, plus},
         join_list(traced_joins.begin(), traced_joins.begin() + 17), {0, 8, 17}},
        // Two boundary markers in a row: the second is code 0 and starts
        // no second word.
        {"+ 36 1 + + 39 21 5 + * *",
         {plus, 36, 1, plus, plus, 39, 21, 5, plus, star, star},
         {{108, 109}, {109, 110}, {110, 4539}, {4539, 4540}, {4540, 4541}, {4541, 126},
          {126, 127}, {127, 128}, {128, 4977}, {4977, 4978}, {4978, 4979}, {4979, 2661},
          {2661, 2662}, {2662, 2663}, {2663, 630}, {630, 631}, {631, 632}, {632, 0},
          {0, 1}, {1, 2}},
         {0, 8, 17}},
        // "kot ma": a pause in front of a boundary becomes code 0, the
        // boundary behind it is passed over.
        {"+ 39 22 5 39 21 * + 36 1 + * *",
         {plus, 39, 22, 5, 39, 21, star, plus, 36, 1, plus, star, star},
         {{117, 118},  {118, 119},  {119, 4980}, {4980, 4981}, {4981, 4982}, {4982, 2787},
          {2787, 2788}, {2788, 2789}, {2789, 747}, {747, 748},  {748, 749},   {749, 4977},
          {4977, 4978}, {4978, 4979}, {4979, 2646}, {2646, 2647}, {2647, 2648}, {2648, 108},
          {108, 109},  {109, 110},  {110, 4539}, {4539, 4540}, {4540, 4541}, {4541, 126},
          {126, 127},  {127, 128},  {128, 0},    {0, 1},      {1, 2}},
         {0, 20, 26}},
        // A pause right behind position 0 is passed over by the first skip.
        {"+ * 1 33 1 + * *", {plus, star, 1, 33, 1, plus, star, star},
         {{3, 4},      {4, 5},       {5, 225},    {225, 226},   {226, 227},   {227, 4161},
          {4161, 4162}, {4162, 4163}, {4163, 126}, {126, 127},   {127, 128},   {128, 0},
          {0, 1},      {1, 2}},
         {0, 11}},
        // Nothing but markers: no join at all.
        {"+ + * *", {plus, plus, star, star}, {}, {0}},
        {"+ * *", {plus, star, star}, {}, {0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.phrase);
        walk(c.codes);
        EXPECT_EQ(c.joins, joins_made());
        ASSERT_EQ(c.word_starts.size() - 1, liczba_slow);
        for (size_t k = 0; k < c.word_starts.size(); ++k)
            EXPECT_EQ(after_joins(c.word_starts[k]), indeksy[k]) << "word " << k;
        EXPECT_EQ(untouched_entry, indeksy[c.word_starts.size()])
            << "entries past the last word keep earlier values";
    }
}

// The values of a pair are read at the position the walk has reached: its
// left code, or the boundary marker passed over between left and right. A
// rate of 6 or more there leaves out the pair's join from segment 0 into 1.
TEST_F(UnitSequencer, FastRateLeavesOutTheFirstInnerJoin)
{
    // No crossfade periods whatever the rate: each join is one period of
    // its first unit.
    int16_t *transitions = engine.voice.unit_transitions;
    std::fill(transitions, transitions + orvena::unit_count, int16_t{0});
    const std::vector<orvena::byte> ma_to = {plus, 36, 1, plus, 39, 21, 5, plus, star, star};
    const auto without = [](const join_list &joins, std::pair<int, int> left_out) {
        std::vector<int> firsts;
        for (const auto &join : joins)
            if (join != left_out)
                firsts.push_back(join.first);
        return firsts;
    };
    struct {
        int position;
        int16_t rate;
        std::vector<int> first_units;
    } cases[] = {
        {3, 6, without(traced_joins, {243, 244})},   // pair (1, 39), read at the "+"
        {3, 10, without(traced_joins, {243, 244})},
        {3, 5, without(traced_joins, {})},
        {0, 6, without(traced_joins, {108, 109})},
        {2, 6, without(traced_joins, {})},                        // no pair is read at position 2
        {7, 6, without(traced_joins, {630, 631})},   // pair (5, 0), read at the "+"
        {9, 6, without(traced_joins, {})},           // the walk ends at 9
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " at " << c.position);
        walk(ma_to, {{c.position, c.rate}});
        EXPECT_EQ(c.first_units, first_units());
    }
}

// 120 words: the first 99 boundaries fill indeksy[1] to [99], every later
// one overwrites indeksy[99].
TEST_F(UnitSequencer, WordIndexHoldsNinetyNineWordStarts)
{
    std::vector<orvena::byte> codes = {plus};
    for (int word = 0; word < 120; ++word) {
        codes.push_back(1);
        codes.push_back(plus);
    }
    codes.push_back(star);
    codes.push_back(star);
    walk(codes);

    EXPECT_EQ(98u, liczba_slow);
    EXPECT_EQ(22u, indeksy[0]);
    // Two joins in the first pair, then three per word.
    for (int k = 1; k <= 98; ++k)
        EXPECT_EQ(after_joins(2 + 3 * k), indeksy[k]) << k;
    EXPECT_EQ(after_joins(2 + 3 * 120), indeksy[99]);
}

// With the output nearly full the walk goes on; blocks that do not fit are
// dropped and the positions are recorded as they stand.
TEST_F(UnitSequencer, FullOutputStillRecordsTheWords)
{
    const int32_t start = 560000 - 1 - joins_samples(8) - 39;
    walk({plus, 36, 1, plus, 39, 21, 5, plus, star, star}, {}, start);

    const int32_t full = start + joins_samples(8);
    EXPECT_EQ(static_cast<unsigned int>(start), indeksy[0]);
    EXPECT_EQ(static_cast<unsigned int>(full), indeksy[1]);
    EXPECT_EQ(static_cast<unsigned int>(full), indeksy[2]);
    EXPECT_EQ(2u, liczba_slow);
    EXPECT_EQ(static_cast<unsigned int>(full), wielkosc_sygn);
}

// A voice with 30000 crossfade periods per join fills the output within
// the first join; the rest of the walk costs next to nothing and gives the
// image that computing every period gives.
TEST(HostileVoice, HugeCrossfadeCountsGiveTheSameImageWhenSkipped)
{
    orvena_test::fixture_voice voice;
    for (int u = 0; u < orvena_test::units; ++u) {
        const auto s = static_cast<size_t>(u);
        voice.unit_start[s] = (u % 200) * 1000;
        voice.unit_length[s] = static_cast<int16_t>(u % 3 == 0 ? 40 : 600 + (u * 53) % 400);
        voice.unit_period[s] = static_cast<int16_t>(50 + u % 30);
        voice.unit_transitions[s] = 30000;
    }
    for (size_t j = 0; j < voice.sample_pool.size(); ++j)
        voice.sample_pool[j] = static_cast<int16_t>(8 + static_cast<int>(j % 501) - 250);
    orvena_test::load_fixture_voice(engine, voice);
    ASSERT_EQ(1, engine.database_loaded);

    const std::vector<orvena::byte> codes = {plus, 36, plus, 5, plus, star, star};
    struct outcome {
        std::vector<int16_t> image;
        std::vector<unsigned int> words;
        int32_t noise_offset;
    } runs[2];
    for (int run = 0; run < 2; ++run) {
        engine.compute_unheard_periods = !(run == 0);
        std::fill(std::begin(sygnal_wyj), std::end(sygnal_wyj), int16_t{0x7777});
        for (size_t k = 0; k < codes.size(); ++k)
            engine.phoneme_string[k] = codes[k];
        engine.phoneme_string[codes.size()] = 0xFF;
        for (int32_t k = 0; k < orvena::phoneme_capacity; ++k) {
            engine.amplitude_track[k] = static_cast<int16_t>(10 + k);
            engine.pitch_track[k] = static_cast<int16_t>(k % 3);
            engine.rate_track[k] = static_cast<int16_t>(k % 5 - 2);
        }
        engine.output_position = 22;
        orvena::sequence_units(engine, engine.phoneme_string, static_cast<int32_t>(codes.size()) - 1);
        runs[run].image.assign(sygnal_wyj, sygnal_wyj + 560000);
        runs[run].words.assign(indeksy, indeksy + 1 + liczba_slow);
        runs[run].noise_offset = engine.noise_offset;
    }
    EXPECT_TRUE(runs[1].image == runs[0].image);
    EXPECT_EQ(runs[1].words, runs[0].words);
    EXPECT_EQ(runs[1].noise_offset, runs[0].noise_offset);
    EXPECT_EQ(3u, runs[0].words.size());
}
