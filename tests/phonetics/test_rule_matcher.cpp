// Letter-to-sound conversion: letter strings with known phoneme strings,
// the limits and failures, the context classifiers, and the indexed prefix
// search against the plain scan.
#include <gtest/gtest.h>

#include "phoneme_notation.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "phonetics/conversion_steps.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/rule_search_literal.h"
#include "phonetics/rule_table.h"
#include "polish_text.h"
#include "rule_layout.h"

using orvena::byte;

namespace {

constexpr int32_t phoneme_bytes = orvena::phoneme_capacity + 1;

struct conversion {
    int32_t count = -1;
    std::vector<int> codes; // positions 0 to count
    bool terminated = false;
};

conversion convert(const std::string &letters, byte terminator)
{
    byte phonemes[phoneme_bytes];
    std::memset(phonemes, 0xEE, sizeof phonemes);
    conversion result;
    result.count = orvena::letters_to_phonemes(reinterpret_cast<const byte *>(letters.c_str()), phonemes, terminator);
    if (result.count >= 0) {
        result.codes.assign(phonemes, phonemes + result.count + 1);
        result.terminated = phonemes[result.count + 1] == 0xFF;
    }
    return result;
}

std::vector<int> parse_codes(const std::string &text) { return orvena_test::parse_phoneme_codes(text); }

std::string trim(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

struct golden_case {
    int line;
    std::string letters_utf8;
    std::string letters;
    byte terminator;
    std::vector<int> codes;
};

std::vector<golden_case> read_golden(const std::string &path)
{
    std::vector<golden_case> cases;
    std::ifstream in(path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        const size_t bar1 = line.find('|');
        const size_t bar2 = line.find('|', bar1 + 1);
        golden_case c;
        c.line = number;
        c.letters_utf8 = trim(line.substr(0, bar1));
        EXPECT_TRUE(orvena_test::to_cp1250(c.letters_utf8, c.letters)) << "line " << number;
        const std::string terminator = trim(line.substr(bar1 + 1, bar2 - bar1 - 1));
        c.terminator = terminator == "NUL" ? 0 : static_cast<byte>(terminator[0]);
        c.codes = parse_codes(line.substr(bar2 + 1));
        cases.push_back(c);
    }
    return cases;
}

} // namespace

TEST(LettersToPhonemes, GoldenFile)
{
    const std::vector<golden_case> cases = read_golden(ORVENA_SOURCE_DIR "/tests/data/letters_to_phonemes.txt");
    ASSERT_GE(cases.size(), 15u);
    for (const golden_case &c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line) + ": " + c.letters_utf8);
        const conversion result = convert(c.letters, c.terminator);
        EXPECT_EQ(result.count, static_cast<int32_t>(c.codes.size()) - 1);
        EXPECT_EQ(result.codes, c.codes);
        EXPECT_TRUE(result.terminated);
    }
}

// The end markers depend on the phrase terminator alone.
TEST(LettersToPhonemes, EndMarkersFollowThePhraseTerminator)
{
    struct terminator_case {
        byte terminator;
        int marker;
    };
    const terminator_case cases[] = {
        {'.', '*'}, {',', '*'}, {';', '*'}, {':', '*'}, {'?', '*'}, {'!', '*'}, {0, '*'},
        {'-', '+'}, {'a', '+'}, {'5', '+'}, {' ', '+'}, {'"', '+'}, {0xB9, '+'},
    };
    for (const std::string letters : {"kot ", " ", "ala ma kota "}) {
        const conversion with_pause = convert(letters, '.');
        for (const terminator_case &c : cases) {
            SCOPED_TRACE(letters + " terminated by byte " + std::to_string(c.terminator));
            const conversion result = convert(letters, c.terminator);
            ASSERT_EQ(result.count, with_pause.count);
            EXPECT_EQ(result.codes[static_cast<size_t>(result.count) - 1], c.marker);
            EXPECT_EQ(result.codes[static_cast<size_t>(result.count)], c.marker);
            EXPECT_TRUE(std::equal(result.codes.begin(), result.codes.end() - 2, with_pause.codes.begin()));
            EXPECT_TRUE(result.terminated);
        }
    }
}

