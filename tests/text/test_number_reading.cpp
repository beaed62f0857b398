// Reading number phrases as Polish words. Every phrase carries the blank
// that extraction appends; every word written is followed by one blank.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "text/character_sets.h"
#include "text/number_reading.h"
#include "text/phrase_number_words.h"
#include "text/phrase_extraction.h"
#include "windows1250.h"

using namespace orvena;
using orvena_test::to_windows1250;

namespace {

std::string as_string(const byte *s) { return reinterpret_cast<const char *>(s); }

// Words separated by single blanks, as the letter string holds them: each
// followed by a blank.
std::string words(const std::string &utf8)
{
    return utf8.empty() ? std::string() : to_windows1250(utf8) + " ";
}

std::string repeated(const std::string &word, int count)
{
    std::string out;
    for (int k = 0; k < count; ++k)
        out += word;
    return out;
}

struct reading {
    int32_t result;
    std::string letter_string;
};

// The phrase in a buffer of exactly its size, the letter string in one of
// the size the request gives it.
reading read(const std::string &phrase)
{
    std::vector<byte> input(phrase.begin(), phrase.end());
    input.push_back(0);
    std::vector<byte> letters(letter_string_size, 0xEE);
    const int32_t result = read_number(letters.data(), input.data());
    return {result, as_string(letters.data())};
}

struct number_case {
    std::string phrase;
    const char *words; // UTF-8
    int32_t result;
};

const number_case number_cases[] = {
    {"0 ", "zero", 1},
    {"7 ", "siedem", 1},
    {"1 ", "jeden", 1},
    {"10 ", "dziesięć", 2},
    {"12 ", "dwanaście", 2},
    {"15 ", "piętnaście", 2},
    {"19 ", "dziewiętnaście", 2},
    {"20 ", "dwadzieścia", 2},
    {"21 ", "dwadzieścia jeden", 2},
    {"45 ", "czterdzieści pięć", 2},
    {"90 ", "dziewięćdziesiąt", 2},
    {"100 ", "sto", 3},
    {"101 ", "sto jeden", 3},
    {"105 ", "sto pięć", 3},
    {"111 ", "sto jedenaście", 3},
    {"121 ", "sto dwadzieścia jeden", 3},
    {"200 ", "dwieście", 3},
    {"500 ", "pięćset", 3},
    {"650 ", "sześćset pięćdziesiąt", 3},
    {"999 ", "dziewięćset dziewięćdziesiąt dziewięć", 3},
    {"1000 ", "tysiąc", 4},
    {"1001 ", "tysiąc jeden", 4},
    {"1234 ", "tysiąc dwieście trzydzieści cztery", 4},
    {"2000 ", "dwa tysiące", 4},
    {"2009 ", "dwa tysiące dziewięć", 4},
    {"5000 ", "pięć tysięcy", 4},
    {"10000 ", "dziesięć tysięcy", 5},
    {"12000 ", "dwanaście tysięcy", 5},
    {"14000 ", "czternaście tysięcy", 5},
    {"21000 ", "dwadzieścia jeden tysięcy", 5},
    {"22000 ", "dwadzieścia dwa tysiące", 5},
    {"44000 ", "czterdzieści cztery tysiące", 5},
    {"100000 ", "sto tysięcy", 6},
    {"101000 ", "sto jeden tysięcy", 6},
    {"112000 ", "sto dwanaście tysięcy", 6},
    {"123000 ", "sto dwadzieścia trzy tysiące", 6},
    {"300000 ", "trzysta tysięcy", 6},
    {"1000000 ", "milion", 7},
    {"1000001 ", "milion jeden", 7},
    {"1001000 ", "milion tysiąc", 7},
    {"1002000 ", "milion dwa tysiące", 7},
    {"2000002 ", "dwa miliony dwa", 7},
    {"5000000 ", "pięć milionów", 7},
    {"3002001 ", "trzy miliony dwa tysiące jeden", 7},
    {"122000000 ", "sto dwadzieścia dwa miliony", 9},
    {"1000000000 ", "miliard", 10},
    {"1000001000 ", "miliard tysiąc", 10},
    {"2000000000 ", "dwa miliardy", 10},
    {"13000000000 ", "trzynaście miliardów", 11},
    {"1000000000000 ", "bilion", 13},
    {"4000000000000 ", "cztery biliony", 13},
    {"5001001001001 ", "pięć bilionów miliard milion tysiąc jeden", 13},
    {"999999999999999 ",
     "dziewięćset dziewięćdziesiąt dziewięć bilionów dziewięćset dziewięćdziesiąt dziewięć "
     "miliardów dziewięćset dziewięćdziesiąt dziewięć milionów dziewięćset dziewięćdziesiąt "
     "dziewięć tysięcy dziewięćset dziewięćdziesiąt dziewięć",
     15},
    // More than fifteen digits are read one by one.
    {"1234567890123456 ",
     "jeden dwa trzy cztery pięć sześć siedem osiem dziewięć zero jeden dwa trzy cztery pięć "
     "sześć",
     16},
    {"1000000000000000 ", "jeden zero zero zero zero zero zero zero zero zero zero zero zero zero "
                          "zero zero", 16},
    // Signs and leading zeros.
    {"-5 ", "minus pięć", 2},
    {"+3 ", "plus trzy", 2},
    {"- ", "minus", 1},
    {"+ ", "plus", 1},
    {"-0 ", "minus zero", 2},
    {"-+7 ", "minus plus siedem", 3},
    {"007 ", "zero zero siedem", 3},
    {"-007 ", "minus zero zero siedem", 4},
    {"0000 ", "zero zero zero zero", 4},
    {"0012 ", "zero zero dwanaście", 4},
    {std::string(17, '0') + "123 ", nullptr, 20},
    // Only the digit run is read.
    {"12a ", "dwanaście", 2},
    {" ", "", 0},
    {"", "", 0},
};

TEST(NumberReading, ReadsPhrasesAsPolishWords)
{
    for (const number_case &c : number_cases) {
        SCOPED_TRACE(c.phrase);
        const std::string expected =
            c.words != nullptr ? words(c.words)
                               : repeated("zero ", 17) + words("sto dwadzieścia trzy");
        const reading r = read(c.phrase);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.letter_string, expected);
    }
}

