// The pronunciation stage over every word of the Polish word list (wpolish),
// each word a phrase of its own ending in a full stop: every word whose
// phonemes change is changed by a lexicon entry or a named rule. The counts
// per rule and a sample of each are printed for a reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "phonetics/phoneme_codes.h"
#include "phonetics/rule_matcher.h"
#include "polish_text.h"
#include "pronunciation/postlexical_rules.h"
#include "pronunciation/pronounce_phrase.h"

namespace {

using orvena::byte;

const char *const word_list_path = "/usr/share/dict/polish";

std::string rule_names(uint32_t bits)
{
    static const std::pair<uint32_t, const char *> names[] = {
        {orvena::source_user_dictionary, "user dictionary"},
        {orvena::source_lexicon, "lexicon entry"},
        {orvena::source_diphthong_rule, "au/eu rule"},
        {orvena::source_prefix_rule, "prefix rule"},
        {orvena::source_foreign_rule, "foreign letters rule"},
        {orvena::source_preposition_rule, "preposition rule"},
        {orvena::source_word_start_w_rule, "word-start w rule"},
        {orvena::source_double_consonant_rule, "double consonant rule"},
        {orvena::source_german_spelling_rule, "German spelling rule"},
        {orvena::source_english_spelling_rule, "English spelling rule"},
        {orvena::source_french_spelling_rule, "French spelling rule"},
        {orvena::source_italian_spelling_rule, "Italian spelling rule"},
        {orvena::source_inflected_lexicon_rule, "case ending on a lexicon word"},
        {orvena::rule_nasal_vowels, "nasal vowels"},
        {orvena::rule_voicing_in_word, "voicing in a word"},
        {orvena::rule_voicing_across_words, "voicing across words"},
        {orvena::rule_final_devoicing, "final devoicing"},
    };
    std::string out;
    for (const auto &[bit, name] : names)
        if ((bits & bit) != 0)
            out += (out.empty() ? "" : " + ") + std::string(name);
    return out.empty() ? "(no rule)" : out;
}

TEST(PronunciationWordList, EveryChangedWordIsExplainedByARule)
{
    std::ifstream in(word_list_path);
    ASSERT_TRUE(in) << word_list_path << " is missing (Debian's wpolish)";
    std::map<std::string, std::size_t> counts;
    std::map<std::string, std::vector<std::string>> samples;
    std::size_t words = 0, changed = 0;
    std::string line, word;
    byte before[orvena::phoneme_capacity + 1], after[orvena::phoneme_capacity + 1];
    while (std::getline(in, line)) {
        if (line.empty() || !orvena_test::to_cp1250(line, word) || !orvena_test::fold_like_front_end(word) ||
            static_cast<int32_t>(word.size()) + 1 >= orvena::longest_letter_string)
            continue;
        word += ' ';
        const auto *letters = reinterpret_cast<const byte *>(word.c_str());
        const int32_t count = orvena::letters_to_phonemes(letters, before, '.');
        if (count < 0)
            continue;
        ++words;
        std::copy(before, before + count + 2, after);
        uint32_t bits = 0;
        const int32_t new_count = orvena::pronounce_phrase(letters, after, count, nullptr, &bits);
        ASSERT_EQ(after[new_count + 1], orvena::phoneme_terminator) << line;
        if (new_count == count && std::equal(before, before + count + 1, after))
            continue;
        ++changed;
        ASSERT_NE(bits, 0u) << line << " changed with no rule";
        const std::string name = rule_names(bits);
        // Every 997th word of a rule, for a reader.
        if (counts[name]++ % 997 == 0 && samples[name].size() < 8)
            samples[name].push_back(line);
    }
    ASSERT_GT(words, 3000000u);
    std::printf("%zu words, %zu changed (%.1f %%)\n", words, changed, 100.0 * static_cast<double>(changed) /
                                                                         static_cast<double>(words));
    for (const auto &[name, n] : counts) {
        std::printf("%9zu  %s:", n, name.c_str());
        for (const std::string &s : samples[name])
            std::printf(" %s", s.c_str());
        std::printf("\n");
    }
    // The lexicon and the word rules reach only the words they are for.
    EXPECT_LT(counts["lexicon entry"] + counts["au/eu rule"] + counts["prefix rule"] + counts["foreign letters rule"] +
                  counts["double consonant rule"] + counts["German spelling rule"] + counts["English spelling rule"] +
                  counts["French spelling rule"] + counts["Italian spelling rule"] +
                  counts["case ending on a lexicon word"],
              words / 20);
}

} // namespace
