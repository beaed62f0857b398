// Properties of speak over real Polish text and under loads at the edges:
// every line of Debian's fortunes-pl through the engine at settings from
// the ends of their ranges and beyond, phrases too long for the output,
// and thousands of interleaved requests that must not influence each other.
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iconv.h>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

#include "core/engine_context.h"
#include "output_contract.h"
#include "voice_fixture.h"
#include "voice_in_memory.h"
#include "test_context.h"

namespace {

static orvena::engine_context &engine = orvena_test::default_engine();

const char *const fortunes_directory = "/usr/share/games/fortunes/pl";

struct settings {
    int32_t rate, pitch, volume;
};

// Both ends of every range, the middle, silence, and arguments far outside
// the ranges (their low 16 bits are what counts).
const settings setting_table[] = {
    {0, 0, 100},     {-10, -10, 100}, {10, 10, 100},          {0, 0, 0},
    {-10, 10, 50},   {10, -10, 1000}, {40000, -70000, 100},   {INT_MIN, INT_MAX, -5},
};
constexpr size_t setting_count = sizeof setting_table / sizeof setting_table[0];

// UTF-8 to Windows-1250, dropping characters (and invalid bytes) that have
// no Windows-1250 form.
std::string to_cp1250(const std::string &utf8)
{
    iconv_t convert = iconv_open("CP1250", "UTF-8");
    if (convert == reinterpret_cast<iconv_t>(-1))
        return "";
    std::string out(utf8.size() + 1, '\0');
    char *in = const_cast<char *>(utf8.data());
    size_t in_left = utf8.size();
    char *to = out.data();
    size_t to_left = out.size();
    while (in_left > 0) {
        if (iconv(convert, &in, &in_left, &to, &to_left) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break;
        // Unconvertible or invalid: step over one byte (the rest of an
        // invalid sequence follows as further invalid bytes).
        ++in;
        --in_left;
    }
    iconv_close(convert);
    out.resize(out.size() - to_left);
    return out;
}

// Every line of the fortune files, in a fixed order, converted.
std::vector<std::string> fortune_lines()
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(fortunes_directory)) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            const auto ends_with = [&name](const std::string &tail) {
                return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
            };
            if (name[0] != '.' && !ends_with(".dat") && !ends_with(".u8"))
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> lines;
    for (const std::string &name : names) {
        std::ifstream file(std::string(fortunes_directory) + "/" + name, std::ios::binary);
        std::string line;
        while (std::getline(file, line))
            if (line != "%")
                lines.push_back(to_cp1250(line));
    }
    return lines;
}

// Loads a voice afresh into the context behind speak(), from memory.
void use_voice(const orvena_test::fixture_voice &voice)
{
    orvena_test::load_fixture_voice(engine, voice);
    if (engine.database_loaded != 1)
        ADD_FAILURE() << "the fixture voice was not taken";
}

// Speaks text and checks the contract; returns the result.
int speak_checked(const std::string &text, const settings &s, orvena_test::exported_snapshot &before)
{
    orvena_test::take_snapshot(before);
    const int result = speak(text.c_str(), s.rate, s.pitch, s.volume);
    const std::string problems = orvena_test::check_request(result, before, s.volume);
    EXPECT_EQ("", problems) << "text \"" << text << "\" rate " << s.rate << " pitch " << s.pitch << " volume "
                            << s.volume;
    return result;
}

class Fortunes : public ::testing::Test {
protected:
    static void SetUpTestSuite() { lines = new std::vector<std::string>(fortune_lines()); }
    static void TearDownTestSuite()
    {
        delete lines;
        lines = nullptr;
    }
    void SetUp() override
    {
        if (lines->empty())
            GTEST_SKIP() << "fortunes-pl is not installed";
    }
    static std::vector<std::string> *lines;
};
std::vector<std::string> *Fortunes::lines = nullptr;

// Every line once, at settings that rotate with the line; every 16th line
// is spoken again after the next line and must give the same image.
void speak_every_line(const std::vector<std::string> &lines, int &successes)
{
    orvena_test::exported_snapshot before;
    successes = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const settings &s = setting_table[i % setting_count];
        const int result = speak_checked(lines[i], s, before);
        successes += result == 0;
        if (::testing::Test::HasFailure())
            return;
        if (result == 0 && i % 16 == 0 && i + 1 < lines.size()) {
            const uint64_t first = orvena_test::hash_exported_objects();
            speak_checked(lines[i + 1], setting_table[(i + 1) % setting_count], before);
            ASSERT_EQ(0, speak(lines[i].c_str(), s.rate, s.pitch, s.volume)) << lines[i];
            ASSERT_EQ(first, orvena_test::hash_exported_objects())
                << "\"" << lines[i] << "\" gave another image after \"" << lines[i + 1] << "\"";
        }
    }
}

