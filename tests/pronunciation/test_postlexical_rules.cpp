// The post-lexical rules, case by case on phoneme strings written as the
// letter-to-sound rules write them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine_context.h"
#include "pronunciation/postlexical_rules.h"
#include "pronunciation_labels.h"

namespace {

using orvena::byte;

struct rule_case {
    const char *what;
    const char *before;
    bool nasal_spelling;  // every position belongs to a word spelled with ę or ą
    const char *after;
    uint32_t rules;       // the rules that fire
};

using namespace orvena;

const rule_case cases[] = {
    // Voicing inside a word, the lead-in following the consonant.
    {"jakże", "+ j a ~p k ż e + * *", false, "+ j a ~b g ż e + * *", rule_voicing_in_word},
    {"prośba", "+ ~p p r o ~c ś ~b b a + * *", false, "+ ~p p r o ź ~b b a + * *", rule_voicing_in_word},
    {"babka", "+ ~b b a ~b b ~p k a + * *", false, "+ ~b b a ~p p ~p k a + * *", rule_voicing_in_word},
    {"twój: w behind a voiceless stop", "+ ~p t w u j + * *", false, "+ ~p t ~c f u j + * *",
     rule_voicing_in_word},
    // Across the words of a phrase.
    {"nasz bar", "+ n a ~c sz + ~b b a r + * *", false, "+ n a ż + ~b b a r + * *", rule_voicing_across_words},
    {"brat Basi", "+ ~b b r a ~p t * + ~b b a ś i + * *", false, "+ ~b b r a ~b d * + ~b b a ś i + * *",
     rule_voicing_across_words},
    {"w polu", "+ w + ~p p o l u + * *", false, "+ ~c f + ~p p o l u + * *", rule_voicing_across_words},
    {"w domu keeps its voicing", "+ * w + ~b d o m u + * *", false, "+ * w + ~b d o m u + * *", 0},
    {"kot wielki: w passes no voicing on", "+ ~p k o ~p t * + w i e l ~p k i + * *", false,
     "+ ~p k o ~p t * + w i e l ~p k i + * *", 0},
    // Final devoicing.
    {"brzeg before a pause", "+ ~b b ż e ~b g + * *", false, "+ ~b b ż e ~p k + * *", rule_final_devoicing},
    {"brzeg where the text goes on", "+ ~b b ż e ~b g + + +", false, "+ ~b b ż e ~b g + + +", 0},
    {"mózg: the whole cluster", "+ m u z ~p k + * *", false, "+ m u ~c s ~p k + * *", rule_voicing_in_word},
    {"gwóźdź: the whole cluster", "+ ~b g w u ź ~b dź + * *", false, "+ ~b g w u ~c ś ~c ć + * *",
     rule_voicing_in_word | rule_final_devoicing},
    {"chleb i: before a vowel of the next word", "+ ~c ch l e ~b b + i + * *", false,
     "+ ~c ch l e ~p p + i + * *", rule_final_devoicing},
    {"w oknie: a lone w before a vowel", "+ w + * o ~p k ń e + * *", false, "+ w + * o ~p k ń e + * *", 0},
    {"bóbr: before the sonorant that ends the word", "+ ~b b u ~b b r + * *", false, "+ ~b b u ~p p r + * *",
     rule_final_devoicing},
    {"reumatyzm keeps its z", "+ r e ł m a ~p t y z m + * *", false, "+ r e ł m a ~p t y z m + * *", 0},
    // Nasal vowels.
    {"pączek", "+ ~p p ą ~c cz e ~p k + * *", false, "+ ~p p o n ~c cz e ~p k + * *", rule_nasal_vowels},
    {"ząb", "+ z ą ~b b + * *", false, "+ z o m ~p p + * *", rule_nasal_vowels | rule_final_devoicing},
    {"pięć", "+ ~p p j ę ~c ć + * *", false, "+ ~p p j e ń ~c ć + * *", rule_nasal_vowels},
    {"idę: ę at the end of a word", "+ * i ~b d ę + * *", false, "+ * i ~b d e + * *", rule_nasal_vowels},
    {"gęsty: before a fricative", "+ ~b g ę ~c s ~p t y + * *", false, "+ ~b g ę ~c s ~p t y + * *", 0},
    {"mają: ą at the end of a word", "+ m a j ą + * *", false, "+ m a j ą + * *", 0},
    {"wziął: before ł", "+ w ź ą ł + * *", false, "+ w ź o ł + * *", rule_nasal_vowels},
    {"mąka: the nasal takes the place of the stop", "+ m o m ~p k a + * *", true, "+ m o n ~p k a + * *",
     rule_nasal_vowels},
    {"domku: a word without ę or ą keeps its m", "+ ~b d o m ~p k u + * *", false, "+ ~b d o m ~p k u + * *", 0},
    {"wędzić: the rules' d ź is dź", "+ w e n ~b d ź i ~c ć + * *", true, "+ w e ń ~b dź i ~c ć + * *",
     rule_nasal_vowels},
    {"nędza: the rules' d z is dz", "+ n e n ~b d z a + * *", true, "+ n e n ~b dz a + * *", rule_nasal_vowels},
    {"łabędź: the rules' final d ś is ć", "+ ł a ~b b e n ~b d ~c ś + * *", true, "+ ł a ~b b e ń ~c ć + * *",
     rule_nasal_vowels},
    // Nothing to do.
    {"kot", "+ ~p k o ~p t * + * *", false, "+ ~p k o ~p t * + * *", 0},
    {"a single blank", "+ + * *", false, "+ + * *", 0},
};

TEST(PostlexicalRules, ChangeThePhonemeStringCaseByCase)
{
    for (const rule_case &c : cases) {
        std::vector<byte> codes = orvena_test::codes_of_labels(c.before);
        codes.push_back(phoneme_terminator);
        codes.resize(phoneme_capacity + 1, 0);
        const std::vector<bool> flags(phoneme_capacity + 1, c.nasal_spelling);
        bool nasal[phoneme_capacity + 1];
        for (std::size_t i = 0; i < flags.size(); ++i)
            nasal[i] = flags[i];
        const int32_t count = static_cast<int32_t>(orvena_test::codes_of_labels(c.before).size()) - 1;
        uint32_t fired = 0;
        const int32_t after = apply_postlexical_rules(codes.data(), count, nasal, &fired);
        EXPECT_EQ(orvena_test::labels_of_codes(codes.data(), after), c.after) << c.what;
        EXPECT_EQ(codes[static_cast<std::size_t>(after) + 1], phoneme_terminator) << c.what;
        EXPECT_EQ(fired, c.rules) << c.what;
    }
}

// A phrase that would outgrow the phoneme string is left as it was.
TEST(PostlexicalRules, APhraseThatWouldNotFitStaysAsItWas)
{
    std::string text = "+";
    for (int i = 0; i < 330; ++i)
        text += " ą ~c cz";  // each ą would gain an n
    text += " + * *";
    std::vector<byte> codes = orvena_test::codes_of_labels(text);
    const int32_t count = static_cast<int32_t>(codes.size()) - 1;
    ASSERT_LT(count, phoneme_capacity);
    codes.push_back(phoneme_terminator);
    const std::vector<byte> before = codes;
    uint32_t fired = 1;
    EXPECT_EQ(apply_postlexical_rules(codes.data(), count, nullptr, &fired), count);
    EXPECT_EQ(codes, before);
    EXPECT_EQ(fired, 0u);
}

} // namespace
