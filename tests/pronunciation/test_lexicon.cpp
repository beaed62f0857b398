// The shipped lexicon as data, and words read through the whole stage:
// lexicon entries, the au/eu rule and the post-lexical rules together.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/engine_context.h"
#include "phonetics/rule_matcher.h"
#include "polish_text.h"
#include "pronunciation/lexicon.h"
#include "pronunciation/lexicon_tables.h"
#include "pronunciation/phoneme_notation.h"
#include "pronunciation/pronounce_phrase.h"
#include "pronunciation_labels.h"

namespace {

using orvena::byte;

// The sounds of a phrase of lower case words after the stage, without
// lead-ins.
std::string pronounced(const std::string &utf8, byte terminator = '.')
{
    std::string letters;
    EXPECT_TRUE(orvena_test::to_cp1250(utf8 + " ", letters)) << utf8;
    EXPECT_TRUE(orvena_test::fold_like_front_end(letters)) << utf8;
    byte phonemes[orvena::phoneme_capacity + 1];
    int32_t count = orvena::letters_to_phonemes(reinterpret_cast<const byte *>(letters.c_str()), phonemes, terminator);
    EXPECT_GT(count, 0) << utf8;
    count = orvena::pronounce_phrase(reinterpret_cast<const byte *>(letters.c_str()), phonemes, count, nullptr);
    std::string out;
    for (int32_t i = 0; i <= count; ++i) {
        const byte c = phonemes[i];
        if (c >= orvena::lead_in_voiceless_stop && c <= orvena::lead_in_affricate)
            continue;
        if (!out.empty())
            out += ' ';
        out += orvena::phoneme_label(c);
    }
    return out;
}

TEST(Lexicon, EntriesAreSortedLettersWithReadingsTheStageCanRead)
{
    static const std::string letters = "aąbcćdeęfghijklłmnńoprsśtuwyzźż";
    ASSERT_GT(orvena::lexicon_entry_count, 2000u);
    ASSERT_LE(orvena::lexicon_entry_count, orvena::most_lexicon_entries);
    for (std::size_t i = 0; i < orvena::lexicon_entry_count; ++i) {
        const orvena::lexicon_entry &e = orvena::lexicon_entries[i];
        if (i > 0)
            ASSERT_LT(std::strcmp(orvena::lexicon_entries[i - 1].word, e.word), 0) << e.word;
        std::string word;
        ASSERT_TRUE(orvena_test::to_cp1250(e.word, word)) << e.word;
        ASSERT_EQ(word.find_first_not_of(orvena_test::cp1250(letters)), std::string::npos) << e.word;
        ASSERT_LE(word.size(), static_cast<std::size_t>(orvena::longest_lexicon_word)) << e.word;
        byte reading[orvena::lexicon_reading_size];
        const orvena::lexicon_form form =
            orvena::lexicon_reading(reinterpret_cast<const byte *>(word.data()), static_cast<int32_t>(word.size()),
                                    reading);
        ASSERT_NE(form, orvena::lexicon_form::none) << e.word << " " << e.reading;
        if (form == orvena::lexicon_form::spelling) {
            std::string spelled;
            ASSERT_TRUE(orvena_test::to_cp1250(e.reading, spelled));
            ASSERT_EQ(spelled.find_first_not_of(orvena_test::cp1250(letters + "ó-")), std::string::npos) << e.word;
        }
    }
    byte reading[orvena::lexicon_reading_size];
    const std::string none = orvena_test::cp1250("kot");
    EXPECT_EQ(orvena::lexicon_reading(reinterpret_cast<const byte *>(none.data()), 3, reading),
              orvena::lexicon_form::none);
}

struct word_case {
    const char *text;
    const char *sounds;  // the labels after the stage, without lead-ins
};

// Each kind the stage reads: prefixes, au and eu, the glide of -nia,
// foreign words, and the rules on top of them.
const word_case words[] = {
    {"podzbiór", "+ p o d z b j u r + * *"},
    {"odzywać", "+ o d z y w a ć + * *"},
    {"podzielić", "+ p o dź e l i ć + * *"},
    {"odżywka", "+ o d ż y f k a + * *"},
    {"audycja", "+ * a ł d y c j a + * *"},
    {"zaułek", "+ * z a u ł e k + * *"},
    {"nauka", "+ n a u k a + * *"},
    {"przeuczyć", "+ p sz e u cz y ć + * *"},
    {"muzeum", "+ m u z e u m + * *"},
    {"europa", "+ e ł r o p a + * *"},
    {"albania", "+ * a l b a ń j a + * *"},
    {"kuchnia", "+ k u ch ń a + * *"},
    {"windows", "+ ł i n d o ł s + * *"},
    {"pod zbiorem", "+ p o d + z b i o r e m + * *"},
    {"nasz bar", "+ n a ż + b a r + * *"},
    {"pięć groszy", "+ p j e ń dź + g r o sz y + * *"},
    // The foreign spelling rules, each group on a word the lexicon lacks.
    {"bestseller", "+ b e s t s e l e r + * *"},
    {"moritz", "+ m o r i c + * *"},
    {"kirsch", "+ k i r sz + * *"},
    {"goldstein", "+ g o l t sz t a j n + * *"},
    {"brighton", "+ b r a j t o n + * *"},
    {"mcarthur", "+ m a k a r t u r + * *"},
    {"kelly", "+ k e l i + * *"},
    {"trudeau", "+ t r u d o + * *"},
    {"fibonacci", "+ f i b o n a cz i + * *"},
    {"arpeggio", "+ * a r p e dż o + * *"},
    {"montecchi", "+ m o n t e k i + * *"},
    {"borghese", "+ b o r g e s e + * *"},
    {"cromwell", "+ k r o m w e l + * *"},
    {"costello", "+ k o s t e l o + * *"},
    {"hackett", "+ ch a k e t * + * *"},
    {"kanclerz", "+ k a n c l e sz + * *"},
    {"bloom", "+ b l u m + * *"},
    {"kloss", "+ k l o s + * *"},
    {"winnetou", "+ * w i n n e t u + * *"},
    {"hangzhou", "+ ch a n k s ch o u + * *"},
    {"miguel", "+ * m i g e l + * *"},
    // A listed name in a Polish case: its reading and the ending.
    {"mozartem", "+ m o c a r t e m + * *"},
    {"einsteinowi", "+ * a j n sz t a j n o w i + * *"},
    // A preposition is read with the word behind it: its last obstruent keeps
    // its voicing before a vowel, a sonorant or w, and takes the voicing of an
    // obstruent; at the end of a phrase it is a word like any other. A word's
    // first w keeps its voicing behind a voiceless word end. The pauses are the
    // letter rules' own, kept as they put them.
    {"pod oknem", "+ p o d + o k n e m + * *"},
    {"nad wartą", "+ n a d + * w a r t ą * + * *"},
    {"bez wody", "+ b e z + * w o d y + * *"},
    {"przez okno", "+ p sz e z + o k n o + * *"},
    {"sprzed lat", "+ s p sz e d + l a t * + * *"},
    {"wśród nas", "+ f ś r u d + n a s + * *"},
    {"od ściany", "+ o t + ś ć a n y + * *"},
    {"przed chwilą", "+ p sz e t + ch f i l ą * + * *"},
    {"pod dębem", "+ p o d + d e m b e m + * *"},
    {"od wtorku", "+ o t + f t o r k u + * *"},
    {"ten pod", "+ t e n + p o t + * *"},
    {"róg ulicy", "+ r u k + * u l i c y + * *"},
    {"sad wiśniowy", "+ s a t + * w i ś ń o w y + * *"},
    {"brat wszedł", "+ b r a t * + * f sz e t ł + * *"},
};

TEST(PronouncePhrase, ReadsWordsAsACarefulSpeakerSaysThem)
{
    for (const word_case &c : words)
        EXPECT_EQ(pronounced(c.text), c.sounds) << c.text;
}

TEST(PronouncePhrase, KeepsTheWordBoundariesAndEndMarkers)
{
    EXPECT_EQ(pronounced("brzeg", 0x1A), "+ b ż e k + + +");
    EXPECT_EQ(pronounced("brzeg"), "+ b ż e k + * *");
    EXPECT_EQ(pronounced(""), "+ + * *");
}

} // namespace
