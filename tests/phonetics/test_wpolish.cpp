// Letter-to-sound conversion over every word of the Polish word list
// (wpolish), as the front end would deliver it: the invariants of the
// phoneme string, and agreement of the indexed matcher with the plain scan
// of the table. Skipped when the list is not installed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <iterator>
#include <vector>

#include "core/engine_context.h"
#include "phonetics/conversion_steps.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/rule_search_literal.h"
#include "polish_text.h"

using orvena::byte;

namespace {

const char *const word_list_path = "/usr/share/dict/polish";
constexpr int32_t phoneme_bytes = orvena::phoneme_capacity + 1;

// Each word with its trailing blank, in Windows-1250; words with letters
// the front end would not keep are left out.
const std::vector<std::string> &polish_words()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> out;
        std::ifstream in(word_list_path);
        std::string line;
        std::string word;
        while (std::getline(in, line)) {
            if (line.empty() || !orvena_test::to_cp1250(line, word) || !orvena_test::fold_like_front_end(word))
                continue;
            if (static_cast<int32_t>(word.size()) < orvena::longest_letter_string)
                out.push_back(word + ' ');
        }
        return out;
    }();
    return words;
}

#define SKIP_WITHOUT_WORD_LIST()                                                                                \
    do {                                                                                                        \
        if (polish_words().empty())                                                                             \
            GTEST_SKIP() << word_list_path << " is not installed";                                              \
    } while (false)

// The plain-scan choice of each step, remembered. A step reads only the
// working-copy bytes from the slot up to its examined end, so its choice is
// stored under exactly those bytes (a trie walk) and serves every later
// text that begins with them. Every choice is still made once by the plain
// scan; the word list repeats its endings so often that this makes a pass
// over all of it affordable.
struct remembered_choices {
    static constexpr int32_t alphabet = 64; // distinct bytes remembered
    struct node {
        bool has_choice = false;
        orvena::rule_choice choice{}; // positions relative to the slot
    };
    std::vector<node> nodes{1};
    std::vector<int32_t> children = std::vector<int32_t>(alphabet, -1);
    int32_t symbol_of[256];
    int32_t symbols = 0;

    remembered_choices() { std::fill(std::begin(symbol_of), std::end(symbol_of), -1); }

    int32_t symbol(byte b)
    {
        if (symbol_of[b] < 0 && symbols < alphabet)
            symbol_of[b] = symbols++;
        return symbol_of[b];
    }

    int32_t &child(int32_t parent, int32_t sym) { return children[static_cast<size_t>(parent * alphabet + sym)]; }

    orvena::rule_choice choose(byte *working_copy, int32_t s)
    {
        int32_t at = 0;
        for (int32_t i = s;; ++i) {
            if (nodes[static_cast<size_t>(at)].has_choice) {
                orvena::rule_choice choice = nodes[static_cast<size_t>(at)].choice;
                choice.examined_end += s;
                return choice;
            }
            const int32_t sym = symbol(working_copy[i]);
            if (sym < 0 || child(at, sym) < 0)
                break;
            at = child(at, sym);
        }
        byte scratch[orvena::working_copy_size];
        std::memcpy(scratch, working_copy, sizeof scratch);
        const orvena::rule_choice choice =
            orvena::choose_rule<orvena::find_longest_prefix_literal, orvena::classify_right_context, true>(scratch, s);
        at = 0;
        for (int32_t i = s; i < choice.examined_end; ++i) {
            const int32_t sym = symbol(working_copy[i]);
            if (sym < 0)
                return choice; // too many distinct bytes to remember: not stored
            if (child(at, sym) < 0) {
                const auto fresh = static_cast<int32_t>(nodes.size());
                nodes.emplace_back();
                children.resize(children.size() + alphabet, -1);
                child(at, sym) = fresh;
            }
            at = child(at, sym);
        }
        node &stored = nodes[static_cast<size_t>(at)];
        stored.has_choice = true;
        stored.choice = choice;
        stored.choice.examined_end -= s;
        return choice;
    }
};

remembered_choices plain_scan_choices;

orvena::rule_choice choose_by_remembered_plain_scan(byte *working_copy, int32_t s)
{
    return plain_scan_choices.choose(working_copy, s);
}

int32_t letters_to_phonemes_remembered(const byte *letters, byte *phonemes, byte terminator)
{
    return orvena::convert_letters<choose_by_remembered_plain_scan, orvena::classify_left_context>(
        letters, phonemes, terminator);
}

struct converted {
    int32_t count;
    byte codes[phoneme_bytes];
};

void convert_with(int32_t (*convert)(const byte *, byte *, byte), const std::string &letters, byte terminator,
                  converted &out)
{
    std::memset(out.codes, 0xEE, sizeof out.codes);
    out.count = convert(reinterpret_cast<const byte *>(letters.c_str()), out.codes, terminator);
}

// The same result and the same bytes everywhere, a failure's partial
// string included.
bool same_result(const converted &a, const converted &b)
{
    return a.count == b.count && std::memcmp(a.codes, b.codes, sizeof a.codes) == 0;
}

