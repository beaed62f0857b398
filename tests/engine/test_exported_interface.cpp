// The library as a host sees it: only the public header and the exported
// symbols of the shared library.
#include <cstring>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>

#include "voice_fixture.h"

namespace {

struct snapshot {
    std::vector<short> signal;
    unsigned int size, words;
    std::vector<unsigned int> starts;

    static snapshot take()
    {
        return {std::vector<short>(sygnal_wyj, sygnal_wyj + ORVENA_OUTPUT_CAPACITY), wielkosc_sygn,
                liczba_slow, std::vector<unsigned int>(indeksy, indeksy + ORVENA_WORD_INDEX_CAPACITY)};
    }
    bool operator==(const snapshot &o) const
    {
        return signal == o.signal && size == o.size && words == o.words && starts == o.starts;
    }
};

} // namespace

TEST(ExportedInterface, InitialValuesAndAccessors)
{
    EXPECT_EQ(0, GetWielkoscSygn());
    EXPECT_EQ(0, GetLiczbaSlow());
    EXPECT_EQ(sygnal_wyj, GetSygnalWyj());
    EXPECT_EQ(indeksy, GetIndeksy());
    for (int i = 0; i < ORVENA_OUTPUT_CAPACITY; ++i)
        ASSERT_EQ(0, sygnal_wyj[i]);
    for (int i = 0; i < ORVENA_WORD_INDEX_CAPACITY; ++i)
        ASSERT_EQ(0u, indeksy[i]);
}

TEST(ExportedInterface, FailsWithoutVoiceThenLoadsOnceItIsThere)
{
    const std::string dir = orvena_test::make_temp_dir();
    setenv("ORVENA_DATA", dir.c_str(), 1);
    EXPECT_EQ(-1, speak("Ala ma kota.", 0, 0, 100));
    EXPECT_EQ(-1, speak("Ala ma kota.", 0, 0, 100));
    orvena_test::write_voice(orvena_test::make_recognisable_voice(), dir);
    EXPECT_EQ(0, speak("Ala ma kota.", 0, 0, 100));
    EXPECT_EQ(22u, indeksy[0]);
    EXPECT_EQ(static_cast<int>(wielkosc_sygn), GetWielkoscSygn());
}

TEST(ExportedInterface, FailedRequestKeepsThePreviousResult)
{
    orvena_test::install_fixture_voice();
    ASSERT_EQ(0, speak("Ala ma kota.", 0, 0, 100));
    const snapshot before = snapshot::take();
    EXPECT_GT(before.size, 22u);
    EXPECT_EQ(3u, before.words);

    const char *failing[] = {"", "...", "?!", nullptr};
    for (const char *text : failing)
        EXPECT_EQ(-1, speak(text, 5, 5, 50));
    std::string long_phrase(199, 'a');
    EXPECT_EQ(-1, speak(long_phrase.c_str(), 0, 0, 100));
    EXPECT_TRUE(snapshot::take() == before);
    EXPECT_EQ(sygnal_wyj, GetSygnalWyj());
    EXPECT_EQ(indeksy, GetIndeksy());
}
