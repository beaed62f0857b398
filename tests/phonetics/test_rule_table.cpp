// The shape of the rule table, checked from its bytes alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "phonetics/rule_table.h"
#include "polish_text.h"
#include "rule_layout.h"

using orvena::rule_separator;
using orvena::rule_table;
using orvena::rule_table_length;

namespace {

struct rule_view {
    std::string pattern; // left class, letters, right class
    std::string output;
};

// Splits the table into rules: the pattern ends at the first "$" of a rule,
// the output runs from there to the separator.
std::vector<rule_view> parse_rules()
{
    std::vector<rule_view> rules;
    const char *bytes = reinterpret_cast<const char *>(rule_table);
    for (int32_t start : orvena_test::rule_starts()) {
        const char *end = static_cast<const char *>(std::memchr(bytes + start, static_cast<int>(rule_separator),
                                                                static_cast<size_t>(rule_table_length - start)));
        const std::string whole(bytes + start, end);
        const size_t mark = whole.find('$');
        rules.push_back({whole.substr(0, mark), mark == std::string::npos ? "" : whole.substr(mark + 1)});
    }
    return rules;
}

std::string rule_bytes(int32_t number)
{
    const std::vector<int32_t> starts = orvena_test::rule_starts();
    const int32_t start = starts[static_cast<size_t>(number)];
    int32_t end = start;
    while (rule_table[end] != rule_separator)
        ++end;
    return std::string(reinterpret_cast<const char *>(rule_table) + start, static_cast<size_t>(end - start + 1));
}

std::string bytes_of(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

} // namespace

TEST(RuleTable, IsOneStringOf463RulesClosedByNul)
{
    EXPECT_EQ(rule_table_length, 5134);
    EXPECT_EQ(std::strlen(reinterpret_cast<const char *>(rule_table)), 5134u);
    EXPECT_EQ(rule_table[rule_table_length], 0);
    EXPECT_EQ(std::count(rule_table, rule_table + rule_table_length, rule_separator), 463);
    EXPECT_EQ(rule_table[0], '*');
    EXPECT_EQ(rule_table[rule_table_length - 1], rule_separator);
}

TEST(RuleTable, EveryRuleHasPatternAndOutputOfAllowedBytes)
{
    const std::vector<rule_view> rules = parse_rules();
    ASSERT_EQ(rules.size(), 463u);
    const std::string left_classes = "&@*";
    const std::string right_classes = "@#%*";
    const std::string letters = orvena_test::cp1250("aąbcćdeęfghijklłmnńoóprsśtuwyzźżqvx ");
    for (size_t n = 0; n < rules.size(); ++n) {
        const rule_view &rule = rules[n];
        SCOPED_TRACE("rule " + std::to_string(n));
        ASSERT_GE(rule.pattern.size(), 3u);
        ASSERT_LE(rule.pattern.size(), 10u);
        EXPECT_NE(left_classes.find(rule.pattern.front()), std::string::npos);
        EXPECT_NE(right_classes.find(rule.pattern.back()), std::string::npos);
        for (size_t i = 1; i + 1 < rule.pattern.size(); ++i)
            EXPECT_NE(letters.find(rule.pattern[i]), std::string::npos);
        ASSERT_GE(rule.output.size(), 1u);
        ASSERT_LE(rule.output.size(), 11u);
        for (char code : rule.output) {
            EXPECT_GE(static_cast<unsigned char>(code), 1);
            EXPECT_LE(static_cast<unsigned char>(code), 43);
        }
    }
}

TEST(RuleTable, PatternShapeAndClassCounts)
{
    std::map<size_t, int> letters_per_pattern;
    std::map<char, int> left;
    std::map<char, int> right;
    int with_blank = 0;
    for (const rule_view &rule : parse_rules()) {
        const std::string letters = rule.pattern.substr(1, rule.pattern.size() - 2);
        ++letters_per_pattern[letters.size()];
        ++left[rule.pattern.front()];
        ++right[rule.pattern.back()];
        with_blank += letters.find(' ') != std::string::npos ? 1 : 0;
    }
    const std::map<size_t, int> expected_letters{{1, 63}, {2, 121}, {3, 138}, {4, 85},
                                                 {5, 37}, {6, 10},  {7, 3},   {8, 6}};
    EXPECT_EQ(letters_per_pattern, expected_letters);
    EXPECT_EQ(with_blank, 212);
    EXPECT_EQ(left, (std::map<char, int>{{'&', 52}, {'@', 16}, {'*', 395}}));
    EXPECT_EQ(right, (std::map<char, int>{{'@', 80}, {'#', 13}, {'%', 9}, {'*', 361}}));
}

// A rule that consumes blanks writes one word boundary marker for each,
// and ends with it when its letters end with a blank.
TEST(RuleTable, BlanksAndWordBoundaryMarkersAgree)
{
    for (const rule_view &rule : parse_rules()) {
        SCOPED_TRACE(rule.pattern);
        const std::string letters = rule.pattern.substr(1, rule.pattern.size() - 2);
        EXPECT_EQ(std::count(letters.begin(), letters.end(), ' '),
                  std::count(rule.output.begin(), rule.output.end(), '+'));
        if (letters.back() == ' ')
            EXPECT_EQ(rule.output.back(), '+');
    }
}

TEST(RuleTable, OnlyThreePatternsAppearTwice)
{
    const std::vector<rule_view> rules = parse_rules();
    std::map<std::string, std::vector<size_t>> by_pattern;
    for (size_t n = 0; n < rules.size(); ++n)
        by_pattern[rules[n].pattern].push_back(n);
    std::vector<std::vector<size_t>> repeated;
    for (const auto &entry : by_pattern)
        if (entry.second.size() > 1)
            repeated.push_back(entry.second);
    std::sort(repeated.begin(), repeated.end());
    EXPECT_EQ(repeated, (std::vector<std::vector<size_t>>{{208, 223}, {209, 225}, {247, 394}}));
}

// Every section ends with its context-free rule, so every letter the front
// end delivers, and the blank, has a fallback.
TEST(RuleTable, EveryLetterAndTheBlankHaveAContextFreeRule)
{
    const std::vector<rule_view> rules = parse_rules();
    for (char letter : orvena_test::cp1250("aąbcćdeęfghijklłmnńoprsśtuwyzźż ")) {
        const std::string fallback = std::string("*") + letter + "*";
        EXPECT_TRUE(std::any_of(rules.begin(), rules.end(),
                                [&](const rule_view &rule) { return rule.pattern == fallback; }))
            << fallback;
    }
}

// Rules encoded by hand from the listing: pattern bytes, "$", output
// bytes, separator.
TEST(RuleTable, RulesEncodedByHand)
{
    struct hand_encoded {
        int32_t number;
        std::string bytes;
    };
    const hand_encoded cases[] = {
        // 0 *␣z␣zi@ → * + 41 28 * + 18 4
        {0, bytes_of({'*', ' ', 'z', ' ', 'z', 'i', '@', '$', 42, 43, 41, 28, 42, 43, 18, 4, 0xFF})},
        // 9 *␣* → +
        {9, bytes_of({'*', ' ', '*', '$', 43, 0xFF})},
        // 33 *ąb␣@ → 5 36 39 20 +; the output byte 36 is "$"
        {33, bytes_of({'*', 0xB9, 'b', ' ', '@', '$', 5, 36, 39, 20, 43, 0xFF})},
        // 75 *cił* → 41 25 4 34
        {75, bytes_of({'*', 'c', 'i', 0xB3, '*', '$', 41, 25, 4, 34, 0xFF})},
        // 208 &milia* → * 36 4 33 4 * 1
        {208, bytes_of({'&', 'm', 'i', 'l', 'i', 'a', '*', '$', 42, 36, 4, 33, 4, 42, 1, 0xFF})},
        // 462 *ż* → 19
        {462, bytes_of({'*', 0xBF, '*', '$', 19, 0xFF})},
    };
    for (const hand_encoded &c : cases)
        EXPECT_EQ(rule_bytes(c.number), c.bytes) << "rule " << c.number;

    const std::vector<rule_view> rules = parse_rules();
    EXPECT_EQ(rules[33].pattern, orvena_test::cp1250("*ąb @"));
    EXPECT_EQ(rules[33].output, bytes_of({5, 36, 39, 20, 43}));
}
