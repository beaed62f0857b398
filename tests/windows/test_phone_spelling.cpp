// Pronunciations given as phone IDs, spelled for the engine: each spelling
// must sound as the word the phones transcribe, read by the engine with
// the shipped voice.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <orvena/orvena_text.h>

#include "windows/sapi/phone_spelling.h"

namespace {

std::string utf8(const std::wstring &text)
{
    std::string bytes;
    for (wchar_t unit : text) {
        const auto code = static_cast<unsigned>(unit);
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            bytes += static_cast<char>(0xC0u | (code >> 6));
            bytes += static_cast<char>(0x80u | (code & 0x3Fu));
        } else {
            bytes += static_cast<char>(0xE0u | (code >> 12));
            bytes += static_cast<char>(0x80u | ((code >> 6) & 0x3Fu));
            bytes += static_cast<char>(0x80u | (code & 0x3Fu));
        }
    }
    return bytes;
}

int keep_phonemes(void *user, const orvena_event *event)
{
    if (event->type == ORVENA_EVENT_PHRASE)
        static_cast<std::vector<unsigned char> *>(user)->insert(
            static_cast<std::vector<unsigned char> *>(user)->end(), event->phonemes,
            event->phonemes + event->phoneme_count);
    return 0;
}

// The phrase's events come before its audio: nothing more is needed.
int stop_at_audio(void *, const short *, size_t) { return 1; }

class PhoneSpelling : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine_ = orvena_engine_create();
        ASSERT_NE(engine_, nullptr);
        ASSERT_EQ(orvena_engine_load_voice(engine_, ORVENA_SOURCE_DIR "/voices/default/"), ORVENA_OK);
    }
    void TearDown() override { orvena_engine_destroy(engine_); }

    // The phoneme codes the engine reads a UTF-8 text as.
    std::vector<unsigned char> phonemes(const std::string &text)
    {
        std::vector<unsigned char> codes;
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.on_audio = stop_at_audio;
        speech.on_event = keep_phonemes;
        speech.user = &codes;
        const int status = orvena_speak_text(engine_, text.data(), text.size(), &speech);
        EXPECT_TRUE(status == ORVENA_OK || status == ORVENA_STOPPED) << text;
        return codes;
    }

    orvena_engine *engine_ = nullptr;
};

struct pronounced {
    const wchar_t *phones;
    const char *spelling;  // UTF-8
    const char *word;      // the word the phones transcribe
};

// Transcriptions as a pronunciation lexicon gives them: ties between the
// parts of affricates, a tilde after nasal vowels, stress marks.
const pronounced transcriptions[] = {
    {L"k\u0254t", "kot", "kot"},
    {L"\u02C8v\u0254da", "woda", "woda"},
    {L"t\u0361\u0282\u025B\u0255t\u0361\u0255", "cze\xC5\x9B\xC4\x87", "cze\xC5\x9B\xC4\x87"},              // cześć
    {L"p\u02B2\u025Bs", "pies", "pies"},
    {L"\u0290\u025Bka", "\xC5\xBC" "eka", "rzeka"},                                                   // żeka
    {L"\u02C8\u0282k\u0254wa", "szko\xC5\x82" "a", "szko\xC5\x82" "a"},                               // szkoła
    {L"\u0261\u025B\u0303\u0255", "g\xC4\x99\xC5\x9B", "g\xC4\x99\xC5\x9B"},                          // gęś
    {L"v\u0254\u0303\u0282", "w\xC4\x85sz", "w\xC4\x85\xC5\xBC"},                                     // wąż
    {L"\u02C8c\u025Bd\u0268", "kiedy", "kiedy"},
    {L"d\u0361\u0291\u025B\u0272", "dzie\xC5\x84", "dzie\xC5\x84"},                                   // dzień
    {L"\u02C8t\u0361\u0255\u0254t\u0361\u0255a", "ciocia", "ciocia"},
    {L"\u0255an\u0254", "siano", "siano"},
    {L"\u0272it\u0361s", "nic", "nic"},
    {L"\u0255\u0272\u025Bk", "\xC5\x9Bniek", "\xC5\x9Bnieg"},                                         // śnieg
    {L"\u025Fips", "gips", "gips"},
    {L"\u02A7\u0268\u02A8", "czy\xC4\x87", "czy\xC4\x87"},                                            // ligatures
    {L"\u02C8x\u025Bm\u02B2a", "chemia", "chemia"},
    {L"d\u035C\u0290\u025Bm", "d\xC5\xBC" "em", "d\xC5\xBC" "em"},                                    // tie below
    {L"\u02C8m\u0254.\u0255t\u0361s\u025Bm", "mo\xC5\x9B" "cem", "mo\xC5\x9B" "cem"},                 // syllable mark
    {L"\u02C8d\u0290\u025Bv\u0254", "drzewo", "drzewo"},                                            // not dżewo
    {L"\u02C8pasja", "pasja", "pasja"},                                                            // not pasia
    {L"\u02C8marja", "maria", "maria"},
};