TEST(LettersToPhonemes, LengthLimit)
{
    // 199 letters a: the first with the word-start rule, then 198 times 1.
    const conversion longest = convert(std::string(199, 'a'), '.');
    std::vector<int> expected{'+', '*', 1};
    expected.insert(expected.end(), 198, 1);
    expected.insert(expected.end(), {'*', '*'});
    EXPECT_EQ(longest.count, 202);
    EXPECT_EQ(longest.codes, expected);
    EXPECT_TRUE(longest.terminated);

    // One letter more fails before anything is written.
    byte phonemes[phoneme_bytes];
    std::memset(phonemes, 0xEE, sizeof phonemes);
    const std::string too_long(200, 'a');
    EXPECT_EQ(orvena::letters_to_phonemes(reinterpret_cast<const byte *>(too_long.c_str()), phonemes, '.'), -1);
    EXPECT_EQ(phonemes[0], 0xEE);

    // 199 blanks: one word boundary marker each.
    const conversion many_words = convert(std::string(199, ' '), '-');
    EXPECT_EQ(many_words.count, 201);
    EXPECT_EQ(many_words.codes, std::vector<int>(202, '+'));
}

// Text with a byte for which no pattern exists fails, whatever came before.
TEST(LettersToPhonemes, FailsOnTextWithoutRules)
{
    for (const std::string letters : {"", "1", "kot1 ", "Kot ", "ala.ma ", "ala\tma ", "a*b ", "Q"}) {
        SCOPED_TRACE("\"" + letters + "\"");
        EXPECT_EQ(convert(letters, '.').count, -1);
    }
}

// A failure after the first rule leaves the "+" at position 0 and the rule
// outputs written so far.
TEST(LettersToPhonemes, FailureKeepsWhatWasWritten)
{
    byte phonemes[phoneme_bytes];
    std::memset(phonemes, 0xEE, sizeof phonemes);
    EXPECT_EQ(orvena::letters_to_phonemes(reinterpret_cast<const byte *>("kot1"), phonemes, '.'), -1);
    const byte written[] = {'+', 39, 22, 5, 39, 21};
    EXPECT_EQ(std::memcmp(phonemes, written, sizeof written), 0);
}

// Letters outside the front end's set still have rules.
TEST(LettersToPhonemes, LettersTheFrontEndNeverDelivers)
{
    for (const std::string &word : std::vector<std::string>{"quiz ", "vox ", "xero ", orvena_test::cp1250("ósmy ")}) {
        SCOPED_TRACE(word);
        const conversion result = convert(word, '.');
        EXPECT_GT(result.count, 3);
        EXPECT_TRUE(result.terminated);
    }
}

TEST(ContextClasses, RightContext)
{
    struct right_case {
        const char *text; // the two bytes behind the candidate; "" is the end
        byte expected;
    };
    const right_case cases[] = {
        {"pa", '@'}, {"ta", '@'}, {"ka", '@'}, {"fa", '@'}, {"ha", '@'}, {"sa", '@'},
        {"\x9C" "a", '@'}, // śa
        {"ca", '@'},
        {"\xE6" "a", '@'}, // ća
        {"cz", '@'}, {"sz", '@'}, {"d ", '@'}, {" ", '@'}, {"", '@'},
        {"da", '#'}, {"dz", '#'},
        {"d\x9F", '#'}, // dź
        {"d\xBF", '#'}, // dż
        {"d", '@'}, // a d that ends the text matches the entry "d "
        {"ba", '#'}, {"ga", '#'},
        {"my", '%'}, {"mi", '%'}, {"m", '%'},
        {"ma", '*'}, {"me", '*'}, {"a ", '*'}, {"  ", '*'}, {"za", '*'}, {"rz", '*'}, {"ch", '@'},
        {"ze", '*'}, {"\xBF" "a", '*'}, // ża
    };
    for (const right_case &c : cases) {
        const byte first = static_cast<byte>(c.text[0]);
        const byte second = first == 0 ? 0 : static_cast<byte>(c.text[1]);
        EXPECT_EQ(orvena::classify_right_context(first, second), c.expected) << "\"" << c.text << "\"";
    }
    // Behind the end of the text the second byte plays no part.
    EXPECT_EQ(orvena::classify_right_context(0, 'a'), '@');
}

TEST(ContextClasses, LeftContext)
{
    struct left_case {
        byte before_last;
        byte last;
        byte expected;
    };
    const left_case cases[] = {
        {'*', 'p', '@'}, {'&', 't', '@'}, {'*', 'k', '@'}, {'a', 'f', '@'}, {'o', 'h', '@'},
        {'a', 's', '@'}, {'a', 0x9C, '@'}, {'*', 'c', '@'}, {'*', 0xE6, '@'},
        {'c', 'z', '@'}, {'s', 'z', '@'}, {'d', ' ', '@'},
        {'a', ' ', '&'}, {'*', ' ', '&'}, {'z', ' ', '&'}, {'t', ' ', '&'},
        {'*', 'd', '*'}, {'r', 'z', '*'}, {'*', 'z', '*'}, {'c', 'h', '@'}, {'*', 'a', '*'}, {'@', 'a', '*'},
    };
    for (const left_case &c : cases)
        EXPECT_EQ(orvena::classify_left_context(c.before_last, c.last), c.expected)
            << "'" << c.before_last << "' '" << c.last << "'";
}

