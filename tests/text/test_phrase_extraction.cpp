// Cutting the first phrase out of a text, folding it, and making the letter
// string, through the three operations the request driver calls in turn.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "text/phrase_extraction.h"
#include "windows1250.h"

using namespace orvena;
using orvena_test::to_windows1250;

namespace {


// The text in a buffer of exactly its own size, so that any read behind
// its NUL is caught by the address sanitizer.
std::vector<byte> text_of(const std::string &windows1250)
{
    std::vector<byte> text(windows1250.begin(), windows1250.end());
    text.push_back(0);
    return text;
}

std::string as_string(const byte *s) { return reinterpret_cast<const char *>(s); }

struct extraction_case {
    const char *text;          // UTF-8
    int32_t taken;
    const char *phrase;        // as stored, the appended blank included
    byte terminator;
    const char *letter_string; // letters, or the number words
    int32_t result;
};

const extraction_case extraction_cases[] = {
    {"Ala ma kota.", 11, "Ala ma kota ", '.', "ala ma kota ", 12},
    {"Czy to już?", 10, "Czy to już ", '?', "czy to już ", 11},
    {"Żółw i ÓSMY.", 11, "Żułw i uSMY ", '.', "żułw i usmy ", 12},
    {"...Ala", 6, "Ala ", 0, "ala ", 4},
    {"xyz", 3, "yz ", 0, "yz ", 3},
    {"e-mail", 1, "e ", '-', "e ", 2},
    {"Quo vadis?", 4, "uo  ", 'v', "uo  ", 4},
    {"Ala ma 5 kotów", 7, "Ala ma  ", '5', "ala ma  ", 8},
    {"!!! 5", 4, "  ", '5', "  ", 2},
    {"  ala", 5, "  ala ", 0, "  ala ", 6},
    {"Ala\tma", 3, "Ala ", '\t', "ala ", 4},
    {"ŹDŹBŁO", 6, "ŹDŹBŁO ", 0, "źdźbło ", 7},
    // Number phrases: one sign or digit, then digits only.
    {"3.14", 1, "3 ", '.', "trzy ", 1},
    {"1 000", 1, "1 ", ' ', "jeden ", 1},
    {"-abc", 1, "- ", 'a', "minus ", 1},
    {"+-5", 1, "+ ", '-', "plus ", 1},
    {"-12,5", 3, "-12 ", ',', "minus dwanaście ", 3},
    {"  (2009)", 2, "   ", '(', "   ", 3},
    {"(2009)", 5, "2009 ", ')', "dwa tysiące dziewięć ", 4},
    // Nothing to speak: the text's NUL is taken too.
    {"", 1, "", 0, "", 0},
    {"...", 4, "", 0, "", 0},
    {"?!\n\t", 5, "", 0, "", 0},
};

TEST(PhraseExtraction, CutsFoldsAndMakesTheLetterString)
{
    for (const extraction_case &c : extraction_cases) {
        SCOPED_TRACE(c.text);
        const std::vector<byte> text = text_of(to_windows1250(c.text));
        std::vector<byte> phrase(phrase_buffer_size, 0xEE);
        std::vector<byte> letters(letter_string_size, 0xEE);
        const extracted_phrase found = extract_phrase(phrase.data(), text.data());
        EXPECT_EQ(found.taken, static_cast<std::size_t>(c.taken));
        EXPECT_EQ(found.terminator, c.terminator);
        EXPECT_EQ(as_string(phrase.data()), to_windows1250(c.phrase));

        EXPECT_EQ(fold_to_lower_case(phrase.data()), phrase.data());
        EXPECT_EQ(make_letter_string(letters.data(), phrase.data()), c.result);
        EXPECT_EQ(as_string(letters.data()), to_windows1250(c.letter_string));
    }
}

TEST(PhraseExtraction, EmptyPhraseStillCarriesTheBlank)
{
    const std::vector<byte> text = text_of("..");
    std::vector<byte> phrase(phrase_buffer_size, 0xEE);
    EXPECT_EQ(extract_phrase(phrase.data(), text.data()).taken, 3u);
    EXPECT_EQ(phrase[0], 0);
    EXPECT_EQ(phrase[1], ' ');
    EXPECT_EQ(phrase[2], 0);
}

TEST(PhraseExtraction, WalksATextPhraseByPhrase)
{
    const std::vector<byte> text = text_of(to_windows1250("Ala ma 5 kotów. Tak?"));
    std::vector<byte> phrase(phrase_buffer_size);
    struct step {
        int32_t taken;
        const char *phrase;
        byte terminator;
    };
    const step steps[] = {
        {7, "Ala ma  ", '5'},
        {1, "5 ", ' '},
        {6, " kotuw ", '.'},
        {5, " Tak ", '?'},
        {2, "", 0}, // the question mark is skipped and the NUL taken
    };
    std::size_t position = 0;
    for (const step &s : steps) {
        SCOPED_TRACE(s.phrase);
        const extracted_phrase found = extract_phrase(phrase.data(), text.data() + position);
        EXPECT_EQ(found.taken, static_cast<std::size_t>(s.taken));
        position += found.taken;
        EXPECT_EQ(as_string(phrase.data()), to_windows1250(s.phrase));
        EXPECT_EQ(found.terminator, s.terminator);
    }
    EXPECT_EQ(static_cast<std::size_t>(position), text.size());
}

TEST(PhraseExtraction, LongLetterPhraseIsCutAt499)
{
    const std::vector<byte> text = text_of(std::string(600, 'a'));
    std::vector<byte> phrase(phrase_buffer_size);
    std::vector<byte> letters(letter_string_size);
    const extracted_phrase found = extract_phrase(phrase.data(), text.data());
    EXPECT_EQ(found.taken, 499u);
    EXPECT_EQ(found.terminator, 'a');
    EXPECT_EQ(as_string(phrase.data()), std::string(499, 'a') + " ");

    fold_to_lower_case(phrase.data());
    EXPECT_EQ(make_letter_string(letters.data(), phrase.data()), 500);
    EXPECT_EQ(as_string(letters.data()), std::string(499, 'a') + " ");
}

TEST(PhraseExtraction, LongNumberPhraseIsCutAt499)
{
    const std::vector<byte> text = text_of(std::string(600, '9'));
    std::vector<byte> phrase(phrase_buffer_size);
    std::vector<byte> letters(letter_string_size);
    const extracted_phrase found = extract_phrase(phrase.data(), text.data());
    EXPECT_EQ(found.taken, 499u);
    EXPECT_EQ(found.terminator, '9');
    EXPECT_EQ(as_string(phrase.data()), std::string(499, '9') + " ");

    // Read digit by digit until the output limit: 55 words of 9 bytes.
    fold_to_lower_case(phrase.data());
    EXPECT_EQ(make_letter_string(letters.data(), phrase.data()), 499);
    std::string expected;
    for (int k = 0; k < 55; ++k)
        expected += to_windows1250("dziewięć ");
    EXPECT_EQ(as_string(letters.data()), expected);
}

TEST(PhraseExtraction, LetterStringStopsAtTheFirstByteOutsideTheLetters)
{
    struct letter_case {
        const char *phrase;
        const char *letter_string;
        int32_t result;
    };
    const letter_case cases[] = {
        {"ab.cd ", "ab", 2},
        {"żółw ", "żółw ", 5}, // ó is a lower-case letter even though extraction never keeps it
        {"Ab ", "", 0},       // not folded: the capital is no letter of the string
        {"ab\tc ", "ab", 2},
        {"q ", "", 0},
    };
    for (const letter_case &c : cases) {
        SCOPED_TRACE(c.phrase);
        const std::vector<byte> phrase = text_of(to_windows1250(c.phrase));
        std::vector<byte> letters(letter_string_size, 0xEE);
        EXPECT_EQ(make_letter_string(letters.data(), phrase.data()), c.result);
        EXPECT_EQ(as_string(letters.data()), to_windows1250(c.letter_string));
    }
}

TEST(LowerCaseFolding, LowersExactlyTheAsciiAndPolishCapitals)
{
    const std::string capitals = to_windows1250("ABCDEFGHIJKLMNOPQRSTUVWXYZĄĆĘŁŃÓŚŹŻ");
    const std::string lowers = to_windows1250("abcdefghijklmnopqrstuvwxyząćęłńóśźż");

    // Every other byte value, digits, signs and bytes that are capitals in
    // other code pages (0xC0-0xDE) among them, is left alone.
    for (int value = 1; value < 256; ++value) {
        SCOPED_TRACE(value);
        const auto b = static_cast<char>(value);
        byte buffer[2] = {static_cast<byte>(value), 0};
        fold_to_lower_case(buffer);
        const std::size_t at = capitals.find(b);
        const byte expected = at == std::string::npos ? static_cast<byte>(value)
                                                      : static_cast<byte>(lowers[at]);
        EXPECT_EQ(buffer[0], expected);
    }
}

TEST(LowerCaseFolding, FoldsAWholePhraseUpToItsNul)
{
    byte buffer[] = "KOT \xA3\xD3\xAF" "KO -12+3\0AB"; // "KOT ŁÓŻKO -12+3", then bytes behind the NUL
    fold_to_lower_case(buffer);
    EXPECT_EQ(as_string(buffer), to_windows1250("kot łóżko -12+3"));
    EXPECT_EQ(buffer[16], 'A');
    EXPECT_EQ(buffer[17], 'B');
}

} // namespace
