// Which phoneme pairs the engine's letter-to-sound rules produce: every word
// of a word list, and random phrases of several words for the pairs that
// form across word boundaries, are converted by the engine's own rule
// matcher and walked pair by pair as the unit sequencer walks them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "unit_design.h"

namespace voice_builder {

struct census_options {
    std::string word_list = "/usr/share/dict/polish";
    long random_phrases = 200000;  // of words_per_phrase words each
    int words_per_phrase = 4;
    uint64_t seed = 20240601;
};

// Words of the list (UTF-8, one a line) that consist of Polish letters only,
// folded to lower case and converted to Windows-1250; in list order.
std::vector<std::string> read_polish_words(const std::string &path);

// The pairs of one phrase of Windows-1250 lower-case words separated by
// blanks, as the sequencer joins them. Returns false when the matcher
// refuses the phrase.
bool phrase_pairs(const std::string &letters, std::vector<std::pair<int, int>> &pairs);

// With bars, also counts which stop follows each voice bar.
pair_counts count_rule_pairs(const census_options &options, long &phrases_converted,
                             bar_stop_counts *bars = nullptr);

// A census as plain text ("left right count" per line, then "left 40 stop
// count" for the voice bars) and back.
void write_pair_counts(const pair_counts &counts, const std::string &path, const bar_stop_counts *bars = nullptr);
pair_counts read_pair_counts(const std::string &path, bar_stop_counts *bars = nullptr);

// For each sound before a voice bar, the stop whose place most often
// follows the bar: b, g, or d for d and the affricates (the lower code on a
// tie).
std::map<int, int> commonest_bar_stops(const bar_stop_counts &bars);

} // namespace voice_builder