TEST_F(Fortunes, EveryLineKeepsTheContractWithAVariedVoice)
{
    use_voice(orvena_test::make_varied_voice(3));
    int successes = 0;
    speak_every_line(*lines, successes);
    RecordProperty("lines", static_cast<int>(lines->size()));
    RecordProperty("spoken", successes);
    // Most lines of prose hold a phrase to speak.
    EXPECT_GT(successes, static_cast<int>(lines->size() / 2));
}

TEST_F(Fortunes, EveryLineKeepsTheContractWithTheShippedVoice)
{
    const std::string dir = std::string(ORVENA_SOURCE_DIR) + "/voices/default/";
    if (!std::ifstream(dir + orvena_test::voice_file_names[0]))
        GTEST_SKIP() << "no shipped voice in the source tree";
    orvena::load_voice_from_directory(engine, dir.c_str());
    ASSERT_EQ(1, engine.database_loaded);
    int successes = 0;
    speak_every_line(*lines, successes);
    RecordProperty("lines", static_cast<int>(lines->size()));
    RecordProperty("spoken", successes);
    EXPECT_GT(successes, static_cast<int>(lines->size() / 2));
}

class EdgeLoads : public ::testing::Test {
protected:
    void SetUp() override { use_voice(orvena_test::make_recognisable_voice()); }
    orvena_test::exported_snapshot before;
};

// Phrases whose speech does not fit into the output end as complete images
// cut short: blocks that do not fit are dropped, the sizes stay consistent.
TEST_F(EdgeLoads, SpeechLongerThanTheOutputEndsAsAValidTruncatedImage)
{
    const struct {
        const char *what;
        std::string text;
    } cases[] = {
        {"198 letters a", std::string(198, 'a')},
        {"198 letters o", std::string(198, 'o') + "."},
        {"66 long words", [] {
             std::string text;
             for (int i = 0; i < 33; ++i)
                 text += "aaa ooo ";
             return text.substr(0, 198);
         }()},
    };
    const settings slowest_lowest{-10, -10, 100};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(0, speak_checked(c.text, slowest_lowest, before));
        EXPECT_LE(wielkosc_sygn, 559999u);
        // It did overflow: only a part of one join's block is missing.
        EXPECT_GT(wielkosc_sygn, 559999u - 2000u);
    }
}

// Digits, and letters at the longest phrase still spoken and just past
// it: refused or spoken, the contract holds.
TEST_F(EdgeLoads, LongestPhrasesKeepTheContract)
{
    const std::string cases[] = {
        std::string(499, '9'), std::string(499, '1') + ".", "-" + std::string(498, '0'),
        std::string(15, '7'),  std::string(16, '7'),        std::string(199, 'e'),
        std::string(500, 'a'), std::string(501, 'a'),       std::string(600, ' ') + "ma",
    };
    for (const settings &s : setting_table)
        for (const std::string &text : cases)
            speak_checked(text, s, before);
}

// Requests share no state: a phrase gives the same image whatever came
// before it, failed and truncated requests included.
TEST_F(EdgeLoads, ThousandsOfInterleavedRequestsGiveIdenticalResults)
{
    const struct {
        std::string text;
        settings s;
    } requests[] = {
        {"Ala ma kota, a kot ma psa.", {0, 0, 100}},
        {"Czy ju\xBF jeste\x9C w domu?", {-10, 10, 100}}, // Czy już jesteś w domu?
        {"Za\xBF\xF3\xB3\xE6 g\xEAsi\xB9 ja\x9F\xF1.", {10, -10, 60}}, // Zażółć gęślą jaźń.
        {"1234567 z\xB3otych.", {3, 3, 100}},                          // 1234567 złotych.
        {"W Szczebrzeszynie chrz\xB9szcz brzmi w trzcinie.", {0, 0, 0}}, // chrząszcz
        {std::string(198, 'a'), {-10, -10, 100}},
        {"", {0, 0, 100}},
        {"?!...", {0, 0, 100}},
        {std::string(250, 'b'), {0, 0, 100}},
        {"nie", {40000, -70000, 100}},
    };
    constexpr size_t request_count = sizeof requests / sizeof requests[0];

    std::map<size_t, uint64_t> expected;
    std::vector<int> results(request_count);
    for (size_t k = 0; k < request_count; ++k) {
        results[k] = speak_checked(requests[k].text, requests[k].s, before);
        if (results[k] == 0)
            expected[k] = orvena_test::hash_exported_objects();
    }
    ASSERT_GE(expected.size(), 5u) << "most of these requests speak";

    uint32_t state = 12345;
    for (int n = 0; n < 3000; ++n) {
        state = state * 1103515245u + 12345u;
        const size_t k = (state >> 16) % request_count;
        const int result = speak_checked(requests[k].text, requests[k].s, before);
        ASSERT_EQ(results[k], result) << "request " << n << ": \"" << requests[k].text << "\"";
        if (result == 0)
            ASSERT_EQ(expected[k], orvena_test::hash_exported_objects())
                << "request " << n << ": \"" << requests[k].text << "\"";
        if (HasFailure())
            return;
    }
}

} // namespace
