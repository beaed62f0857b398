// Ordinals, months and the names of letters and marks as they are read
// out.
#include <string>

#include <gtest/gtest.h>

#include "normaliser/spoken_forms.h"

using orvena::ordinal_form;

TEST(SpokenForms, Ordinals)
{
    struct {
        uint32_t value;
        ordinal_form form;
        const char *words;
    } cases[] = {
        {1, ordinal_form::nominative, "pierwszy"},
        {2, ordinal_form::genitive, "drugiego"},
        {3, ordinal_form::genitive, "trzeciego"},
        {12, ordinal_form::nominative, "dwunasty"},
        {24, ordinal_form::nominative, "dwudziesty czwarty"},
        {30, ordinal_form::genitive, "trzydziestego"},
        {100, ordinal_form::nominative, "setny"},
        {300, ordinal_form::genitive, "trzechsetnego"},
        {101, ordinal_form::nominative, "sto pierwszy"},
        {1000, ordinal_form::nominative, "tysięczny"},
        {2000, ordinal_form::genitive, "dwutysięcznego"},
        {1999, ordinal_form::genitive, "tysiąc dziewięćset dziewięćdziesiątego dziewiątego"},
        {2026, ordinal_form::genitive, "dwa tysiące dwudziestego szóstego"},
        {1900, ordinal_form::nominative, "tysiąc dziewięćsetny"},
        {12345, ordinal_form::nominative, "dwanaście tysięcy trzysta czterdziesty piąty"},
        {22000, ordinal_form::nominative, "dwadzieścia dwa tysiące"},
    };
    for (const auto &c : cases) {
        char out[128];
        ASSERT_TRUE(orvena::write_ordinal(c.value, c.form, out, sizeof out)) << c.value;
        EXPECT_EQ(std::string(out), c.words) << c.value;
    }
    char small[8];
    EXPECT_FALSE(orvena::write_ordinal(0, ordinal_form::nominative, small, sizeof small));
    EXPECT_FALSE(orvena::write_ordinal(1000000, ordinal_form::nominative, small, sizeof small));
    EXPECT_FALSE(orvena::write_ordinal(24, ordinal_form::nominative, small, sizeof small));
}

TEST(SpokenForms, MonthsAndLetters)
{
    EXPECT_STREQ(orvena::month_genitive(1), "stycznia");
    EXPECT_STREQ(orvena::month_genitive(12), "grudnia");
    EXPECT_EQ(orvena::month_genitive(13), nullptr);
    EXPECT_STREQ(orvena::letter_name(U'k'), "ka");
    EXPECT_STREQ(orvena::letter_name(U'ż'), "żet");
    EXPECT_STREQ(orvena::letter_name(U'x'), "iks");
    EXPECT_EQ(orvena::letter_name(U'K'), nullptr);
    EXPECT_EQ(orvena::letter_name(U'1'), nullptr);
}

TEST(SpokenForms, PunctuationNames)
{
    // Every ASCII mark has a name; letters, digits and blanks have none.
    for (char32_t c = 0x21; c < 0x7F; ++c) {
        const bool mark = !(c >= U'0' && c <= U'9') && !(c >= U'a' && c <= U'z') && !(c >= U'A' && c <= U'Z');
        EXPECT_EQ(orvena::punctuation_name(c) != nullptr, mark) << static_cast<unsigned>(c);
    }
    EXPECT_EQ(orvena::punctuation_name(U' '), nullptr);
    EXPECT_EQ(orvena::punctuation_name(U'ż'), nullptr);
    EXPECT_STREQ(orvena::punctuation_name(U'.'), "kropka");
    EXPECT_STREQ(orvena::punctuation_name(U','), "przecinek");
    EXPECT_STREQ(orvena::punctuation_name(U'?'), "pytajnik");
    EXPECT_STREQ(orvena::punctuation_name(U'('), "nawias otwierający");
    EXPECT_STREQ(orvena::punctuation_name(U'„'), "cudzysłów");
    EXPECT_STREQ(orvena::punctuation_name(U'…'), "wielokropek");
}
