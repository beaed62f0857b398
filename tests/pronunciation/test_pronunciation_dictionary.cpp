// The caller's dictionary with readings given as sounds, its faults, and
// both kinds of reading through the whole-text interface.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "pronunciation/user_dictionary.h"
#include "phonetics/phoneme_codes.h"
#include "speech_capture.h"

namespace {

std::string many_sounds(int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += "a ";
    return out;
}

TEST(PronunciationDictionary, ReadingsInSoundsAreKeptAsCodes)
{
    static orvena::user_dictionary d;
    const std::string entries = "Nietzsche\t/n i cz e/\nVaclav\twaclaw\n";
    const orvena::dictionary_result r = orvena::load_dictionary(d, entries.data(), entries.size());
    ASSERT_TRUE(r.ok) << r.why;
    // The normaliser leaves a word with sounds to the pronunciation stage.
    EXPECT_EQ(orvena::dictionary_reading(d, "nietzsche"), nullptr);
    EXPECT_STREQ(orvena::dictionary_reading(d, "vaclav"), "waclaw");
    const unsigned char *sounds = orvena::dictionary_sounds(d, "nietzsche");
    ASSERT_NE(sounds, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(sounds, sounds + 4),
              (std::vector<unsigned char>{orvena::code_n, orvena::code_i, orvena::code_c_hard, orvena::code_e}));
    EXPECT_EQ(sounds[4], 0);
    EXPECT_EQ(orvena::dictionary_sounds(d, "vaclav"), nullptr);
}

TEST(PronunciationDictionary, AFaultyOrCircularEntryNamesItsLineAndLoadsNothing)
{
    static orvena::user_dictionary d;
    struct {
        std::string text;
        std::size_t line;
        const char *why;
    } cases[] = {
        {"kot\t/k o t/\npies\t/p j e s\n", 2, "must end with '/'"},
        {"kot\t/k o x/\n", 1, "does not know"},
        {"kot\t/~p k o t/\n", 1, "does not know"},
        {"kot\t/ /\n", 1, "no sounds"},
        {"kot\t/" + many_sounds(121) + "/\n", 1, "more than 120"},
        {"a\tb\nb\ta\n", 2, "circular"},
        {"pies\tkot\nkot\tmysz\nmysz\tPies\n", 3, "circular"},
    };
    for (const auto &c : cases) {
        const orvena::dictionary_result r = orvena::load_dictionary(d, c.text.data(), c.text.size());
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_EQ(r.line, c.line) << c.text;
        EXPECT_NE(std::string(r.why).find(c.why), std::string::npos) << r.why;
        EXPECT_EQ(d.count, 0u);
    }
    // A chain that does not come back, and a word read as itself, are fine.
    const std::string chain = "a\tb\nb\tc\nkot\tkot\n";
    EXPECT_TRUE(orvena::load_dictionary(d, chain.data(), chain.size()).ok);
}

std::vector<unsigned char> phrase_sounds(const orvena_test::capture &c)
{
    std::vector<unsigned char> out;
    for (const orvena_test::captured_event &e : c.of_type(ORVENA_EVENT_PHRASE))
        for (unsigned char code : e.phonemes)
            if (code <= orvena::code_n_soft)
                out.push_back(code);
    return out;
}

TEST(PronunciationDictionary, SoundsReachThePhraseUnlessReadLiterally)
{
    orvena_engine *engine = orvena_test::shipped_engine();
    const std::string entries = "kot\t/m j a u/\n";
    ASSERT_EQ(orvena_engine_load_dictionary(engine, entries.data(), entries.size()), ORVENA_OK);
    const orvena_test::capture read = orvena_test::speak_whole(engine, "Kot.");
    EXPECT_EQ(phrase_sounds(read), (std::vector<unsigned char>{orvena::code_m, orvena::code_j, orvena::code_a,
                                                                orvena::code_u}));
    const orvena_test::capture literal = orvena_test::speak_whole(engine, "Kot.", ORVENA_INPUT_UTF8, ORVENA_LITERAL);
    EXPECT_EQ(phrase_sounds(literal), (std::vector<unsigned char>{orvena::code_k, orvena::code_o, orvena::code_t}));
    ASSERT_EQ(orvena_engine_load_dictionary(engine, "", 0), ORVENA_OK);
}

} // namespace
