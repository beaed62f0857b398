// The SSML phoneme element: IPA and Polish spelling read through the same
// stage as any text; a transcription that cannot be read leaves the word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "phonetics/phoneme_labels.h"
#include "phonetics/phoneme_codes.h"
#include "speech_capture.h"
#include "text/ipa_spelling.h"

namespace {

std::u32string spelled(const std::u32string &ipa)
{
    char32_t out[64];
    const std::size_t n = orvena::ipa_to_polish_spelling(ipa.data(), ipa.size(), out, 64);
    return std::u32string(out, n);
}

TEST(SsmlPhoneme, IpaIsSpelledAsAPolishReaderReadsIt)
{
    const std::pair<std::u32string, std::u32string> cases[] = {
        {U"ˈvindɔws", U"windołs"},       {U"pɔˈd͡zbjur", U"podzbjur"}, {U"ʂɛkspʲir", U"szekspir"},
        {U"ˈmʲastɔ", U"miasto"},         {U"zɛ̃bɨ", U"zęby"},           {U"t͡ɕɔ̃ʂa", U"ciąsza"}, {U"ɕivɨ", U"siwy"}, {U"kɔɲ", U"koń"},
        {U"ɡuɡlɛ", U"gugle"},            {U"d͡ʑɛɲ dɔbrɨ", U"dzień dobry"},
    };
    for (const auto &[ipa, polish] : cases)
        EXPECT_EQ(spelled(ipa), polish);
    EXPECT_EQ(spelled(U"θɪŋk"), U"");  // θ is no sound of Polish
    EXPECT_EQ(spelled(U"ˈ"), U"");
}

std::string sounds_of(const orvena_test::capture &c)
{
    std::string out;
    for (const orvena_test::captured_event &e : c.of_type(ORVENA_EVENT_PHRASE))
        for (unsigned char code : e.phonemes)
            if (code >= orvena::code_a && code <= orvena::code_n_soft)
                out += std::string(out.empty() ? "" : " ") + orvena::phoneme_label(code);
    return out;
}

TEST(SsmlPhoneme, ThePhIsSpokenInsteadOfTheWord)
{
    orvena_engine *engine = orvena_test::shipped_engine();
    const auto speak = [&](const std::string &body) {
        return sounds_of(orvena_test::speak_whole(engine, "<speak>" + body + "</speak>", ORVENA_INPUT_UTF8,
                                                  ORVENA_SSML));
    };
    EXPECT_EQ(speak("<phoneme alphabet=\"ipa\" ph=\"ˈɡuɡlɛ\">Google</phoneme>"), "g u g l e");
    // Polish spelling goes through the pronunciation stage too: the prefix's d.
    EXPECT_EQ(speak("<phoneme alphabet=\"x-polish\" ph=\"podzbiór\">x</phoneme>"), "p o d z b j u r");
    // An unknown alphabet or an unreadable transcription: the word itself.
    EXPECT_EQ(speak("<phoneme alphabet=\"x-sampa\" ph=\"kOt\">kot</phoneme>"), "k o t");
    EXPECT_EQ(speak("<phoneme ph=\"θ\">kot</phoneme>"), "k o t");
    EXPECT_EQ(speak("<phoneme>kot</phoneme>"), "k o t");
}

} // namespace