TEST_F(PhoneSpelling, EachTranscriptionIsSpelledToSoundAsItsWord)
{
    for (const pronounced &entry : transcriptions) {
        std::wstring spelling;
        ASSERT_TRUE(orvena_sapi::spell_phones(entry.phones, spelling)) << entry.word;
        EXPECT_EQ(utf8(spelling), entry.spelling) << entry.word;
        EXPECT_EQ(phonemes(utf8(spelling)), phonemes(entry.word)) << entry.word;
    }
}

// The IPA phone of each of the engine's sound codes, as a lexicon would
// transcribe what the engine reads; lead-ins and markers have none.
const wchar_t *phone_of_code(unsigned char code)
{
    static const wchar_t *const phones[] = {
        nullptr,        L"a",           L"\u025B",      L"\u025B\u0303", L"i",          L"\u0254",
        L"\u0254\u0303", L"u",           L"\u0268",      L"b",           L"d",          L"\u0261",
        nullptr,        L"d\u0361z",    L"d\u0361\u0291", L"d\u0361\u0290", L"v",          L"z",
        L"\u0291",      L"\u0290",      L"p",           L"t",           L"k",          nullptr,
        L"t\u0361s",    L"t\u0361\u0255", L"t\u0361\u0282", L"f",           L"s",          L"\u0255",
        L"\u0282",      L"x",           L"j",           L"l",           L"w",          L"r",
        L"m",           L"n",           L"\u0272",
    };
    return code < sizeof phones / sizeof phones[0] ? phones[code] : nullptr;
}

// The sound codes of a reading, without its pause and word markers.
std::vector<unsigned char> sounds(const std::vector<unsigned char> &codes)
{
    std::vector<unsigned char> kept;
    for (unsigned char code : codes)
        if (code <= 41)
            kept.push_back(code);
    return kept;
}

// Words of the Polish word list, transcribed from the engine's own reading
// and spelled back: the engine reads the spelling as it read the word. It
// reads a few words by their spelling in ways a transcription does not
// show (ę and ą before a consonant after a soft one, an i it writes for
// j, dz across a prefix), so a few in a hundred may differ.
TEST_F(PhoneSpelling, TheEngineReadsTheSpellingOfItsOwnReadingAsTheWord)
{
    FILE *list = std::fopen("/usr/share/dict/polish", "rb");
    ASSERT_NE(list, nullptr) << "the Polish word list (wpolish) is not installed";
    char line[256];
    size_t words = 0;
    std::vector<std::string> differing;
    for (size_t number = 0; std::fgets(line, sizeof line, list) != nullptr; ++number) {
        if (number % 2161 != 0)
            continue;
        line[std::strcspn(line, "\r\n")] = '\0';
        const std::vector<unsigned char> codes = phonemes(line);
        std::wstring phones;
        for (unsigned char code : codes)
            if (const wchar_t *phone = phone_of_code(code))
                phones += phone;
        std::wstring spelling;
        ASSERT_TRUE(orvena_sapi::spell_phones(phones.c_str(), spelling)) << line;
        ++words;
        if (sounds(phonemes(utf8(spelling))) != sounds(codes))
            differing.push_back(std::string(line) + " as " + utf8(spelling));
    }
    std::fclose(list);
    ASSERT_GT(words, 1500u);
    std::string listed;
    for (const std::string &word : differing)
        listed += word + "\n";
    EXPECT_LE(differing.size() * 100, words * 3) << listed;
}

TEST(PhoneSpellingFailures, PhonesWithoutAPolishSpellingGiveNothing)
{
    const struct {
        std::wstring phones;
        const char *what;
    } cases[] = {
        {std::wstring{0x0003, 0x0010, 0x0025, 0}, "the English phone set's IDs"},
        {std::wstring{0x006B, 0x8001, 0x0074, 0}, "an engine's own phone"},
        {L"\u03B8\u026A\u014B", "a sound Polish does not have"},
        {L"\u02C8\u02D0.", "only marks"},
        {L"", "no phone"},
    };
    for (const auto &entry : cases) {
        std::wstring spelling = L"left over";
        EXPECT_FALSE(orvena_sapi::spell_phones(entry.phones.c_str(), spelling)) << entry.what;
        EXPECT_TRUE(spelling.empty()) << entry.what;
    }
    std::wstring spelling = L"left over";
    EXPECT_FALSE(orvena_sapi::spell_phones(nullptr, spelling));
    EXPECT_TRUE(spelling.empty());
}

} // namespace