TEST(NumberReading, ScaleWordFollowsTheGroupValue)
{
    struct scale_case {
        int32_t rank;
        int32_t value;
        const char *word;
    };
    const scale_case cases[] = {
        {1, 1, "tysiąc"},     {1, 2, "tysiące"},     {1, 4, "tysiące"},
        {1, 5, "tysięcy"},    {1, 10, "tysięcy"},    {1, 11, "tysięcy"},
        {1, 12, "tysięcy"},   {1, 14, "tysięcy"},    {1, 21, "tysięcy"},
        {1, 22, "tysiące"},   {1, 101, "tysięcy"},   {1, 112, "tysięcy"},
        {1, 113, "tysięcy"},  {1, 124, "tysiące"},   {1, 300, "tysięcy"},
        {2, 1, "milion"},     {2, 3, "miliony"},     {2, 15, "milionów"},
        {3, 1, "miliard"},    {3, 42, "miliardy"},   {3, 999, "miliardów"},
        {4, 1, "bilion"},     {4, 903, "biliony"},   {4, 6, "bilionów"},
        {0, 5, ""},
    };
    for (const scale_case &c : cases) {
        SCOPED_TRACE(std::to_string(c.rank) + " " + std::to_string(c.value));
        byte output[16];
        const int32_t written = scale_word(output, c.rank, c.value);
        EXPECT_EQ(as_string(output), words(c.word));
        EXPECT_EQ(written, static_cast<int32_t>(words(c.word).size()));
    }
}

TEST(NumberReading, OneGivesNoWordWhereTheScaleWordSaysIt)
{
    struct group_case {
        const char *digits;
        int32_t rank;
        const char *words;
    };
    const group_case cases[] = {
        {"1", 1, ""},           {"1", 0, ""},         {"001", 1, ""},
        {"001", 0, "jeden"},    {"101", 1, "sto jeden"}, {"011", 2, "jedenaście"},
        {"000", 0, ""},         {"", 0, ""},          {"2", 1, "dwa"},
    };
    for (const group_case &c : cases) {
        SCOPED_TRACE(std::string(c.digits) + " " + std::to_string(c.rank));
        byte output[48];
        const auto digits = reinterpret_cast<const byte *>(c.digits);
        const int32_t written =
            group_words(output, digits, static_cast<int32_t>(std::strlen(c.digits)), c.rank);
        EXPECT_EQ(as_string(output), words(c.words));
        EXPECT_EQ(written, static_cast<int32_t>(words(c.words).size()));
    }
}

