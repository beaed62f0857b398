#include "pair_census.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/engine_context.h"
#include "phonetics/rule_matcher.h"
#include "sound_codes.h"

namespace voice_builder {

namespace {

// Polish letters outside ASCII: UTF-8 code point, lower-case Windows-1250 byte.
struct letter {
    uint32_t code_point;
    unsigned char lower;
};
constexpr letter polish_letters[] = {
    {0x0105, 0xB9}, {0x0104, 0xB9}, {0x0107, 0xE6}, {0x0106, 0xE6}, {0x0119, 0xEA}, {0x0118, 0xEA},
    {0x0142, 0xB3}, {0x0141, 0xB3}, {0x0144, 0xF1}, {0x0143, 0xF1}, {0x00F3, 0xF3}, {0x00D3, 0xF3},
    {0x015B, 0x9C}, {0x015A, 0x9C}, {0x017A, 0x9F}, {0x0179, 0x9F}, {0x017C, 0xBF}, {0x017B, 0xBF}};

bool to_windows_1250(const std::string &utf8, std::string &out)
{
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c >= 'a' && c <= 'z') {
            out += static_cast<char>(c);
            ++i;
        } else if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
            ++i;
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const uint32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            bool found = false;
            for (const letter &l : polish_letters)
                if (l.code_point == cp) {
                    out += static_cast<char>(l.lower);
                    found = true;
                }
            if (!found)
                return false;
            i += 2;
        } else {
            return false;
        }
    }
    return !out.empty();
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
