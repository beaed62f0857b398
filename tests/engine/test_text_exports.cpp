// The code page conversions and phoneme labels the library exports for
// front ends, against the system's converter where one exists.
#include <iconv.h>

#include <string>

#include <gtest/gtest.h>
#include <orvena/orvena_text.h>

namespace {

// The system's conversion between two encodings; "" where it has none.
std::string iconv_convert(const char *to, const char *from, const std::string &in)
{
    iconv_t cd = iconv_open(to, from);
    std::string input = in;
    char out[16];
    char *in_ptr = &input[0], *out_ptr = out;
    std::size_t in_left = input.size(), out_left = sizeof out;
    const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    iconv_close(cd);
    return result == static_cast<std::size_t>(-1) ? std::string() : std::string(out, sizeof out - out_left);
}

std::string to_utf8(const std::string &cp1250)
{
    std::string out(3 * cp1250.size(), '\0');
    out.resize(orvena_cp1250_to_utf8(cp1250.data(), cp1250.size(), &out[0], out.size()));
    return out;
}

struct converted {
    int status;
    std::string bytes;
};

converted to_cp1250(const std::string &utf8)
{
    std::string out(utf8.size(), '\0');
    std::size_t written = 99;
    const int status = orvena_utf8_to_cp1250(utf8.data(), utf8.size(), &out[0], &written);
    out.resize(written);
    return {status, out};
}

} // namespace

// Every byte both ways, as iconv converts it; the five undefined bytes are
// U+FFFD one way and have no character to come back from.
TEST(CodePageExports, EveryByteBothWaysAsTheSystemConverts)
{
    int undefined = 0;
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string expected = iconv_convert("UTF-8", "CP1250", byte);
        const std::string utf8 = to_utf8(byte);
        if (expected.empty()) {
            ++undefined;
            EXPECT_EQ("\xEF\xBF\xBD", utf8) << b;
            continue;
        }
        EXPECT_EQ(expected, utf8) << b;
        const converted back = to_cp1250(utf8);
        EXPECT_EQ(ORVENA_OK, back.status) << b;
        EXPECT_EQ(byte, back.bytes) << b;
        EXPECT_EQ(byte, iconv_convert("CP1250", "UTF-8", utf8)) << b;
    }
    EXPECT_EQ(5, undefined);
}

// The conversion to Windows-1250 stops at the first character it cannot
// give, having written those before it; nothing is composed or skipped.
TEST(CodePageExports, Utf8StopsAtWhatTheCodePageLacks)
{
    struct {
        const char *utf8;
        int status;
        const char *cp1250;  // what was written
        const char *why;
    } cases[] = {
        {"Zażółć gęślą jaźń", ORVENA_OK, "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1", "the Polish letters"},
        {"„€” – café", ORVENA_OK, "\x84\x80\x94 \x96 caf\xE9", "punctuation and letters of other languages"},
        {"", ORVENA_OK, "", "nothing"},
        {"ab\xC5", ORVENA_ERROR_ENCODING, "ab", "a sequence cut short"},
        {"a\xC0\x80", ORVENA_ERROR_ENCODING, "a", "an overlong NUL"},
        {"a\xED\xA0\x80", ORVENA_ERROR_ENCODING, "a", "a surrogate"},
        {"kot ñ", ORVENA_ERROR_ENCODING, "kot ", "a letter the code page lacks"},
        {"e\xCC\x81", ORVENA_ERROR_ENCODING, "e", "a combining mark, not composed"},
        {"\xEF\xBB\xBF" "a", ORVENA_ERROR_ENCODING, "", "a byte order mark, not skipped"},
        {"a\xEF\xBF\xBD", ORVENA_ERROR_ENCODING, "a", "U+FFFD, which no byte stands for"},
    };
    for (const auto &c : cases) {
        const converted got = to_cp1250(c.utf8);
        EXPECT_EQ(c.status, got.status) << c.why;
        EXPECT_EQ(c.cp1250, got.bytes) << c.why;
    }
    // A NUL is a character like any other.
    EXPECT_EQ(std::string("a\0b", 3), to_cp1250(std::string("a\0b", 3)).bytes);
    std::size_t written = 7;
    char out[4];
    EXPECT_EQ(ORVENA_ERROR_ARGUMENT, orvena_utf8_to_cp1250("abc", 3, out, nullptr));
    EXPECT_EQ(ORVENA_ERROR_ARGUMENT, orvena_utf8_to_cp1250(nullptr, 3, out, &written));
    EXPECT_EQ(ORVENA_ERROR_ARGUMENT, orvena_utf8_to_cp1250("abc", 3, nullptr, &written));
    EXPECT_EQ(ORVENA_OK, orvena_utf8_to_cp1250(nullptr, 0, nullptr, &written));
    EXPECT_EQ(0u, written);
}

// The conversion to UTF-8 writes whole characters only, as many as fit,
// and always counts the whole text.
TEST(CodePageExports, Cp1250ToUtf8CutsAtAWholeCharacter)
{
    const std::string text = "\xBF\xF3\xB3\x80";  // żół€: 2 + 2 + 2 + 3 bytes
    struct {
        std::size_t room;
        const char *written;
    } cases[] = {{0, ""}, {1, ""}, {2, "ż"}, {5, "żó"}, {8, "żół"}, {9, "żół€"}, {20, "żół€"}};
    for (const auto &c : cases) {
        std::string out(20, 'x');
        EXPECT_EQ(9u, orvena_cp1250_to_utf8(text.data(), text.size(), &out[0], c.room)) << c.room;
        const std::string expected = c.written;
        EXPECT_EQ(expected + std::string(20 - expected.size(), 'x'), out) << c.room;
    }
    EXPECT_EQ(9u, orvena_cp1250_to_utf8(text.data(), text.size(), nullptr, 0));
    EXPECT_EQ(0u, orvena_cp1250_to_utf8(nullptr, 5, nullptr, 0));
}

TEST(PhonemeLabels, EveryKindOfCode)
{
    struct {
        int code;
        const char *label;
    } cases[] = {
        {1, "a"},  {3, "ę"},   {6, "ą"},    {15, "dż"},  {26, "cz"},  {31, "ch"},  {38, "ń"},
        {39, "~p"}, {40, "~b"}, {41, "~c"}, {42, "*"},   {43, "+"},   {0, "(0)"},  {12, "(12)"},
        {23, "(23)"}, {255, "|"}, {44, "?"}, {254, "?"}, {-1, "?"},  {256, "?"},
    };
    for (const auto &c : cases)
        EXPECT_STREQ(c.label, orvena_phoneme_label(c.code)) << c.code;
}