TEST(NumberReading, CopiesOneWordOfAList)
{
    byte output[24];
    EXPECT_EQ(copy_word(output, 0, unit_words), 5);
    EXPECT_EQ(as_string(output), "zero ");
    EXPECT_EQ(copy_word(output, 9, unit_words), 9);
    EXPECT_EQ(as_string(output), words("dziewięć"));
    EXPECT_EQ(copy_word(output, 7, tens_words), 14);
    EXPECT_EQ(as_string(output), words("osiemdziesiąt"));
    EXPECT_EQ(copy_word(output, 0, thousand_forms), 1); // the empty word before the singular
    EXPECT_EQ(as_string(output), " ");
    EXPECT_EQ(copy_word(output, 5, billion_forms), 9);
    EXPECT_EQ(as_string(output), words("bilionów"));
}

// Words stop at the output limits, but the digits are still read.
TEST(NumberReading, OutputLimitsStopWordsNotDigits)
{
    struct limit_case {
        const char *sign;
        int zeros_in_phrase;
        const char *digits;
        int zero_words;
        const char *tail;
        int32_t result;
        std::size_t length;
    };
    const limit_case cases[] = {
        // 98 zeros reach 490; the last two join 12345 in a run of seven
        // digits whose groups write nothing.
        {"", 100, "12345", 98, "", 105, 490},
        // "minus " and 97 zeros make 491.
        {"-", 100, "1", 97, "", 102, 491},
        // Group words start at 455 and run past 460 and 490; no scale word.
        {"", 91, "999999", 91, "dziewięćset dziewięćdziesiąt dziewięć", 97, 493},
        // The group ends at 488, so its scale word still fits.
        {"", 90, "999999", 90, "dziewięćset dziewięćdziesiąt dziewięć tysięcy", 96, 496},
        // At 460 no group writes any more.
        {"", 92, "999", 92, "", 95, 460},
        // Digit by digit: one word per digit while below 490.
        {"", 97, "12345678901234567", 97, "jeden", 114, 491},
    };
    for (const limit_case &c : cases) {
        SCOPED_TRACE(std::string(c.sign) + std::to_string(c.zeros_in_phrase) + " " + c.digits);
        const std::string zeros(static_cast<std::size_t>(c.zeros_in_phrase), '0');
        const reading r = read(std::string(c.sign) + zeros + c.digits + " ");
        const std::string sign_word = *c.sign == '-' ? "minus " : "";
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(r.letter_string, sign_word + repeated("zero ", c.zero_words) + words(c.tail));
        EXPECT_EQ(r.letter_string.size(), c.length);
    }
}

TEST(NumberReading, FourHundredNinetyNineNinesGiveFiftyFiveWords)
{
    const reading r = read(std::string(499, '9') + " ");
    EXPECT_EQ(r.result, 499);
    EXPECT_EQ(r.letter_string, repeated(words("dziewięć"), 55));
    EXPECT_EQ(r.letter_string.size(), 495u);
}

// Whatever the digits, the words stay within the letter string: at most 499
// bytes, every one of them a lower-case letter or a blank.
TEST(NumberReading, OutputStaysWithinTheLetterString)
{
    const char fillers[] = {'0', '1', '7', '9'};
    for (int zeros = 0; zeros <= 110; ++zeros) {
        for (int run = 0; run <= 16; ++run) {
            for (char filler : fillers) {
                const std::string phrase = "-" + std::string(static_cast<std::size_t>(zeros), '0')
                                           + std::string(static_cast<std::size_t>(run), filler)
                                           + " ";
                const reading r = read(phrase);
                ASSERT_LE(r.letter_string.size(), 499u) << phrase;
                ASSERT_EQ(r.result, static_cast<int32_t>(phrase.size()) - 1) << phrase;
                for (char b : r.letter_string)
                    ASSERT_TRUE(is_in_set(lower_letter_set, static_cast<byte>(b))) << phrase;
            }
        }
    }
}

} // namespace
