// The command's text conversion and phrase walking on their own.
#include <cstdint>
#include <dirent.h>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <iconv.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "cli/text_walker.h"
#include "cli/utf8_conversion.h"
#include "cli/wav_writer.h"
#include "run_command.h"
#include "voice_fixture.h"

using namespace orvena_cli;

namespace {

// Where the system's converter finds the first malformed UTF-8 sequence, or
// npos when it takes the whole text.
std::size_t iconv_first_error(const std::string &text)
{
    iconv_t cd = iconv_open("UTF-32LE", "UTF-8");
    char *in = const_cast<char *>(text.data());
    std::size_t in_left = text.size();
    std::vector<char> out(text.size() * 4 + 8);
    char *out_ptr = out.data();
    std::size_t out_left = out.size();
    const std::size_t result = iconv(cd, &in, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    return result == static_cast<std::size_t>(-1) ? static_cast<std::size_t>(in - text.data()) : std::string::npos;
}

cp1250_code_page loaded_code_page()
{
    cp1250_code_page page;
    EXPECT_TRUE(page.load());
    return page;
}

TEST(Utf8Conversion, AgreesWithTheSystemConverterOnWhatIsMalformed)
{
    const cp1250_code_page page = loaded_code_page();
    // Bytes chosen to hit the edges of every sequence length.
    const unsigned char pool[] = {'a', ' ', 0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                  0xC2, 0xC5, 0xDF, 0xE0, 0xE1, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    std::mt19937 random(2024);
    for (int round = 0; round < 200000; ++round) {
        std::string text;
        const std::size_t length = random() % 7;
        for (std::size_t i = 0; i < length; ++i)
            text += static_cast<char>(pool[random() % sizeof pool]);
        converted_text out;
        std::size_t bad = 0;
        const bool ok = page.from_utf8(text, out, bad);
        const std::size_t expected = iconv_first_error(text);
        ASSERT_EQ(expected == std::string::npos, ok) << testing::PrintToString(text);
        if (!ok)
            ASSERT_EQ(expected, bad) << testing::PrintToString(text);
    }
}

TEST(Utf8Conversion, PolishLettersAndCharactersOutsideTheCodePage)
{
    const cp1250_code_page page = loaded_code_page();
    converted_text out;
    std::size_t bad = 0;
    // ą ć ę ł ń ó ś ź ż Ą Ć Ę Ł Ń Ó Ś Ź Ż, then a snowman, the euro sign, NUL and an emoji.
    const std::string text = "\xC4\x85\xC4\x87\xC4\x99\xC5\x82\xC5\x84\xC3\xB3\xC5\x9B\xC5\xBA\xC5\xBC"
                             "\xC4\x84\xC4\x86\xC4\x98\xC5\x81\xC5\x83\xC3\x93\xC5\x9A\xC5\xB9\xC5\xBB"
                             "\xE2\x98\x83\xE2\x82\xAC" + std::string(1, '\0') + "\xF0\x9F\x98\x80x";
    ASSERT_TRUE(page.from_utf8(text, out, bad));
    EXPECT_EQ("\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\x1A\x80\x1A\x1Ax", out.bytes);
    const std::vector<std::size_t> origin = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30,
                                             32, 34, 36, 39, 42, 43, 47, 48};
    EXPECT_EQ(origin, out.origin);

    // A byte order mark in front is not part of the text.
    ASSERT_TRUE(page.from_utf8("\xEF\xBB\xBFkot", out, bad));
    EXPECT_EQ("kot", out.bytes);
    EXPECT_EQ((std::vector<std::size_t>{3, 4, 5, 6}), out.origin);

    // Every byte the code page defines comes back through UTF-8.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, static_cast<char>(b));
        const std::string utf8 = page.to_utf8(one);
        if (utf8 == "\xEF\xBF\xBD")
            continue;
        ASSERT_TRUE(page.from_utf8(utf8, out, bad)) << b;
        EXPECT_EQ(one, out.bytes) << b;
    }
}

std::vector<std::string> corpus_texts()
{
    std::vector<std::string> texts;
    const std::string dir = "/usr/share/games/fortunes/pl/";
    for (const std::string &name : orvena_test::directory_entries(dir))
        if (name.find('.') == std::string::npos)
            texts.push_back(orvena_test::read_file(dir + name));
    // Dictionary words joined by blanks: runs of letters far too long for
    // one request.
    const std::string words = orvena_test::read_file("/usr/share/dict/polish");
    std::string run;
    for (std::size_t at = 0, n = 0; at < words.size() && n < 20000; ++n) {
        const std::size_t end = words.find('\n', at);
        run += words.substr(at, end - at) + " ";
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    texts.push_back(run);
    return texts;
}

// Walks text with the library and checks that every letter and digit is in
// exactly one spoken phrase, the phrases in order and each of one kind.
void check_walk(const std::string &text, bool allow_refusals = false)
{
    std::vector<walked_phrase> spoken, refused;
    walk_callbacks callbacks;
    callbacks.spoken = [&](const walked_phrase &p) {
        spoken.push_back(p);
        return true;
    };
    callbacks.refused = [&](const walked_phrase &p) { refused.push_back(p); };
    const phrase_engine engine{[](const char *t) { return speak(t, 0, 0, 100); },
                               [] { return orvena_input_consumed(); }};
    ASSERT_EQ(walk_result::finished, walk_text(text, engine, callbacks));
    if (!allow_refusals)
        EXPECT_TRUE(refused.empty()) << refused.size() << " refused, first at " << refused[0].start;
    std::vector<int> covered(text.size(), 0);
    std::size_t previous_end = 0;
    for (const walked_phrase &p : spoken) {
        ASSERT_LE(previous_end, p.start);
        ASSERT_LT(p.start, p.end);
        ASSERT_LE(p.end, text.size());
        previous_end = p.end;
        for (std::size_t i = p.start; i < p.end; ++i) {
            const unsigned char b = static_cast<unsigned char>(text[i]);
            ++covered[i];
            if (p.is_number)
                ASSERT_TRUE(i == p.start ? is_number_start(b) : is_digit(b)) << i;
            else
                ASSERT_TRUE(is_phrase_letter(b)) << i;
        }
        if (!p.is_number)
            ASSERT_LE(p.end - p.start, longest_letter_run);
    }
    for (const walked_phrase &p : refused)
        for (std::size_t i = p.start; i < p.end; ++i)
            ++covered[i];
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b != ' ' && (is_phrase_letter(b) || is_number_start(b)))
            ASSERT_EQ(1, covered[i]) << "byte " << i << " of " << testing::PrintToString(text.substr(i, 40));
    }
}