// The tables the matcher reads its classes from hold the look-ups' answer
// for every pair of bytes.
TEST(ContextClasses, TablesHoldTheLookUpsForEveryPair)
{
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const byte first = static_cast<byte>(a);
            const byte second = static_cast<byte>(b);
            ASSERT_EQ(orvena::classify_right_context(first, second), orvena::right_context_from_table(first, second))
                << a << " " << b;
            ASSERT_EQ(orvena::classify_left_context(first, second), orvena::left_context_from_table(first, second))
                << a << " " << b;
        }
    }
}

TEST(PrefixSearch, NamedSearches)
{
    const std::vector<int32_t> starts = orvena_test::rule_starts();
    const std::string kot = "*kot ";
    const orvena::prefix_match ko = orvena::find_longest_prefix(reinterpret_cast<const byte *>(kot.c_str()), 0);
    EXPECT_EQ(ko.length, 3);
    EXPECT_EQ(orvena_test::rule_at(ko.position), 198);

    const orvena::prefix_match nothing = orvena::find_longest_prefix(reinterpret_cast<const byte *>("Qa"), 77);
    EXPECT_EQ(nothing.length, 0);
    EXPECT_EQ(nothing.position, 77);

    const orvena::prefix_match empty = orvena::find_longest_prefix(reinterpret_cast<const byte *>(""), 5);
    EXPECT_EQ(empty.length, 0);
    EXPECT_EQ(empty.position, 5);

    // Rule 462 is the last pattern: nothing of it is found behind its start.
    const std::string last = orvena_test::cp1250("*ż*");
    const int32_t at = starts[462];
    const orvena::prefix_match found = orvena::find_longest_prefix(reinterpret_cast<const byte *>(last.c_str()), at);
    EXPECT_EQ(found.position, at);
    EXPECT_EQ(found.length, 3);
    const orvena::prefix_match past =
        orvena::find_longest_prefix(reinterpret_cast<const byte *>(last.c_str()), at + 1);
    EXPECT_LT(past.length, 3);
}

// The indexed search answers exactly as the plain scan for keys cut from
// the table (long matches, also past the indexed depth), mutated keys,
// arbitrary bytes, and every start.
TEST(PrefixSearch, IndexAgreesWithPlainScan)
{
    std::mt19937 random(20240611u);
    const auto pick = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    for (int round = 0; round < 20000; ++round) {
        std::string key;
        const int shape = round % 4;
        if (shape == 3) {
            const int32_t length = pick(1, 8);
            for (int32_t i = 0; i < length; ++i)
                key.push_back(static_cast<char>(pick(1, 255)));
        } else {
            const int32_t from = pick(0, orvena::rule_table_length - 1);
            const int32_t length = shape == 2 ? pick(10, 120) : pick(1, 14);
            for (int32_t i = 0; i < length && from + i < orvena::rule_table_length; ++i)
                key.push_back(static_cast<char>(orvena::rule_table[from + i]));
            if (shape == 1) // change one byte, so the match stops early
                key[static_cast<size_t>(pick(0, static_cast<int32_t>(key.size()) - 1))] =
                    static_cast<char>(pick(1, 255));
        }
        const int32_t start = round % 5 == 0 ? 0 : pick(0, orvena::rule_table_length);
        const byte *bytes = reinterpret_cast<const byte *>(key.c_str());
        const orvena::prefix_match expected = orvena::find_longest_prefix_literal(bytes, start);
        const orvena::prefix_match actual = orvena::find_longest_prefix(bytes, start);
        ASSERT_EQ(actual.length, expected.length) << "round " << round << " start " << start;
        ASSERT_EQ(actual.position, expected.position) << "round " << round << " start " << start;
    }
}

