// Reading the caller's text in its three encodings, composing decomposed
// letters, and spelling each character in the Windows-1250 bytes the engine
// reads.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "polish_text.h"
#include "text/character_sets.h"
#include "text/cp1250_spelling.h"
#include "text/input_decoding.h"

using namespace orvena;
using namespace std::string_literals;

// Found by argument-dependent lookup, so they live beside decoded_char.
namespace orvena {

struct expected_char {
    char32_t value;
    std::size_t offset;
    std::size_t length;
};

inline bool operator==(const decoded_char &a, const expected_char &b)
{
    return a.value == b.value && a.offset == b.offset && a.length == b.length;
}

inline std::ostream &operator<<(std::ostream &out, const decoded_char &c)
{
    return out << "U+" << std::hex << static_cast<unsigned long>(c.value) << std::dec << " at " << c.offset
               << " length " << c.length;
}

} // namespace orvena

namespace {

struct decoding {
    std::vector<decoded_char> chars;
    bool failed = false;
    std::size_t error_offset = 0;
};

decoding decode(const void *units, std::size_t count, input_encoding encoding, std::size_t base = 0)
{
    decoding out;
    char_source source(units, count, encoding, base);
    decoded_char c{};
    while (source.next(c))
        out.chars.push_back(c);
    out.failed = source.failed();
    out.error_offset = source.error_offset();
    // Once at the end or failed, a source stays there.
    EXPECT_FALSE(source.next(c));
    EXPECT_EQ(source.failed(), out.failed);
    return out;
}

decoding decode_utf8(const std::string &text, std::size_t base = 0)
{
    return decode(text.data(), text.size(), input_encoding::utf8, base);
}

decoding decode_utf16(const std::u16string &text, std::size_t base = 0)
{
    return decode(text.data(), text.size(), input_encoding::utf16, base);
}

void expect_chars(const decoding &got, const std::vector<expected_char> &expected)
{
    ASSERT_EQ(got.chars.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(got.chars[i], expected[i]) << "character " << i;
}

// The bytes the engine reads for a text: every character decoded, spelled
// and the spellings put together.
std::string spell_all(const std::string &utf8)
{
    std::string out;
    char_source source(utf8.data(), utf8.size(), input_encoding::utf8);
    decoded_char c{};
    while (source.next(c)) {
        unsigned char bytes[4];
        const std::size_t n = spell_in_cp1250(c.value, bytes);
        EXPECT_LE(n, longest_spelling);
        out.append(reinterpret_cast<const char *>(bytes), n);
    }
    EXPECT_FALSE(source.failed()) << utf8;
    return out;
}

std::string spell_one(char32_t c)
{
    unsigned char bytes[4];
    const std::size_t n = spell_in_cp1250(c, bytes);
    return std::string(reinterpret_cast<const char *>(bytes), n);
}

std::string polish(const std::string &utf8)
{
    std::string out;
    if (!orvena_test::to_cp1250(utf8, out))
        ADD_FAILURE() << "not Polish text: " << utf8;
    return out;
}

struct utf8_case {
    std::string text;
    std::vector<expected_char> chars;
    bool failed;
    std::size_t error_offset;  // when failed
};

const utf8_case utf8_cases[] = {
    {"", {}, false, 0},
    {"a", {{U'a', 0, 1}}, false, 0},
    {"\0b"s, {{0, 0, 1}, {U'b', 1, 1}}, false, 0},
    {"\x7F", {{0x7F, 0, 1}}, false, 0},
    {"\xC2\x80", {{0x80, 0, 2}}, false, 0},
    {"\xC5\xBC", {{U'ż', 0, 2}}, false, 0},
    {"\xDF\xBF", {{0x7FF, 0, 2}}, false, 0},
    {"\xE0\xA0\x80", {{0x800, 0, 3}}, false, 0},
    {"\xE2\x82\xAC!", {{U'€', 0, 3}, {U'!', 3, 1}}, false, 0},
    {"\xED\x9F\xBF", {{0xD7FF, 0, 3}}, false, 0},
    {"\xEE\x80\x80", {{0xE000, 0, 3}}, false, 0},
    {"\xEF\xBF\xBF", {{0xFFFF, 0, 3}}, false, 0},
    {"\xF0\x90\x80\x80", {{0x10000, 0, 4}}, false, 0},
    {"x\xF0\x9F\x98\x80y", {{U'x', 0, 1}, {0x1F600, 1, 4}, {U'y', 5, 1}}, false, 0},
    {"\xF4\x8F\xBF\xBF", {{0x10FFFF, 0, 4}}, false, 0},
    // A byte order mark at the start is skipped but counted; later it is a character.
    {"\xEF\xBB\xBF", {}, false, 0},
    {"\xEF\xBB\xBF" "a", {{U'a', 3, 1}}, false, 0},
    {"\xEF\xBB\xBF\xEF\xBB\xBF", {{0xFEFF, 3, 3}}, false, 0},
    {"a\xEF\xBB\xBF", {{U'a', 0, 1}, {0xFEFF, 1, 3}}, false, 0},
    // Malformed: the characters before are delivered, then the offset of the
    // first unit that starts no valid character.
    {"\x80", {}, true, 0},
    {"ab\xBF", {{U'a', 0, 1}, {U'b', 1, 1}}, true, 2},
    {"\xC0\x80", {}, true, 0},          // overlong NUL
    {"a\xC1\xBF", {{U'a', 0, 1}}, true, 1},
    {"\xE0\x9F\xBF", {}, true, 0},      // overlong
    {"\xED\xA0\x80", {}, true, 0},      // surrogate
    {"\xED\xBF\xBF", {}, true, 0},
    {"\xF0\x8F\xBF\xBF", {}, true, 0},  // overlong
    {"\xF4\x90\x80\x80", {}, true, 0},  // above U+10FFFF
    {"\xF5\x80\x80\x80", {}, true, 0},
    {"\xFE", {}, true, 0},
    {"\xFF", {}, true, 0},
    {"\xC5", {}, true, 0},              // cut short by the end
    {"ab\xE2\x82", {{U'a', 0, 1}, {U'b', 1, 1}}, true, 2},
    {"a\xF0\x9F\x98", {{U'a', 0, 1}}, true, 1},
    {"\xC5" "A", {}, true, 0},          // a continuation missing
    {"\xE2\x82" "A", {}, true, 0},
    {"\xC5\xBC\x80", {{U'ż', 0, 2}}, true, 2},
    {"\xEF\xBB\xBF\xFF", {}, true, 3},
    // Malformed input right after a letter and its mark is reported on the next call.
    {"e\xCC\x81\xFF", {{U'é', 0, 3}}, true, 3},
};

TEST(InputDecoding, Utf8)
{
    for (const utf8_case &c : utf8_cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const decoding got = decode_utf8(c.text);
        expect_chars(got, c.chars);
        EXPECT_EQ(got.failed, c.failed);
        EXPECT_EQ(got.error_offset, c.failed ? c.error_offset : c.text.size());
    }
}

struct utf16_case {
    std::u16string text;
    std::vector<expected_char> chars;
    bool failed;
    std::size_t error_offset;
};

const utf16_case utf16_cases[] = {
    {u"", {}, false, 0},
    {u"a\u017C", {{U'a', 0, 1}, {U'ż', 1, 1}}, false, 0},
    {std::u16string{0, u'b'}, {{0, 0, 1}, {U'b', 1, 1}}, false, 0},
    {u"\uD7FF\uE000\uFFFF", {{0xD7FF, 0, 1}, {0xE000, 1, 1}, {0xFFFF, 2, 1}}, false, 0},
    {u"x\U0001F600y", {{U'x', 0, 1}, {0x1F600, 1, 2}, {U'y', 3, 1}}, false, 0},
    {u"\U00010000\U0010FFFF", {{0x10000, 0, 2}, {0x10FFFF, 2, 2}}, false, 0},
    {u"\uFEFF", {}, false, 0},
    {u"\uFEFFa", {{U'a', 1, 1}}, false, 0},
    {u"\uFEFF\uFEFF", {{0xFEFF, 1, 1}}, false, 0},
    {std::u16string{0xD83D}, {}, true, 0},               // high surrogate at the end
    {std::u16string{u'a', 0xD83D, u'b'}, {{U'a', 0, 1}}, true, 1},
    {std::u16string{0xD83D, 0xD83D, 0xDE00}, {}, true, 0},  // high after high
    {std::u16string{0xDE00}, {}, true, 0},               // low alone
    {std::u16string{u'a', u'b', 0xDFFF}, {{U'a', 0, 1}, {U'b', 1, 1}}, true, 2},
    {std::u16string{0xFEFF, 0xDC00}, {}, true, 1},
    {std::u16string{u'e', 0x0301, 0xDC00}, {{U'é', 0, 2}}, true, 2},
};

TEST(InputDecoding, Utf16)
{
    for (const utf16_case &c : utf16_cases) {
        SCOPED_TRACE(testing::PrintToString(c.text.size()));
        const decoding got = decode_utf16(c.text);
        expect_chars(got, c.chars);
        EXPECT_EQ(got.failed, c.failed);
        EXPECT_EQ(got.error_offset, c.failed ? c.error_offset : c.text.size());
    }
}

TEST(InputDecoding, Utf16AtAnyAlignment)
{
    const std::u16string text = u"\uFEFFg\u0119\u015Bl\U0001F600";
    std::vector<unsigned char> buffer(1 + 2 * text.size());
    std::memcpy(buffer.data() + 1, text.data(), 2 * text.size());
    const decoding got = decode(buffer.data() + 1, text.size(), input_encoding::utf16);
    expect_chars(got, {{U'g', 1, 1}, {U'ę', 2, 1}, {U'ś', 3, 1}, {U'l', 4, 1}, {0x1F600, 5, 2}});
    EXPECT_FALSE(got.failed);
}

TEST(InputDecoding, OffsetsCountFromTheBase)
{
    // A source that starts inside a text reads U+FEFF as a character.
    const decoding utf8 = decode_utf8("\xEF\xBB\xBF" "a\xC5\xBC\xFF", 100);
    expect_chars(utf8, {{0xFEFF, 100, 3}, {U'a', 103, 1}, {U'ż', 104, 2}});
    EXPECT_TRUE(utf8.failed);
    EXPECT_EQ(utf8.error_offset, 106u);

    const decoding utf16 = decode_utf16(std::u16string{0xFEFF, u'a', 0xDC00}, 7);
    expect_chars(utf16, {{0xFEFF, 7, 1}, {U'a', 8, 1}});
    EXPECT_EQ(utf16.error_offset, 9u);

    const std::string bytes = "\x9C" "a";
    const decoding cp1250 = decode(bytes.data(), bytes.size(), input_encoding::cp1250, 5);
    expect_chars(cp1250, {{U'ś', 5, 1}, {U'a', 6, 1}});
    EXPECT_FALSE(cp1250.failed);
    EXPECT_EQ(cp1250.error_offset, 7u);
}

// Decomposed text comes out composed, each letter at its base and as long as
// the base and its marks.
TEST(InputDecoding, ComposesDecomposedLetters)
{
    const std::string mark_ogonek = "\xCC\xA8", mark_acute = "\xCC\x81", mark_dot = "\xCC\x87";
    struct compose_case {
        std::string text;
        std::vector<expected_char> chars;
    };
    const compose_case cases[] = {
        {"za" + mark_ogonek, {{U'z', 0, 1}, {U'ą', 1, 3}}},
        {"Z" + mark_dot + "o" + mark_acute + "\xC5\x82w",
         {{U'Ż', 0, 3}, {U'ó', 3, 3}, {U'ł', 6, 2}, {U'w', 8, 1}}},
        // A mark that does not compose is counted into the letter before it.
        {"q" + mark_acute + "a", {{U'q', 0, 3}, {U'a', 3, 1}}},
        {" " + mark_ogonek, {{U' ', 0, 3}}},
        {"\xC5\x82" + mark_acute, {{U'ł', 0, 4}}},
        {"e" + mark_acute + mark_acute, {{U'é', 0, 5}}},
        // Marks that compose in turn: ü, then no letter in the table for ü with a macron.
        {"u\xCC\x88\xCC\x84", {{U'ü', 0, 5}}},
        // A mark that does not compose is passed over, a later one still composes
        // (a full normalisation would give U+1EAD here, a letter the engine cannot
        // spell; the base letter with one mark reads better).
        {"a\xCC\xA3\xCC\x82", {{U'â', 0, 5}}},
        {"S\xCC\xA6", {{0x0218, 0, 3}}},
        {"NUL\0"s + mark_acute, {{U'N', 0, 1}, {U'U', 1, 1}, {U'L', 2, 1}, {0, 3, 3}}},
        // A mark with nothing before it is dropped with its units.
        {mark_acute, {}},
        {mark_acute + mark_dot + "a", {{U'a', 4, 1}}},
        {"\xEF\xBB\xBF" + mark_acute + "a", {{U'a', 5, 1}}},
    };
    for (const compose_case &c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        const decoding got = decode_utf8(c.text);
        expect_chars(got, c.chars);
        EXPECT_FALSE(got.failed);
    }

    const decoding utf16 = decode_utf16(u"za\u0328\u0301z\u0307");
    expect_chars(utf16, {{U'z', 0, 1}, {U'ą', 1, 3}, {U'ż', 4, 2}});
}

struct composition_case {
    char32_t base;
    char32_t mark;
    char32_t composed;
};

// Every canonical pair of Latin-1, Latin Extended-A and the Romanian comma
// letters, as Python's unicodedata (Unicode 14) composes them with
// normalize('NFC', base + mark).
const composition_case nfc_cases[] = {
    {U'A', 0x0300, U'À'}, {U'A', 0x0301, U'Á'}, {U'A', 0x0302, U'Â'}, {U'A', 0x0303, U'Ã'},
    {U'A', 0x0308, U'Ä'}, {U'A', 0x030A, U'Å'}, {U'C', 0x0327, U'Ç'}, {U'E', 0x0300, U'È'},
    {U'E', 0x0301, U'É'}, {U'E', 0x0302, U'Ê'}, {U'E', 0x0308, U'Ë'}, {U'I', 0x0300, U'Ì'},
    {U'I', 0x0301, U'Í'}, {U'I', 0x0302, U'Î'}, {U'I', 0x0308, U'Ï'}, {U'N', 0x0303, U'Ñ'},
    {U'O', 0x0300, U'Ò'}, {U'O', 0x0301, U'Ó'}, {U'O', 0x0302, U'Ô'}, {U'O', 0x0303, U'Õ'},
    {U'O', 0x0308, U'Ö'}, {U'U', 0x0300, U'Ù'}, {U'U', 0x0301, U'Ú'}, {U'U', 0x0302, U'Û'},
    {U'U', 0x0308, U'Ü'}, {U'Y', 0x0301, U'Ý'}, {U'a', 0x0300, U'à'}, {U'a', 0x0301, U'á'},
    {U'a', 0x0302, U'â'}, {U'a', 0x0303, U'ã'}, {U'a', 0x0308, U'ä'}, {U'a', 0x030A, U'å'},
    {U'c', 0x0327, U'ç'}, {U'e', 0x0300, U'è'}, {U'e', 0x0301, U'é'}, {U'e', 0x0302, U'ê'},
    {U'e', 0x0308, U'ë'}, {U'i', 0x0300, U'ì'}, {U'i', 0x0301, U'í'}, {U'i', 0x0302, U'î'},
    {U'i', 0x0308, U'ï'}, {U'n', 0x0303, U'ñ'}, {U'o', 0x0300, U'ò'}, {U'o', 0x0301, U'ó'},
    {U'o', 0x0302, U'ô'}, {U'o', 0x0303, U'õ'}, {U'o', 0x0308, U'ö'}, {U'u', 0x0300, U'ù'},
    {U'u', 0x0301, U'ú'}, {U'u', 0x0302, U'û'}, {U'u', 0x0308, U'ü'}, {U'y', 0x0301, U'ý'},
    {U'y', 0x0308, U'ÿ'}, {U'A', 0x0304, U'Ā'}, {U'a', 0x0304, U'ā'}, {U'A', 0x0306, U'Ă'},
    {U'a', 0x0306, U'ă'}, {U'A', 0x0328, U'Ą'}, {U'a', 0x0328, U'ą'}, {U'C', 0x0301, U'Ć'},
    {U'c', 0x0301, U'ć'}, {U'C', 0x0302, U'Ĉ'}, {U'c', 0x0302, U'ĉ'}, {U'C', 0x0307, U'Ċ'},
    {U'c', 0x0307, U'ċ'}, {U'C', 0x030C, U'Č'}, {U'c', 0x030C, U'č'}, {U'D', 0x030C, U'Ď'},
    {U'd', 0x030C, U'ď'}, {U'E', 0x0304, U'Ē'}, {U'e', 0x0304, U'ē'}, {U'E', 0x0306, U'Ĕ'},
    {U'e', 0x0306, U'ĕ'}, {U'E', 0x0307, U'Ė'}, {U'e', 0x0307, U'ė'}, {U'E', 0x0328, U'Ę'},
    {U'e', 0x0328, U'ę'}, {U'E', 0x030C, U'Ě'}, {U'e', 0x030C, U'ě'}, {U'G', 0x0302, U'Ĝ'},
    {U'g', 0x0302, U'ĝ'}, {U'G', 0x0306, U'Ğ'}, {U'g', 0x0306, U'ğ'}, {U'G', 0x0307, U'Ġ'},
    {U'g', 0x0307, U'ġ'}, {U'G', 0x0327, U'Ģ'}, {U'g', 0x0327, U'ģ'}, {U'H', 0x0302, U'Ĥ'},
    {U'h', 0x0302, U'ĥ'}, {U'I', 0x0303, U'Ĩ'}, {U'i', 0x0303, U'ĩ'}, {U'I', 0x0304, U'Ī'},
    {U'i', 0x0304, U'ī'}, {U'I', 0x0306, U'Ĭ'}, {U'i', 0x0306, U'ĭ'}, {U'I', 0x0328, U'Į'},
    {U'i', 0x0328, U'į'}, {U'I', 0x0307, U'İ'}, {U'J', 0x0302, U'Ĵ'}, {U'j', 0x0302, U'ĵ'},
    {U'K', 0x0327, U'Ķ'}, {U'k', 0x0327, U'ķ'}, {U'L', 0x0301, U'Ĺ'}, {U'l', 0x0301, U'ĺ'},
    {U'L', 0x0327, U'Ļ'}, {U'l', 0x0327, U'ļ'}, {U'L', 0x030C, U'Ľ'}, {U'l', 0x030C, U'ľ'},
    {U'N', 0x0301, U'Ń'}, {U'n', 0x0301, U'ń'}, {U'N', 0x0327, U'Ņ'}, {U'n', 0x0327, U'ņ'},
    {U'N', 0x030C, U'Ň'}, {U'n', 0x030C, U'ň'}, {U'O', 0x0304, U'Ō'}, {U'o', 0x0304, U'ō'},
    {U'O', 0x0306, U'Ŏ'}, {U'o', 0x0306, U'ŏ'}, {U'O', 0x030B, U'Ő'}, {U'o', 0x030B, U'ő'},
    {U'R', 0x0301, U'Ŕ'}, {U'r', 0x0301, U'ŕ'}, {U'R', 0x0327, U'Ŗ'}, {U'r', 0x0327, U'ŗ'},
    {U'R', 0x030C, U'Ř'}, {U'r', 0x030C, U'ř'}, {U'S', 0x0301, U'Ś'}, {U's', 0x0301, U'ś'},
    {U'S', 0x0302, U'Ŝ'}, {U's', 0x0302, U'ŝ'}, {U'S', 0x0327, U'Ş'}, {U's', 0x0327, U'ş'},
    {U'S', 0x030C, U'Š'}, {U's', 0x030C, U'š'}, {U'T', 0x0327, U'Ţ'}, {U't', 0x0327, U'ţ'},
    {U'T', 0x030C, U'Ť'}, {U't', 0x030C, U'ť'}, {U'U', 0x0303, U'Ũ'}, {U'u', 0x0303, U'ũ'},
    {U'U', 0x0304, U'Ū'}, {U'u', 0x0304, U'ū'}, {U'U', 0x0306, U'Ŭ'}, {U'u', 0x0306, U'ŭ'},
    {U'U', 0x030A, U'Ů'}, {U'u', 0x030A, U'ů'}, {U'U', 0x030B, U'Ű'}, {U'u', 0x030B, U'ű'},
    {U'U', 0x0328, U'Ų'}, {U'u', 0x0328, U'ų'}, {U'W', 0x0302, U'Ŵ'}, {U'w', 0x0302, U'ŵ'},
    {U'Y', 0x0302, U'Ŷ'}, {U'y', 0x0302, U'ŷ'}, {U'Y', 0x0308, U'Ÿ'}, {U'Z', 0x0301, U'Ź'},
    {U'z', 0x0301, U'ź'}, {U'Z', 0x0307, U'Ż'}, {U'z', 0x0307, U'ż'}, {U'Z', 0x030C, U'Ž'},
    {U'z', 0x030C, U'ž'}, {U'S', 0x0326, U'Ș'}, {U's', 0x0326, U'ș'}, {U'T', 0x0326, U'Ț'},
    {U't', 0x0326, U'ț'},
};

void append_utf8(std::string &out, char32_t c)
{
    const auto unit = [](char32_t bits) { return static_cast<char>(static_cast<unsigned char>(bits)); };
    if (c < 0x80) {
        out += unit(c);
    } else if (c < 0x800) {
        out += unit(0xC0 | c >> 6);
        out += unit(0x80 | (c & 0x3F));
    } else {
        out += unit(0xE0 | c >> 12);
        out += unit(0x80 | (c >> 6 & 0x3F));
        out += unit(0x80 | (c & 0x3F));
    }
}

TEST(InputDecoding, ComposesAsNfcDoes)
{
    for (const composition_case &c : nfc_cases) {
        SCOPED_TRACE(testing::PrintToString(static_cast<unsigned>(c.composed)));
        EXPECT_EQ(compose(c.base, c.mark), c.composed);
        std::string utf8;
        append_utf8(utf8, c.base);
        append_utf8(utf8, c.mark);
        expect_chars(decode_utf8(utf8), {{c.composed, 0, utf8.size()}});
        const std::u16string utf16{static_cast<char16_t>(c.base), static_cast<char16_t>(c.mark)};
        expect_chars(decode_utf16(utf16), {{c.composed, 0, 2}});
    }
    // And nothing else composes: no pair outside the list above.
    std::size_t composing = 0;
    for (char32_t base = 0; base < 0x250; ++base) {
        for (char32_t mark = 0x300; mark <= 0x36F; ++mark) {
            if (compose(base, mark) != 0)
                ++composing;
        }
    }
    EXPECT_EQ(composing, sizeof nfc_cases / sizeof nfc_cases[0]);
}

// The upper half of Windows-1250 as it is listed; - marks the five undefined
// bytes and the two bytes of no visible shape are named.
const char *const cp1250_listing[8] = {
    "€-‚-„…†‡-‰Š‹ŚŤŽŹ",
    "-‘’“”•–—-™š›śťžź",
    "\u00A0ˇ˘Ł¤Ą¦§¨©Ş«¬\u00AD®Ż",
    "°±˛ł´µ¶·¸ąş»Ľ˝ľż",
    "ŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎ",
    "ĐŃŇÓÔŐÖ×ŘŮÚŰÜÝŢß",
    "ŕáâăäĺćçčéęëěíîď",
    "đńňóôőö÷řůúűüýţ˙",
};

TEST(InputDecoding, Cp1250IsEveryByteAsItsCharacter)
{
    for (unsigned row = 0; row < 8; ++row) {
        const std::string listed = cp1250_listing[row];
        const decoding expected = decode_utf8(listed);
        ASSERT_EQ(expected.chars.size(), 16u) << "row " << row;
        std::string bytes;
        for (unsigned column = 0; column < 16; ++column)
            bytes += static_cast<char>(0x80 + 16 * row + column);
        const decoding got = decode(bytes.data(), bytes.size(), input_encoding::cp1250);
        ASSERT_EQ(got.chars.size(), 16u);
        for (unsigned column = 0; column < 16; ++column) {
            const char32_t listed_char = expected.chars[column].value;
            const char32_t value = listed_char == U'-' ? char32_t{0xFFFD} : listed_char;
            EXPECT_EQ(got.chars[column], (expected_char{value, column, 1})) << "byte " << 0x80 + 16 * row + column;
            EXPECT_EQ(cp1250_to_unicode(static_cast<unsigned char>(0x80 + 16 * row + column)), value);
        }
    }
    for (unsigned b = 0; b < 0x80; ++b)
        EXPECT_EQ(cp1250_to_unicode(static_cast<unsigned char>(b)), char32_t{b});
}

// The code-page bytes that stand for letters a Polish reader says otherwise.
const std::string spelled_otherwise = "QVXqvxŠŤŽšťžŞĽľşŔÁÂĂÄĹÇČÉËĚÍÎĎĐŇÔŐÖŘŮÚŰÜÝŢßŕáâăäĺçčéëěíîďđňôőöřůúűüýţ";

bool is_polish_letter(unsigned char b) { return b != ' ' && is_in_set(phrase_letter_set, b); }

TEST(Cp1250Spelling, EveryByteComesBackUnlessSpelledOtherwise)
{
    std::vector<bool> otherwise(256, false);
    for (const decoded_char &c : decode_utf8(spelled_otherwise).chars) {
        const int b = cp1250_byte_of(c.value);
        ASSERT_GE(b, 0) << c;
        otherwise[static_cast<std::size_t>(b)] = true;
    }
    for (unsigned b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const unsigned char byte = static_cast<unsigned char>(b);
        const decoding got = decode(&byte, 1, input_encoding::cp1250);
        ASSERT_EQ(got.chars.size(), 1u);
        const char32_t c = got.chars[0].value;
        const std::string spelled = spell_one(c);
        if (b == 0 || c == 0xFFFD) {
            EXPECT_EQ(spelled, std::string(1, static_cast<char>(unrepresentable_byte)));
        } else if (c == 0xAD) {
            EXPECT_EQ(spelled, "");  // the soft hyphen
        } else if (otherwise[b]) {
            ASSERT_FALSE(spelled.empty());
            for (const char s : spelled)
                EXPECT_TRUE(is_polish_letter(static_cast<unsigned char>(s))) << spelled;
        } else {
            EXPECT_EQ(spelled, std::string(1, static_cast<char>(byte)));
            EXPECT_EQ(cp1250_byte_of(c), static_cast<int>(b));
        }
    }
}

// Every letter of Basic Latin, Latin-1 and Latin Extended-A is spelled with
// the 32 Polish letters only, so that the letter-to-sound rules know it.
TEST(Cp1250Spelling, EveryLatinLetterBecomesPolishLetters)
{
    std::vector<char32_t> letters;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        letters.push_back(c);
    for (char32_t c = U'a'; c <= U'z'; ++c)
        letters.push_back(c);
    for (char32_t c = 0xC0; c <= 0x17F; ++c) {
        if (c != U'×' && c != U'÷')
            letters.push_back(c);
    }
    for (const char32_t c : letters) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        const std::string spelled = spell_one(c);
        ASSERT_GE(spelled.size(), 1u);
        for (const char s : spelled)
            EXPECT_TRUE(is_polish_letter(static_cast<unsigned char>(s))) << spelled;
    }
}

TEST(Cp1250Spelling, ForeignWordsAsAPolishReaderSaysThem)
{
    const std::pair<const char *, const char *> cases[] = {
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
        {"ZAŻÓŁĆ GĘŚLĄ JAŹŃ", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ"},
        {"Quo vadis", "Kuo wadis"},
        {"Xerxes", "KSerkses"},
        {"Dvořák", "Dworzak"},
        {"Čapek Škoda Žižka", "CZapek SZkoda Żiżka"},
        {"Müller Gödel Bär", "Miller Gedel Ber"},
        {"Straße", "Strasse"},
        {"Ærøskøbing Œuvre", "Ereskebing Euwre"},
        {"Ñandú", "Ńandu"},
        {"Erdős Győr Szűcs", "Erdos Gyor Szucs"},
        {"Şişli Iğdır İzmir", "SZiszli Igdyr Izmir"},
        {"Țară Ţară ș", "Cara Cara sz"},
        {"Đoković", "DŹokowić"},
        {"Þór Ðað", "Tór Dad"},
        {"façade crème brûlée Ålborg", "facade creme brulee Alborg"},
        {"ďábel ťukot ňadro ľad ĺ ŕ ě ů", "dabel tukot ńadro lad l r e u"},
        {"ĉu ĝi ŝi ĵaŭdo", "czu dżi szi żałdo"},
        {"Ĳsselmeer", "EJsselmeer"},
        // Decomposed letters are composed before they are spelled.
        {"Dvor\xCC\x8C" "a\xCC\x81k", "Dworzak"},
        {"z\xCC\x87o\xCC\x81\xC5\x82w", "żółw"},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(spell_all(text), polish(expected)) << text;
}

TEST(Cp1250Spelling, SpacesPunctuationAndTheRest)
{
    const std::string blank = " ", nothing = "", unrepresentable(1, static_cast<char>(unrepresentable_byte));
    const std::pair<std::string, std::string> cases[] = {
        // Unicode spaces are a blank; zero-width characters and the soft hyphen nothing.
        {"a\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009\u200A" "b", "a           b"},
        {"a\u202F" "b\u205F" "c\u3000" "d", "a b c d"},
        {"a\u200B\u200C\u200D\u2060\u00AD" "b", "ab"},
        {"\uFEFF" "a\uFEFF" "b", "ab"},
        // What the code page holds stays its byte: typographic punctuation, the
        // no-break space, control bytes.
        {"„Tak” – rzekł…", "\x84Tak\x94 \x96 rzek\xB3\x85"},
        {"‚x‘ ’ “ — • € ‰ ™ ‹›", "\x82ks\x91 \x92 \x93 \x97 \x95 \x80 \x89 \x99 \x8B\x9B"},
        {"5\u00A0zł", "5\xA0z\xB3"},
        {"a\tb\r\n\x1A", "a\tb\r\n\x1A"},
        // Everything else is one unrepresentable byte, NUL included.
        {"a\0b"s, "a" + unrepresentable + "b"},
        {"日本", unrepresentable + unrepresentable},
        {"\xF0\x9F\x98\x80", unrepresentable},
        {"\u2212" "5 ¿ ½ ² \uFFFD", unrepresentable + "5 " + unrepresentable + " " + unrepresentable + " " +
                                        unrepresentable + " " + unrepresentable},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(spell_all(text), expected) << testing::PrintToString(text);
}

TEST(Cp1250Spelling, EveryCharacterIsAtMostThreeBytesWithoutNul)
{
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        unsigned char bytes[4];
        const std::size_t n = spell_in_cp1250(c, bytes);
        ASSERT_LE(n, longest_spelling) << c;
        for (std::size_t i = 0; i < n; ++i)
            ASSERT_NE(bytes[i], 0) << c;
    }
}

// Every word of the Polish word list, as written and decomposed (NFD), reads
// as its Windows-1250 bytes, each letter at its place in the text.
TEST(InputDecoding, PolishWordList)
{
    const char *const path = "/usr/share/dict/polish";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path << " is not installed (package wpolish)";
    // The decomposed forms of the Polish letters, as unicodedata gives them;
    // ł has none.
    const std::pair<std::string, std::string> nfd[] = {
        {"ą", "a\u0328"}, {"ć", "c\u0301"}, {"ę", "e\u0328"}, {"ń", "n\u0301"}, {"ó", "o\u0301"},
        {"ś", "s\u0301"}, {"ź", "z\u0301"}, {"ż", "z\u0307"}, {"Ą", "A\u0328"}, {"Ć", "C\u0301"},
        {"Ę", "E\u0328"}, {"Ń", "N\u0301"}, {"Ó", "O\u0301"}, {"Ś", "S\u0301"}, {"Ź", "Z\u0301"},
        {"Ż", "Z\u0307"},
    };
    std::string line, expected, decomposed;
    std::vector<std::size_t> starts;
    std::size_t words = 0;
    while (std::getline(in, line)) {
        if (!orvena_test::to_cp1250(line, expected) || expected.find_first_of("qvxQVX") != std::string::npos)
            continue;
        ++words;
        ASSERT_EQ(spell_all(line), expected) << line;
        // Each letter of the decomposed word starts where its base letter does.
        decomposed.clear();
        starts.clear();
        for (std::size_t i = 0; i < line.size();) {
            starts.push_back(decomposed.size());
            const std::size_t length = (static_cast<unsigned char>(line[i]) & 0x80u) == 0 ? 1 : 2;
            const std::string_view letter(line.data() + i, length);
            std::string_view replacement = letter;
            for (const auto &[composed, parts] : nfd) {
                if (length == 2 && composed == letter)
                    replacement = parts;
            }
            decomposed += replacement;
            i += length;
        }
        const decoding got = decode_utf8(decomposed);
        ASSERT_EQ(got.chars.size(), expected.size()) << line;
        for (std::size_t k = 0; k < got.chars.size(); ++k) {
            ASSERT_EQ(got.chars[k].offset, starts[k]) << line;
            ASSERT_EQ(spell_one(got.chars[k].value), expected.substr(k, 1)) << line;
        }
    }
    EXPECT_GT(words, 1000000u);
}

} // namespace

// The quick check before speaking finds exactly where decoding would stop.
TEST(InputDecoding, QuickCheckAgreesWithDecoding)
{
    uint32_t state = 99;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        state = state * 1664525u + 1013904223u;
        const std::size_t length = (state >> 24) % 40;
        for (std::size_t i = 0; i < length; ++i) {
            state = state * 1664525u + 1013904223u;
            // Mostly ASCII and valid sequences, now and then a stray byte.
            const uint32_t pick = (state >> 16) % 16;
            if (pick < 8)
                text += static_cast<char>('a' + pick);
            else if (pick < 11)
                text += "\xC4\x85";
            else if (pick < 13)
                text += "\xE2\x82\xAC";
            else if (pick < 14)
                text += "\xF0\x9F\x98\x80";
            else
                text += static_cast<char>(state >> 8);
        }
        for (const orvena::input_encoding encoding : {orvena::input_encoding::utf8, orvena::input_encoding::utf16}) {
            const std::size_t units = encoding == orvena::input_encoding::utf16 ? text.size() / 2 : text.size();
            orvena::char_source source(text.data(), units, encoding);
            orvena::decoded_char c;
            while (source.next(c)) {
            }
            std::size_t offset = 0;
            const bool malformed = orvena::first_malformed_unit(text.data(), units, encoding, offset);
            ASSERT_EQ(malformed, source.failed()) << text;
            if (malformed)
                ASSERT_EQ(offset, source.error_offset()) << text;
        }
    }
}
