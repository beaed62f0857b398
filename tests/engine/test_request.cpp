// The request driver: settings mapping, failure cases and their order,
// first phrase only.
#include <climits>
#include <string>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "core/engine_context.h"
#include "voice_fixture.h"
#include "test_context.h"

static orvena::engine_context &engine = orvena_test::default_engine();

namespace {

class Request : public ::testing::Test {
protected:
    void SetUp() override { orvena_test::install_fixture_voice(); }
};

} // namespace

// "ma" ends at the text's NUL, so intonation leaves the tracks alone and
// position 0 is never stressed: the tracks show the mapped settings.
TEST_F(Request, SettingsBecomeTheThreeTracks)
{
    struct {
        int rate, pitch, volume;
        int16_t rate_track, pitch_track, amplitude;
    } cases[] = {
        {0, 0, 100, 0, -2, 15},         {20, 10, 99, 10, 28, 14},
        {-20, -10, 50, -10, -32, 7},    {40000, 11, 7, -10, 28, 1},
        {65541, -11, 6, 5, -32, 0},     {5, 65539, 0, 5, 7, 0},
        {0, 0, -20, 0, -2, 0},          {0, 0, 107, 0, -2, 15},
        {0, 0, 1000, 0, -2, 15},        {INT_MIN, INT_MAX, INT_MAX, 0, -5, 0},
        {INT_MAX, INT_MIN, INT_MIN, -1, -2, 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "rate " << c.rate << " pitch " << c.pitch << " volume " << c.volume);
        ASSERT_EQ(0, speak("ma", c.rate, c.pitch, c.volume));
        const int count = orvena_phoneme_count();
        ASSERT_GT(count, 0);
        EXPECT_EQ(c.amplitude, engine.volume_level);
        for (int i = 0; i <= count; ++i) {
            EXPECT_EQ(c.rate_track, engine.rate_track[i]);
            EXPECT_EQ(c.pitch_track, engine.pitch_track[i]);
        }
        EXPECT_EQ(c.amplitude, engine.amplitude_track[0]);
    }
}

TEST_F(Request, VolumeZeroGivesSilenceOfNormalLength)
{
    ASSERT_EQ(0, speak("Ala ma kota.", 0, 0, 100));
    const unsigned int loud = wielkosc_sygn;
    ASSERT_EQ(0, speak("Ala ma kota.", 0, 0, 6));
    EXPECT_EQ(loud, wielkosc_sygn);
    for (unsigned int i = 22; i < wielkosc_sygn; ++i)
        ASSERT_EQ(0, sygnal_wyj[i]) << i;
}

TEST_F(Request, FailsWithoutTouchingTheOutput)
{
    ASSERT_EQ(0, speak("kot", 0, 0, 100));
    const unsigned int size = wielkosc_sygn;
    const int16_t volume = engine.volume_level;
    const std::string too_long(199, 'a');
    const char *failing[] = {nullptr, "", "...", "?!;", "\t\n", too_long.c_str()};
    for (const char *text : failing) {
        EXPECT_EQ(-1, speak(text, 10, 10, 0));
        EXPECT_EQ(size, wielkosc_sygn);
        EXPECT_EQ(volume, engine.volume_level);
    }
    EXPECT_EQ(0, speak(std::string(198, 'a').c_str(), 0, 0, 100));
}

TEST_F(Request, SpeaksTheFirstPhraseOnly)
{
    ASSERT_EQ(0, speak("Ala ma kota. Ola ma psa.", 0, 0, 100));
    EXPECT_EQ(11, orvena_input_consumed());
    EXPECT_EQ('.', engine.phrase_terminator);
    EXPECT_EQ(3u, liczba_slow);
    const unsigned int first = wielkosc_sygn;
    ASSERT_EQ(0, speak("Ala ma kota.", 0, 0, 100));
    EXPECT_EQ(first, wielkosc_sygn);
}

TEST_F(Request, AfterSuccessTheImageStartsBehindTheHeader)
{
    const char *texts[] = {"kot", "Ala ma kota.", "12000", " ", "Czy to już?"};
    for (const char *text : texts) {
        ASSERT_EQ(0, speak(text, 0, 0, 100)) << text;
        EXPECT_EQ(22u, indeksy[0]);
        EXPECT_GE(wielkosc_sygn, 22u);
        EXPECT_LT(wielkosc_sygn, 560000u);
    }
}

// A phrase behind more bytes than an int counts is refused, and nothing
// taken is reported, instead of a count that wrapped.
TEST_F(Request, APhraseBeyondIntMaxBytesIsRefused)
{
    for (const std::size_t skipped : {std::size_t{2147483647u}, std::size_t{2147483648u} + 16}) {
        std::string text(skipped, '.');
        text += "ala";
        EXPECT_EQ(-1, speak(text.c_str(), 0, 0, 100));
        EXPECT_EQ(0, orvena_input_consumed());
    }
    EXPECT_EQ(0, speak("ala", 0, 0, 100));
    EXPECT_EQ(3, orvena_input_consumed());
}