// One memory carried through runs of searches as a conversion step makes
// them: a key cut from the table, then the same key shortened, its last
// byte changed, its first byte changed, at rising starts. Each answer is
// the plain scan's.
TEST(PrefixSearch, MemoryCarriedAcrossKeysAgreesWithPlainScan)
{
    std::mt19937 random(20270103u);
    const auto pick = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    orvena::prefix_memory memory;
    for (int round = 0; round < 3000; ++round) {
        const int32_t from = pick(0, orvena::rule_table_length - 1);
        const int32_t length = pick(1, 20);
        std::string key;
        for (int32_t i = 0; i < length && from + i < orvena::rule_table_length; ++i)
            key.push_back(static_cast<char>(orvena::rule_table[from + i]));
        int32_t start = pick(0, 200);
        for (int step = 0; step < 8 && !key.empty(); ++step) {
            const byte *bytes = reinterpret_cast<const byte *>(key.c_str());
            const orvena::prefix_match expected = orvena::find_longest_prefix_literal(bytes, start);
            const orvena::prefix_match actual = orvena::find_longest_prefix(bytes, start, memory);
            ASSERT_EQ(actual.length, expected.length) << "round " << round << " step " << step;
            ASSERT_EQ(actual.position, expected.position) << "round " << round << " step " << step;
            start = expected.position + pick(0, 40);
            switch (pick(0, 3)) {
            case 0:
                key.pop_back();
                break;
            case 1:
                key.back() = static_cast<char>(pick(1, 255));
                break;
            case 2:
                key[0] = '*';
                break;
            default:
                key.push_back(static_cast<char>(pick(1, 255)));
            }
        }
    }
}

// Every byte as a one-byte key from a spread of starts.
TEST(PrefixSearch, EverySingleByte)
{
    for (int value = 1; value < 256; ++value) {
        const byte key[2] = {static_cast<byte>(value), 0};
        for (int32_t start = 0; start <= orvena::rule_table_length; start += 97) {
            const orvena::prefix_match expected = orvena::find_longest_prefix_literal(key, start);
            const orvena::prefix_match actual = orvena::find_longest_prefix(key, start);
            ASSERT_EQ(actual.length, expected.length) << value << " from " << start;
            ASSERT_EQ(actual.position, expected.position) << value << " from " << start;
        }
    }
}

// Arbitrary bytes, not only letters: the indexed conversion must give the
// plain scan's result for any text. Pieces of the table itself make the
// longest searches (up to the 100-byte limit) and odd matches into outputs
// and separators.
TEST(LettersToPhonemes, IndexedAgreesWithPlainScanOnArbitraryBytes)
{
    std::mt19937 random(99u);
    const auto pick = [&](int32_t low, int32_t high) {
        return std::uniform_int_distribution<int32_t>(low, high)(random);
    };
    const std::string letters = orvena_test::cp1250("aąbcćdeęfghijklłmnńoóprsśtuwyzźżqvx ");
    const std::string odd = "$*+&@#%\x01\x02\x24\x2B\xFF.1A";
    byte fast[phoneme_bytes];
    byte plain[phoneme_bytes];
    for (int round = 0; round < 400; ++round) {
        std::string text;
        const int32_t length = pick(0, round % 10 == 0 ? 205 : 40);
        const int shape = round % 3;
        if (shape == 0) {
            for (int32_t i = 0; i < length; ++i)
                text.push_back(static_cast<char>(pick(1, 255)));
        } else if (shape == 1) {
            for (int32_t i = 0; i < length; ++i)
                text.push_back(pick(0, 9) == 0 ? odd[static_cast<size_t>(pick(0, static_cast<int32_t>(odd.size()) - 1))]
                                               : letters[static_cast<size_t>(pick(0, static_cast<int32_t>(letters.size()) - 1))]);
        } else {
            // Starts right behind a class byte "*", so that "*" and the text
            // run along the table.
            int32_t from = pick(0, orvena::rule_table_length - 2);
            while (orvena::rule_table[from] != '*')
                from = (from + 1) % (orvena::rule_table_length - 1);
            for (int32_t i = from + 1; i < orvena::rule_table_length && static_cast<int32_t>(text.size()) < length * 5; ++i)
                text.push_back(static_cast<char>(orvena::rule_table[i]));
            if (text.size() > 199 && round % 2 == 0)
                text.resize(199);
        }
        for (const byte terminator : {byte{'.'}, byte{'-'}}) {
            std::memset(fast, 0xEE, sizeof fast);
            std::memset(plain, 0xEE, sizeof plain);
            const byte *bytes = reinterpret_cast<const byte *>(text.c_str());
            const int32_t fast_count = orvena::letters_to_phonemes(bytes, fast, terminator);
            const int32_t plain_count = orvena::letters_to_phonemes_literal(bytes, plain, terminator);
            // Failures included: both leave the same partial string behind.
            ASSERT_EQ(fast_count, plain_count) << "round " << round;
            ASSERT_EQ(std::memcmp(fast, plain, sizeof fast), 0) << "round " << round;
        }
    }
}