class Walker : public ::testing::Test {
protected:
    static void SetUpTestSuite() { orvena_test::install_fixture_voice(); }
};

TEST_F(Walker, SpeaksEveryLetterAndDigitOfRealTextsOnce)
{
    const cp1250_code_page page = loaded_code_page();
    const std::vector<std::string> texts = corpus_texts();
    if (texts.empty())
        GTEST_SKIP() << "fortunes-pl is not installed";
    for (const std::string &utf8 : texts) {
        converted_text text;
        std::size_t bad = 0;
        if (!page.from_utf8(utf8, text, bad))
            continue;
        check_walk(text.bytes);
    }
}

TEST_F(Walker, TextsTheEngineWouldRefuseInOnePiece)
{
    std::string words;
    for (int i = 0; i < 150; ++i)
        words += "a ";
    const std::vector<std::string> texts = {
        std::string(600, 'a'),                       // one word longer than a request
        words + std::string(400, 'k'),               // many short words, then a word without vowels
        std::string(700, '9'),                       // more digits than one phrase holds
        std::string(45, '0') + "12",                 // zeros whose words fill a request
        "999999999999999, -777777777777777 i +5",    // numbers whose words are too long
        "-+5 a-5 5- -- ++",                          // signs on their own
        std::string(300, ' ') + "ala" + std::string(300, ' '),
    };
    for (const std::string &text : texts)
        check_walk(text);
}

TEST(WavHeader, SizesAndTheLargestFile)
{
    const std::string header = wav_header(3);
    ASSERT_EQ(wav_header_size, header.size());
    EXPECT_EQ(std::string("RIFF\x2A\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\xB0\x36\0\0\x60\x6D\0\0\x02\0\x10\0data\x06\0\0\0", 44),
              header);
    // The largest file fills the RIFF size field; one sample more would not fit.
    const std::string largest = wav_header(most_wav_samples);
    EXPECT_EQ(std::string("\xFE\xFF\xFF\xFF", 4), largest.substr(4, 4));
    EXPECT_GT(36 + 2 * (most_wav_samples + 1), 0xFFFFFFFFull);
}

} // namespace
