// Letter-to-sound conversion speed over the words of the Polish word list
// (wpolish), each word converted as a phrase of its own, as the front end
// would deliver it. Reports letters per second. Skips when the list is
// missing.
#include <benchmark/benchmark.h>

#include <iconv.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/engine_context.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/rule_search_literal.h"

namespace {

const char *const word_list_path = "/usr/share/dict/polish";

// Windows-1250 bytes the front end folds and keeps.
bool fold_like_front_end(std::string &word)
{
    static const char capitals[] = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF"; // ĄĆĘŁŃÓŚŹŻ
    static const char lower[] = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";    // ąćęłńóśźż
    static const char letters[] = "abcdefghijklmnoprstuwyz \xB9\xE6\xEA\xB3\xF1\x9C\x9F\xBF";
    for (char &c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
        if (const char *capital = std::strchr(capitals, c); c != 0 && capital != nullptr)
            c = lower[capital - capitals];
        if (c == '\xF3') // ó is read as u
            c = 'u';
        if (c == 0 || std::strchr(letters, c) == nullptr)
            return false;
    }
    return true;
}

// The words, each with its trailing blank, in Windows-1250.
const std::vector<std::string> &polish_words()
{
    static const std::vector<std::string> words = [] {
        std::vector<std::string> out;
        std::ifstream in(word_list_path);
        iconv_t to_cp1250 = iconv_open("CP1250", "UTF-8");
        if (!in || to_cp1250 == reinterpret_cast<iconv_t>(-1))
            return out;
        std::string line;
        char converted[256];
        while (std::getline(in, line)) {
            char *from = line.data();
            size_t from_left = line.size();
            char *to = converted;
            size_t to_left = sizeof converted - 1;
            if (iconv(to_cp1250, &from, &from_left, &to, &to_left) == static_cast<size_t>(-1))
                continue;
            std::string word(converted, static_cast<size_t>(to - converted));
            if (word.empty() || word.size() > orvena::longest_letter_string - 1 || !fold_like_front_end(word))
                continue;
            out.push_back(word + ' ');
        }
        iconv_close(to_cp1250);
        return out;
    }();
    return words;
}

template <int32_t (*convert)(const orvena::byte *, orvena::byte *, orvena::byte)>
void convert_words(benchmark::State &state, size_t word_step)
{
    const std::vector<std::string> &words = polish_words();
    if (words.empty()) {
        state.SkipWithError("word list missing");
        return;
    }
    static orvena::byte phonemes[orvena::phoneme_capacity + 1];
    int64_t letters = 0;
    size_t next = 0;
    for (auto _ : state) {
        const std::string &word = words[next];
        next = (next + word_step) % words.size();
        const int32_t count = convert(reinterpret_cast<const orvena::byte *>(word.c_str()),
                                      phonemes, '.');
        benchmark::DoNotOptimize(count);
        letters += static_cast<int64_t>(word.size());
    }
    state.SetItemsProcessed(letters);
    state.counters["words"] = static_cast<double>(words.size());
}

void BM_letters_to_phonemes(benchmark::State &state)
{
    convert_words<orvena::letters_to_phonemes>(state, 1);
}

// The plain scan of the table, for comparison; a spread of words.
void BM_letters_to_phonemes_literal(benchmark::State &state)
{
    convert_words<orvena::letters_to_phonemes_literal>(state, 7919);
}

BENCHMARK(BM_letters_to_phonemes);
BENCHMARK(BM_letters_to_phonemes_literal);

} // namespace

