// speak() keeps its exact bytes: a fixed set of requests, spoken with the
// shipped voice and with generated voices that take every path of the join,
// each summed up as a 64-bit digest of everything the request leaves behind
// (result, image, word count and starts, input consumed, phoneme string).
// The digests in golden_requests.txt were taken before the engine state
// moved into a context; any change of a single output byte shows here.
//
// ORVENA_WRITE_GOLDEN=FILE writes the digests instead of comparing them;
// the shipped voice's lines are taken again whenever that voice is rebuilt.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "voice_fixture.h"
#include "windows1250.h"

namespace {

struct digest {
    uint64_t value = 14695981039346656037ull;
    void add_byte(unsigned char b)
    {
        value ^= b;
        value *= 1099511628211ull;
    }
    void add(uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            add_byte(static_cast<unsigned char>(v >> (8 * i)));
    }
};

// What a request leaves in the exported objects and the extensions.
uint64_t request_digest(const char *text, int rate, int pitch, int volume)
{
    digest d;
    const int result = speak(text, rate, pitch, volume);
    d.add(static_cast<uint64_t>(static_cast<int64_t>(result)));
    d.add(wielkosc_sygn);
    for (unsigned int i = 0; i < wielkosc_sygn && i < ORVENA_OUTPUT_CAPACITY; ++i)
        d.add(static_cast<uint16_t>(sygnal_wyj[i]));
    d.add(liczba_slow);
    for (unsigned int i = 0; i <= liczba_slow && i < ORVENA_WORD_INDEX_CAPACITY; ++i)
        d.add(indeksy[i]);
    d.add(static_cast<uint64_t>(static_cast<int64_t>(orvena_input_consumed())));
    const int count = orvena_phoneme_count();
    d.add(static_cast<uint64_t>(static_cast<int64_t>(count)));
    const unsigned char *codes = orvena_phoneme_string();
    for (int i = 0; i <= count + 1 && count >= 0; ++i)
        d.add_byte(codes[i]);
    return d.value;
}

// Texts of every kind the front end meets, in UTF-8 (Polish letters only
// beyond ASCII).
const char *const texts[] = {
    "Kot ma psa.", "Czy to jest pies?", "Zażółć gęślą jaźń.", "Źdźbło w chrząszczu brzmi w trzcinie.",
    "Ala ma kota, a kot ma Alę! Drugie zdanie nie jest czytane.",
    "W Szczebrzeszynie chrząszcz brzmi w trzcinie; i Szczebrzeszyn z tego słynie.", "1234567.", "-42",
    "+999999999999999", "0", "1000000000000000000000", "12 kotów i 3 psy.", "007", "-+5", "...", "",
    "   ", "ma", "Dzień dobry, jak się masz?", "Nie wiem: może jutro.", "Przyjdę o siódmej; może wcześniej!",
    "Mój pies, mój kot i moja rybka.", "Idę do domu z bratem.", "Czy my mamy czas?",
    "rzeka chrząszcz dżdżownica źdźbło", "Ósmy", "ÓSMY KOT", "100200300", "21000", "1001000", "999999",
    "a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a a",
};

std::string long_letters(char letter, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i % 7 == 6) ? ' ' : letter;
    return out;
}

// Pseudo-random texts over letters, digits, signs and punctuation.
std::vector<std::string> random_texts(int count)
{
    const std::string alphabet = std::string("aąbcćdeęfghijklłmnńoóprsśtuwyzźżAĄCĘŁOÓSŚZŹŻ  0123456789-+.,?!;:");
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < alphabet.size();) {
        const std::size_t length = (static_cast<unsigned char>(alphabet[i]) & 0x80u) ? 2 : 1;
        characters.push_back(alphabet.substr(i, length));
        i += length;
    }
    uint32_t state = 12345;
    std::vector<std::string> out;
    for (int t = 0; t < count; ++t) {
        std::string text;
        state = state * 1664525u + 1013904223u;
        const uint32_t length = 1 + (state >> 24) % 60;
        for (uint32_t k = 0; k < length; ++k) {
            state = state * 1664525u + 1013904223u;
            text += characters[(state >> 16) % characters.size()];
        }
        out.push_back(text);
    }
    return out;
}

struct setting {
    int rate, pitch, volume;
};
const setting settings[] = {{0, 0, 100}, {10, 10, 100}, {-10, -10, 50}, {6, -3, 77}, {5, 2, 0},
                            {-20, 40000, 1000}, {3, -7, 33}};

// One line per voice and request: "voice index digest".
std::vector<std::string> all_digests(const std::string &voice_name)
{
    std::vector<std::string> requests;
    for (const char *t : texts)
        requests.push_back(orvena_test::to_windows1250(t));
    requests.push_back(long_letters('a', 198));
    requests.push_back(long_letters('o', 199));
    requests.push_back(long_letters('e', 600));
    for (const std::string &t : random_texts(300))
        requests.push_back(orvena_test::to_windows1250(t));

    std::vector<std::string> lines;
    int index = 0;
    for (const std::string &text : requests) {
        for (const setting &s : settings) {
            char line[96];
            std::snprintf(line, sizeof line, "%s %d %016llx", voice_name.c_str(), index,
                          static_cast<unsigned long long>(request_digest(text.c_str(), s.rate, s.pitch, s.volume)));
            lines.push_back(line);
            ++index;
        }
    }
    return lines;
}

} // namespace

// Every voice is loaded into the process once, so each voice runs in a
// process of its own (one test per voice, ctest runs them apart).
class GoldenRequests : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenRequests, DigestsAreUnchanged)
{
    const std::string name = GetParam();
    std::string dir;
    if (name == "shipped") {
        dir = std::string(ORVENA_SOURCE_DIR) + "/voices/default/";
    } else {
        const uint32_t seed = static_cast<uint32_t>(std::stoul(name.substr(6)));
        dir = orvena_test::write_voice(orvena_test::make_varied_voice(seed), orvena_test::make_temp_dir());
    }
    setenv("ORVENA_DATA", dir.c_str(), 1);
    const std::vector<std::string> lines = all_digests(name);
    if (name != "shipped")
        orvena_test::remove_voice_dir(dir);

    if (const char *out = std::getenv("ORVENA_WRITE_GOLDEN")) {
        std::ofstream file(out, std::ios::app);
        for (const std::string &line : lines)
            file << line << '\n';
        return;
    }

    std::ifstream file(std::string(ORVENA_SOURCE_DIR) + "/tests/golden/golden_requests.txt");
    ASSERT_TRUE(file) << "golden_requests.txt is missing";
    std::map<std::string, std::string> expected;
    for (std::string line; std::getline(file, line);) {
        std::istringstream fields(line);
        std::string voice, index, value;
        fields >> voice >> index >> value;
        if (voice == name)
            expected[voice + " " + index] = value;
    }
    ASSERT_EQ(expected.size(), lines.size()) << "the golden file has another number of requests for " << name;
    int differing = 0;
    for (const std::string &line : lines) {
        std::istringstream fields(line);
        std::string voice, index, value;
        fields >> voice >> index >> value;
        if (expected[voice + " " + index] != value && ++differing <= 10)
            ADD_FAILURE() << "request " << index << " with voice " << voice << " gives other bytes";
    }
    EXPECT_EQ(0, differing);
}

INSTANTIATE_TEST_SUITE_P(Voices, GoldenRequests,
                         ::testing::Values("shipped", "varied1", "varied2", "varied3"),
                         [](const auto &info) { return info.param; });
