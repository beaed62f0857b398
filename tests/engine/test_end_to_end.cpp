// Whole requests through the shared library, as a host makes them.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "voice_fixture.h"
#include "windows1250.h"

namespace {

uint32_t header_u32(int offset)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(sygnal_wyj);
    return static_cast<uint32_t>(bytes[offset]) | static_cast<uint32_t>(bytes[offset + 1]) << 8 |
           static_cast<uint32_t>(bytes[offset + 2]) << 16 | static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

std::string phonemes_of_last_request()
{
    std::string text;
    const unsigned char *codes = orvena_phoneme_string();
    for (int i = 0; i <= orvena_phoneme_count(); ++i) {
        if (i > 0)
            text += ' ';
        if (codes[i] == '*' || codes[i] == '+')
            text += static_cast<char>(codes[i]);
        else
            text += std::to_string(codes[i]);
    }
    return text;
}

void expect_well_formed_image(unsigned int words)
{
    const unsigned int n = wielkosc_sygn;
    ASSERT_GE(n, 22u);
    ASSERT_LT(n, 560000u);
    EXPECT_EQ(0, std::memcmp(sygnal_wyj, "RIFF", 4));
    EXPECT_EQ(2 * n - 8, header_u32(4));
    EXPECT_EQ(2 * n - 44, header_u32(40));
    EXPECT_EQ(words, liczba_slow);
    EXPECT_EQ(22u, indeksy[0]);
    for (unsigned int k = 1; k <= liczba_slow; ++k) {
        EXPECT_LE(indeksy[k - 1], indeksy[k]) << k;
        EXPECT_LE(indeksy[k], n) << k;
    }
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override { orvena_test::install_fixture_voice(); }
};

} // namespace

TEST_F(EndToEnd, PhrasesBecomeWellFormedImages)
{
    struct {
        const char *utf8;
        unsigned int words;
        const char *phonemes;
    } cases[] = {
        {"Kot ma psa.", 3, "+ 39 22 5 39 21 * + 36 1 + 39 20 41 28 1 + * *"},
        {"kot-", 1, "+ 39 22 5 39 21 * + + +"},
        {"W domu", 2, "+ * 16 + 40 10 5 36 7 + * *"},
        {"Noc żyje!", 2, "+ 37 5 41 24 * + 19 8 32 2 + * *"},
        {"Ala ma kota", 3, "+ * 1 33 1 + 36 1 + 39 22 5 39 21 1 + * *"},
        {"Pod domem.", 2, "+ 39 20 5 39 21 + 40 10 5 36 2 36 + * *"},
        {"kot  ma", 2, nullptr},
        {"12000", 2, nullptr},
        {"Czy to już?", 3, nullptr},
        {"Dzień dobry, jak się masz?", 2, nullptr},
        {" ", 0, "+ + + * *"},  // the blank and the one extraction appends
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.utf8);
        ASSERT_EQ(0, speak(orvena_test::to_windows1250(c.utf8).c_str(), 0, 0, 100));
        expect_well_formed_image(c.words);
        if (c.phonemes != nullptr)
            EXPECT_EQ(c.phonemes, phonemes_of_last_request());
    }
}

TEST_F(EndToEnd, IdenticalRequestsGiveIdenticalImages)
{
    const std::string texts[] = {orvena_test::to_windows1250("Pociąg odjeżdża o 12."),
                                 orvena_test::to_windows1250("Czy to już?"), std::string(198, 'o'),
                                 "-0012345"};
    std::vector<std::vector<short>> first;
    for (int round = 0; round < 3; ++round) {
        for (size_t t = 0; t < std::size(texts); ++t) {
            ASSERT_EQ(0, speak(texts[t].c_str(), -3, 4, 80));
            std::vector<short> image(sygnal_wyj, sygnal_wyj + wielkosc_sygn);
            if (round == 0)
                first.push_back(image);
            else
                EXPECT_EQ(first[t], image) << "text " << t << " round " << round;
        }
    }
}

TEST_F(EndToEnd, OverlongOutputIsCutToAValidImage)
{
    // The slowest rate and lowest pitch on the longest phrase overflow the
    // output; the image ends at a block boundary inside the capacity.
    ASSERT_EQ(0, speak(std::string(198, 'a').c_str(), -10, -10, 100));
    expect_well_formed_image(1);
    EXPECT_GT(wielkosc_sygn, 500000u);
}
