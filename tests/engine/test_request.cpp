// The request driver: settings mapping, failure cases and their order,
// first phrase only.
#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "core/engine_context.h"
#include "engine/request.h"
#include "text/character_sets.h"
#include "text/phrase_number_words.h"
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

// The limits the request publishes are those it keeps: the longest pieces
// the whole-text walk builds are speakable, one letter more is not.
TEST(RequestLimits, TheLongestPiecesOfTheWalkAreSpeakable)
{
    orvena::prepared_phrase phrase;
    const std::string letters(orvena::letters_per_phrase, 'a');
    orvena::prepare_phrase(phrase, letters.c_str());
    EXPECT_TRUE(phrase.speakable);
    orvena::prepare_phrase(phrase, (letters + "a").c_str());
    EXPECT_FALSE(phrase.speakable);

    // Digits read one by one: a minus and digits_per_piece times the
    // longest digit word, each followed by a blank but the last.
    const auto words_of = [](const unsigned char *list) {
        std::vector<std::string> words{""};
        for (const unsigned char *p = list; *p != 0; ++p) {
            if (*p == ' ')
                words.emplace_back();
            else
                words.back() += static_cast<char>(*p);
        }
        words.pop_back();
        return words;
    };
    std::string longest;
    for (const std::string &word : words_of(orvena::unit_words))
        longest = word.size() > longest.size() ? word : longest;
    std::string digits = words_of(orvena::minus_word)[0];
    for (std::size_t k = 0; k < orvena::digits_per_piece; ++k)
        digits += " " + longest;
    SCOPED_TRACE(digits);
    orvena::prepare_phrase(phrase, digits.c_str());
    EXPECT_TRUE(phrase.speakable);
    EXPECT_EQ(digits.size() + 1, std::strlen(reinterpret_cast<const char *>(phrase.letter_string)));
}

// No letter string within the limits is refused by the rules: every string
// of up to three letters and blanks, and many longer ones, finds a rule at
// every step. So speak_phrase speaks every piece the walk prepares.
TEST(RequestLimits, EveryLetterStringWithinTheLimitsFindsItsRules)
{
    const std::string letters(reinterpret_cast<const char *>(orvena::lower_letter_set));
    std::vector<unsigned char> phonemes(orvena::phoneme_capacity + 1);
    const auto converts = [&](std::string text) {
        text += ' ';  // as extraction closes a phrase
        const auto *bytes = reinterpret_cast<const unsigned char *>(text.c_str());
        return orvena::letters_to_phonemes(bytes, phonemes.data(), '.') > 0 &&
               orvena::letters_to_phonemes(bytes, phonemes.data(), 0) > 0;
    };
    std::size_t refused = 0;
    for (const char a : letters)
        for (const char b : letters)
            for (const char c : letters)
                refused += !converts(std::string{a}) + !converts(std::string{a, b}) + !converts(std::string{a, b, c});
    std::mt19937 random(31);
    for (int n = 0; n < 20000; ++n) {
        std::string text(1 + random() % orvena::letters_per_phrase, ' ');
        for (char &letter : text)
            letter = letters[random() % letters.size()];
        refused += !converts(text);
    }
    EXPECT_EQ(0u, refused);
}