std::string codes_text(const converted &c)
{
    std::string text = std::to_string(c.count) + ":";
    for (int32_t i = 0; c.count >= 0 && i <= c.count + 1; ++i)
        text += " " + std::to_string(c.codes[i]);
    return text;
}

} // namespace

TEST(WordList, IndexedMatcherAgreesWithPlainScanOnEveryWord)
{
    SKIP_WITHOUT_WORD_LIST();
    const byte terminator = '.';
    converted fast{};
    converted plain{};
    int64_t disagreements = 0;
    for (const std::string &word : polish_words()) {
        convert_with(orvena::letters_to_phonemes, word, terminator, fast);
        convert_with(letters_to_phonemes_remembered, word, terminator, plain);
        if (!same_result(fast, plain)) {
            ++disagreements;
            ADD_FAILURE() << word << "\nindexed: " << codes_text(fast) << "\nplain:   " << codes_text(plain);
            if (disagreements > 10)
                break;
        }
    }
    EXPECT_EQ(disagreements, 0);
}

// Phrases of several random words, up to the longest letter string, with
// the plain scan done afresh for each phrase.
TEST(WordList, IndexedMatcherAgreesWithPlainScanOnPhrases)
{
    SKIP_WITHOUT_WORD_LIST();
    const std::vector<std::string> &words = polish_words();
    std::mt19937 random(7u);
    const byte terminator = '?';
    converted fast{};
    converted plain{};
    for (int round = 0; round < 300; ++round) {
        std::string phrase;
        const size_t limit = static_cast<size_t>(std::uniform_int_distribution<int>(10, 199)(random));
        for (;;) {
            const std::string &word = words[std::uniform_int_distribution<size_t>(0, words.size() - 1)(random)];
            if (!phrase.empty() && phrase.size() + word.size() > limit)
                break;
            phrase += word;
        }
        if (round % 3 == 0 && !phrase.empty())
            phrase.pop_back(); // also phrases that end inside a word
        convert_with(orvena::letters_to_phonemes, phrase, terminator, fast);
        convert_with(orvena::letters_to_phonemes_literal, phrase, terminator, plain);
        ASSERT_TRUE(same_result(fast, plain))
            << phrase << "\nindexed: " << codes_text(fast) << "\nplain:   " << codes_text(plain);
        // One word boundary marker in front of the first word and one for
        // each blank.
        ASSERT_GE(fast.count, 3) << phrase;
        EXPECT_EQ(std::count(fast.codes, fast.codes + fast.count + 1, orvena::word_boundary_marker),
                  1 + std::count(phrase.begin(), phrase.end(), ' '))
            << phrase;
    }
}

// Every word converts, and its phoneme string keeps the layout the later
// stages rely on.
TEST(WordList, EveryWordConvertsToAWellFormedString)
{
    SKIP_WITHOUT_WORD_LIST();
    using namespace orvena;
    const byte terminator = '.';
    converted out{};
    int64_t failures = 0;
    const auto fail = [&](const std::string &word, const char *what) {
        ++failures;
        if (failures <= 20)
            ADD_FAILURE() << what << ": " << word << " -> " << codes_text(out);
    };
    for (const std::string &word : polish_words()) {
        convert_with(letters_to_phonemes, word, terminator, out);
        if (out.count < 3) {
            fail(word, "no conversion");
            continue;
        }
        const int32_t count = out.count;
        const byte *codes = out.codes;
        if (codes[count + 1] != phoneme_terminator)
            fail(word, "terminator not right after count");
        if (codes[count - 1] != pause_marker || codes[count] != pause_marker)
            fail(word, "end markers");
        if (codes[count - 2] != word_boundary_marker)
            fail(word, "no word boundary marker for the final blank");
        int32_t boundaries = 0;
        for (int32_t i = 0; i <= count; ++i) {
            const byte code = codes[i];
            const byte next = i < count ? codes[i + 1] : 0;
            boundaries += code == word_boundary_marker ? 1 : 0;
            if (code == 0 || code == code_unused_12 || code == code_unused_23 || code > word_boundary_marker)
                fail(word, "byte outside the code set");
            const byte previous = i > 0 ? codes[i - 1] : 0;
            // Each lead-in stands right in front of its consonants, and
            // those consonants never stand without it.
            const bool stop = code >= code_p && code <= code_k;
            const bool affricate = code >= code_c && code <= code_ch;
            const bool voiced = code == code_b || code == code_d || code == code_dz || code == code_dz_soft ||
                                code == code_dz_hard;
            if (code == lead_in_voiceless_stop && !(next >= code_p && next <= code_k))
                fail(word, "voiceless stop lead-in not before p, t, k");
            if (stop && previous != lead_in_voiceless_stop)
                fail(word, "p, t or k without its lead-in");
            if (code == lead_in_affricate && !(next >= code_c && next <= code_ch))
                fail(word, "affricate lead-in not before 24 to 31");
            if (affricate && previous != lead_in_affricate)
                fail(word, "24 to 31 without its lead-in");
            if (voiced && previous != lead_in_voiced)
                fail(word, "b, d, dz, dź or dż without its lead-in");
        }
        if (codes[0] != word_boundary_marker || boundaries != 2)
            fail(word, "word boundary markers");
    }
    EXPECT_EQ(failures, 0);
}
