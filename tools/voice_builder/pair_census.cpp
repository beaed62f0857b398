#include "pair_census.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/engine_context.h"
#include "phonetics/rule_matcher.h"
#include "text/character_sets.h"
#include "text/input_decoding.h"
#include "sound_codes.h"
#include "windows1250.h"

namespace voice_builder {

namespace {

// A word of Polish letters (q, v and x included) in lower case, as the
// Windows-1250 bytes the rules read; false for anything else.
bool to_windows_1250(const std::string &utf8, std::string &out)
{
    std::size_t converted = 0;
    if (!orvena_test::try_to_windows1250(utf8, out, converted) || out.empty())
        return false;
    for (char &letter : out) {
        const char32_t c = orvena::cp1250_to_unicode(static_cast<orvena::byte>(letter));
        const int b = orvena::cp1250_byte_of(orvena::lower_letter(c));
        const bool ascii_letter = b >= 'a' && b <= 'z';
        if (!ascii_letter && !(b >= 0x80 && orvena::is_lower_letter(static_cast<orvena::byte>(b))))
            return false;
        letter = static_cast<char>(b);
    }
    return true;
}

uint64_t next_random(uint64_t &state)
{
    // splitmix64: the same sequence on every platform
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int read_code(const orvena::byte *s, int32_t position)
{
    return static_cast<int>(orvena::as_signed_byte(s[position]));
}

} // namespace

std::vector<std::string> read_polish_words(const std::string &path)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read the word list " + path);
    std::vector<std::string> words;
    std::string line, word;
    while (std::getline(in, line)) {
        if (to_windows_1250(line, word))
            words.push_back(word);
    }
    return words;
}

bool phrase_pairs(const std::string &letters, std::vector<std::pair<int, int>> &pairs)
{
    pairs.clear();
    orvena::byte letter_string[501];
    if (letters.size() + 2 > sizeof letter_string)
        return false;
    std::size_t n = 0;
    for (char c : letters)
        letter_string[n++] = static_cast<orvena::byte>(c);
    letter_string[n++] = ' ';
    letter_string[n] = 0;
    static orvena::byte s[orvena::phoneme_capacity + 1];
    const int32_t count = orvena::letters_to_phonemes(letter_string, s, '.');
    if (count < 0)
        return false;
    // The sequencer's walk: boundary markers passed over once per side,
    // pause markers and anything else outside the sound codes read as 0.
    int32_t i = 0;
    int left = read_code(s, 0);
    if (left > 41)
        left = 0;
    int right = read_code(s, 1);
    while (right > 41 && i < count) {
        ++i;
        right = read_code(s, i + 1);
    }
    while (i < count) {
        pairs.push_back({left, right});
        ++i;
        left = read_code(s, i);
        if (left > 42) {
            ++i;
            left = read_code(s, i);
        }
        if (left > 41 || left < 0)
            left = 0;
        right = read_code(s, i + 1);
        if (right > 42) {
            ++i;
            right = read_code(s, i + 1);
        }
        if (right > 41 || right < 0)
            right = 0;
    }
    return true;
}

pair_counts count_rule_pairs(const census_options &options, long &converted, bar_stop_counts *bars)
{
    const std::vector<std::string> words = read_polish_words(options.word_list);
    if (words.empty())
        throw std::runtime_error("no Polish words in " + options.word_list);
    pair_counts counts;
    converted = 0;
    std::vector<std::pair<int, int>> pairs;
    auto add = [&](const std::string &letters) {
        if (!phrase_pairs(letters, pairs))
            return;
        ++converted;
        for (const auto &p : pairs)
            ++counts[p];
        if (bars != nullptr)
            for (std::size_t k = 0; k + 1 < pairs.size(); ++k)
                if (pairs[k].second == lead_in_voiced && pairs[k + 1].first == lead_in_voiced)
                    ++(*bars)[{pairs[k].first, pairs[k + 1].second}];
    };
    for (const std::string &w : words)
        add(w);
    uint64_t state = options.seed;
    std::string phrase;
    for (long k = 0; k < options.random_phrases; ++k) {
        phrase.clear();
        for (int w = 0; w < options.words_per_phrase; ++w) {
            if (w > 0)
                phrase += ' ';
            phrase += words[static_cast<std::size_t>(next_random(state) % words.size())];
        }
        add(phrase);
    }
    return counts;
}

void write_pair_counts(const pair_counts &counts, const std::string &path, const bar_stop_counts *bars)
{
    std::ofstream out(path);
    for (const auto &[p, n] : counts)
        out << p.first << ' ' << p.second << ' ' << n << '\n';
    if (bars != nullptr)
        for (const auto &[p, n] : *bars)
            out << p.first << ' ' << lead_in_voiced << ' ' << p.second << ' ' << n << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

pair_counts read_pair_counts(const std::string &path, bar_stop_counts *bars)
{
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    pair_counts counts;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long v[4];
        int k = 0;
        while (k < 4 && fields >> v[k])
            ++k;
        if (k == 3)
            counts[{static_cast<int>(v[0]), static_cast<int>(v[1])}] = v[2];
        else if (k == 4 && bars != nullptr)
            (*bars)[{static_cast<int>(v[0]), static_cast<int>(v[2])}] = v[3];
    }
    return counts;
}

std::map<int, int> commonest_bar_stops(const bar_stop_counts &bars)
{
    // the stops by place: b, then g, then d with the affricates dz dz' dz.,
    // which close at the same place and share its bar
    auto place_stop = [](int stop) { return stop == code_b || stop == code_g ? stop : code_d; };
    std::map<int, std::map<int, long>> by_place;  // per sound before the bar
    for (const auto &[p, n] : bars)
        by_place[p.first][place_stop(p.second)] += n;
    std::map<int, int> stops;
    for (const auto &[left, places] : by_place) {
        long most = -1;
        for (const auto &[stop, n] : places)
            if (n > most) {
                most = n;
                stops[left] = stop;
            }
    }
    return stops;
}

} // namespace voice_builder
