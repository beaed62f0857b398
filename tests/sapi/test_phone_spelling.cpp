// Pronunciations given as phone IDs, spelled for the engine: each spelling
// must sound as the word the phones transcribe, read by the engine with
// the shipped voice.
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

int no_audio(void *, const short *, size_t) { return 0; }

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
        speech.on_audio = no_audio;
        speech.on_event = keep_phonemes;
        speech.user = &codes;
        EXPECT_EQ(orvena_speak_text(engine_, text.data(), text.size(), &speech), ORVENA_OK) << text;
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
