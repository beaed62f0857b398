// The phrase melody of the whole-text engine, read from the pitch track of
// every phrase as the engine hands out the phrase's event: the periods it
// asks of the voice stay inside what both voices take at every pitch
// setting, glides move in small steps, statements fall, questions rise
// (or, with a question word, start high), and the flag turns it all off.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena_text.h>

#include "voice/voice_loading.h"
#include "phonetics/phoneme_codes.h"
#include "prosody/phrase_melody.h"
#include "speech_capture.h"
#include "walker/engine.h"

using namespace orvena_test;

namespace {

// One phrase as the engine spoke it.
struct spoken_phrase {
    std::vector<unsigned char> codes;  // positions 0 to count
    std::vector<int> pitch;            // pitch_track at those positions
    int vowel_period = 0;              // the voice's vowel period at pitch value 0
};

struct melody_capture {
    orvena_engine *engine = nullptr;
    std::vector<spoken_phrase> phrases;
    std::size_t samples = 0;
};

int count_samples(void *user, const short *, size_t count)
{
    static_cast<melody_capture *>(user)->samples += count;
    return 0;
}

int read_phrase(void *user, const orvena_event *event)
{
    auto &c = *static_cast<melody_capture *>(user);
    if (event->type != ORVENA_EVENT_PHRASE)
        return 0;
    const orvena::engine_context &context = c.engine->context;
    spoken_phrase p;
    for (int32_t i = 0; i <= context.phoneme_count; ++i) {
        p.codes.push_back(context.phoneme_string[i]);
        p.pitch.push_back(context.pitch_track[i]);
    }
    p.vowel_period = context.voice.unit_period[orvena::unit_index(orvena::code_a, orvena::code_a, 1)];
    c.phrases.push_back(p);
    return 0;
}

orvena_engine *engine_with(const std::string &voice_dir)
{
    orvena_engine *engine = orvena_engine_create();
    if (engine == nullptr || orvena_engine_load_voice(engine, voice_dir.c_str()) != ORVENA_OK) {
        ADD_FAILURE() << "no voice in " << voice_dir;
        return engine;
    }
    return engine;
}

melody_capture speak_with_melody(orvena_engine *engine, const std::string &text, unsigned flags = 0,
                                 int pitch = 0)
{
    melody_capture c;
    c.engine = engine;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.flags = flags;
    speech.settings.pitch = pitch;
    speech.on_audio = count_samples;
    speech.on_event = read_phrase;
    speech.user = &c;
    EXPECT_EQ(ORVENA_OK, orvena_speak_text(engine, text.data(), text.size(), &speech)) << text;
    return c;
}

double semitones(double period_a, double period_b) { return 12.0 * std::log2(period_b / period_a); }

// Whether the pair at position i is heard: the one in front of a word
// boundary is not (the join across the boundary takes the marker's value).
bool heard(const spoken_phrase &p, std::size_t i)
{
    return i + 1 >= p.codes.size() || p.codes[i + 1] != orvena::word_boundary_marker ||
           p.codes[i] == orvena::word_boundary_marker;
}

// Every value inside the validated range and never asking a vowel for less
// than half its period; neighbouring heard pairs at most a semitone and a
// half apart (plus a sample of rounding).
void expect_sound(const spoken_phrase &p, const std::string &what)
{
    const int shortest_value = p.vowel_period - p.vowel_period / 2;
    std::size_t previous = 0;
    for (std::size_t i = 0; i < p.pitch.size(); ++i) {
        ASSERT_GE(p.pitch[i], orvena::lowest_melody_pitch) << what << " at " << i;
        ASSERT_LE(p.pitch[i], std::min<int>(orvena::highest_melody_pitch, shortest_value)) << what << " at " << i;
        if (i == 0 || !heard(p, i))
            continue;
        const double a = p.vowel_period - p.pitch[previous], b = p.vowel_period - p.pitch[i];
        const double allowed = 1.5 + semitones(std::min(a, b), std::min(a, b) + 1);
        ASSERT_LE(std::fabs(semitones(a, b)), allowed) << what << " from " << previous << " to " << i;
        previous = i;
    }
}

std::string voices_dir() { return std::string(ORVENA_SOURCE_DIR) + "/voices/"; }

// Documents that push SSML's pitch, range, contour and emphasis as far as
// they go.
const std::vector<std::string> &extreme_documents()
{
    static const std::vector<std::string> documents = {
        "<speak><prosody pitch=\"x-high\"><emphasis level=\"strong\"><emphasis level=\"strong\">"
        "<emphasis level=\"strong\">Czy to naprawdę prawda?</emphasis></emphasis></emphasis></prosody></speak>",
        "<speak><prosody pitch=\"+100st\" range=\"+100st\">Kto to zrobił? Dlaczego tak późno?</prosody></speak>",
        "<speak><prosody range=\"x-high\"><prosody range=\"+1000%\"><emphasis level=\"strong\">"
        "Czy pójdziesz ze mną do kina?</emphasis></prosody></prosody></speak>",
        "<speak><prosody range=\"100000Hz\" pitch=\"x-low\">Tak, tak.</prosody></speak>",
        "<speak><prosody pitch=\"-100%\">Nie wiem, naprawdę nie wiem.</prosody></speak>",
        "<speak><prosody pitch=\"10000Hz\">Ala ma kota.</prosody><prosody pitch=\"1Hz\">Kot ma Alę?</prosody></speak>",
        "<speak><emphasis level=\"reduced\"><emphasis level=\"reduced\">Cicho, bardzo cicho.</emphasis>"
        "</emphasis><emphasis level=\"strong\">Tak!</emphasis></speak>",
        "<speak><prosody contour=\"(0%,+100st) (50%,-100st) (100%,+100st)\">Czy pójdziesz ze mną do kina?"
        "</prosody></speak>",
        "<speak><prosody range=\"x-high\" contour=\"(0%,10000Hz) (100%,1Hz)\">Kto to zrobił? Ala ma kota."
        "</prosody></speak>",
        "<speak><prosody contour=\"(0%,+1000%) (1%,-1000%) (2%,+1000%) (3%,-100%) (100%,x-high)\">Tak, tak, nie."
        "</prosody></speak>",
        "<speak><prosody pitch=\"x-high\" contour=\"(0%,-100st)\"><emphasis level=\"strong\">Nie wiem."
        "</emphasis></prosody><prosody pitch=\"x-low\" contour=\"(100%,+100st)\">Wiem?</prosody></speak>",
    };
    return documents;
}

// Texts of one syllable, of questions only, and one phrase too long for a
// single request.
const std::vector<std::string> &hard_texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t = {"Tak?", "Nie.", "A", "Kot,", "Czy?", "Co? Gdzie? Kto? Czy? Jak? Ile?",
                                      "Czy tak? Czy nie? Czy może?"};
        std::string run;
        while (run.size() < 900)
            run += "bardzo długie zdanie bez żadnej przerwy ";
        t.push_back(run);
        return t;
    }();
    return texts;
}

TEST(PhraseMelody, StaysInsideBothVoicesPeriodsAtEveryPitchInSmallSteps)
{
    const std::vector<std::string> all = fortunes();
    ASSERT_GT(all.size(), 1000u) << "fortunes-pl is missing (" << fortunes_directory << ")";
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < all.size(); i += 25)
        texts.push_back(all[i]);
    texts.insert(texts.end(), hard_texts().begin(), hard_texts().end());

    for (const std::string voice : {shipped_voice_dir(), voices_dir() + "ala/"}) {
        orvena_engine *engine = engine_with(voice);
        std::size_t phrases = 0;
        for (int pitch = -10; pitch <= 10; ++pitch) {
            for (const std::string &text : texts)
                for (const spoken_phrase &p : speak_with_melody(engine, text, 0, pitch).phrases) {
                    expect_sound(p, voice + " pitch " + std::to_string(pitch) + ": " + text);
                    ++phrases;
                }
            for (const std::string &document : extreme_documents())
                for (const spoken_phrase &p : speak_with_melody(engine, document, ORVENA_SSML, pitch).phrases)
                    expect_sound(p, voice + " pitch " + std::to_string(pitch) + ": " + document);
        }
        EXPECT_GT(phrases, 21u * 100u) << voice;
        orvena_engine_destroy(engine);
    }
}

// The pitch values heard in a phrase's vowels: a vowel at v is heard in
// the pairs at v - 1 (its first half) and v (its second half).
struct vowel_pitch {
    int first = 0;  // the first vowel's first half
    int last = 0;   // the last vowel's second half
    int highest = -1000, lowest = 1000;
    std::size_t highest_at = 0;  // the index of the vowel with the highest value
    std::vector<int> tops;       // the higher half of each vowel
};

vowel_pitch at_vowels(const spoken_phrase &p)
{
    vowel_pitch v;
    std::size_t n = 0;
    for (std::size_t i = 1; i < p.codes.size(); ++i) {
        if (!orvena::is_vowel_code(p.codes[i]))
            continue;
        if (n == 0)
            v.first = p.pitch[i - 1];
        v.last = p.pitch[i];
        v.tops.push_back(std::max(p.pitch[i - 1], p.pitch[i]));
        for (const int value : {p.pitch[i - 1], p.pitch[i]}) {
            if (value > v.highest) {
                v.highest = value;
                v.highest_at = n;
            }
            v.lowest = std::min(v.lowest, value);
        }
        ++n;
    }
    return v;
}

enum shape { falls, falls_from_a_peak, rises, goes_on, opens_high };

// What each shape of a phrase's melody means at its vowels (a pitch value
// of 6 is about a semitone on the default voice at pitch 0).
void expect_shape(const vowel_pitch &v, shape expected)
{
    switch (expected) {
    case falls:
        EXPECT_LT(v.last, v.first - 6);
        EXPECT_EQ(v.last, v.lowest);
        break;
    case falls_from_a_peak: {
        // The last word's stressed vowel stands a semitone above the
        // vowel in front of it, and the fall starts there.
        ASSERT_GE(v.tops.size(), 3u);
        const std::size_t n = v.tops.size();
        EXPECT_GE(v.tops[n - 2], v.tops[n - 3] + 6);
        EXPECT_LT(v.last, v.tops[n - 2] - 12);
        break;
    }
    case rises:
        EXPECT_GT(v.last, v.lowest + 6);
        EXPECT_GT(v.last, v.first);
        break;
    case goes_on:
        EXPECT_GT(v.last, v.lowest + 12);
        break;
    case opens_high:
        EXPECT_LE(v.highest_at, 2u);
        EXPECT_LT(v.last, v.highest - 12);
        break;
    }
}

// The melody of the last phrase of each text, on the default voice at
// pitch 0.
TEST(PhraseMelody, StatementsFallQuestionsRiseAndQuestionWordsLeadHigh)
{
    struct {
        const char *text;
        shape expected;
    } cases[] = {
        {"Kot siedzi na oknie i patrzy na ptaki.", falls},
        {"Jutro rano pojedziemy do Krakowa.", falls},
        {"Nie.", falls},
        {"To była bardzo dobra decyzja.", falls_from_a_peak},
        {"Jutro rano pojedziemy pociągiem do Krakowa.", falls_from_a_peak},
        {"Czy pójdziesz ze mną do kina?", rises},
        {"Czy masz dzisiaj wolny wieczór?", rises},
        {"Masz dzisiaj czas?", rises},
        {"Kiedy skończysz pracę,", goes_on},
        {"Mama kupiła chleb,", goes_on},
        {"Tak?", rises},
        {"Kto zostawił otwarte drzwi?", opens_high},
        {"Dlaczego pociąg się spóźnia?", opens_high},
        {"A gdzie jest najbliższa apteka?", opens_high},
    };
    orvena_engine *engine = engine_with(shipped_voice_dir());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const melody_capture m = speak_with_melody(engine, c.text);
        ASSERT_FALSE(m.phrases.empty());
        const vowel_pitch v = at_vowels(m.phrases.back());
        expect_shape(v, c.expected);
    }
    // A question word and "czy" end differently: the one falls from its
    // high start, the other rises above where it began.
    const vowel_pitch word = at_vowels(speak_with_melody(engine, "Kto ma kota?").phrases.back());
    const vowel_pitch yes_no = at_vowels(speak_with_melody(engine, "Czy Ala ma kota?").phrases.back());
    EXPECT_LT(word.last - word.first, yes_no.last - yes_no.first);
    orvena_engine_destroy(engine);
}

// Two accents on neighbouring syllables are not both heard: a word of one
// syllable right before an accented first syllable leaves the accent to
// it, and keeps its own where an unstressed syllable stands between.
TEST(PhraseMelody, AWordOfOneSyllableLeavesItsAccentToAStressRightBehindIt)
{
    struct {
        const char *text;
        std::size_t higher, lower;  // vowel indexes: the accented one stands above the other
    } cases[] = {
        {"Czy masz dzisiaj czas?", 2, 1},  // masz DZIsiaj
        {"Kot siedzi na oknie.", 1, 0},    // kot SIEdzi
        {"Czy masz pojęcie?", 1, 2},       // MASZ po-JĘ-cie
        {"Kot na oknie siedzi.", 0, 1},    // KOT na
    };
    orvena_engine *engine = engine_with(shipped_voice_dir());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const vowel_pitch v = at_vowels(speak_with_melody(engine, c.text).phrases.back());
        ASSERT_GT(v.tops.size(), std::max(c.higher, c.lower));
        EXPECT_GE(v.tops[c.higher], v.tops[c.lower] + 6);
    }
    orvena_engine_destroy(engine);
}

// On by default; the flag gives speak()'s contour (the comparison with
// speak() itself is TextSpeech.FortunesSoundAsPhraseByPhraseSpeak), and
// the melody keeps each text's length within 15 % of it.
TEST(PhraseMelody, IsOnByDefaultAndKeepsTheDurations)
{
    const std::vector<std::string> all = fortunes();
    ASSERT_GT(all.size(), 1000u) << "fortunes-pl is missing (" << fortunes_directory << ")";
    orvena_engine *engine = engine_with(shipped_voice_dir());
    std::size_t differing = 0, compared = 0;
    for (std::size_t i = 0; i < all.size(); i += 10) {
        const melody_capture with = speak_with_melody(engine, all[i]);
        const melody_capture without = speak_with_melody(engine, all[i], ORVENA_FLAT_MELODY);
        ASSERT_EQ(with.phrases.size(), without.phrases.size()) << all[i];
        if (without.samples == 0)
            continue;
        ++compared;
        const double ratio = static_cast<double>(with.samples) / static_cast<double>(without.samples);
        EXPECT_GT(ratio, 0.85) << all[i];
        EXPECT_LT(ratio, 1.15) << all[i];
        bool same = true;
        for (std::size_t k = 0; k < with.phrases.size(); ++k)
            same = same && with.phrases[k].pitch == without.phrases[k].pitch;
        differing += same ? 0 : 1;
    }
    EXPECT_GT(compared, 200u);
    EXPECT_EQ(differing, compared);
    orvena_engine_destroy(engine);
}

// Emphasis raises (or, reduced, lowers) the accents of the words inside
// it beyond what its rate and pitch do, and a prosody range widens (or
// narrows) the melody: the same words at the same settings without the
// element move less (more).
TEST(PhraseMelody, EmphasisAndRangeMoveTheMelody)
{
    struct {
        const char *start, *end;
        int rate, pitch;
        int sign;  // of the change in the melody's span
    } cases[] = {
        {"<emphasis level=\"strong\">", "</emphasis>", -2, 2, 1},
        {"<emphasis level=\"moderate\">", "</emphasis>", -1, 1, 1},
        {"<emphasis level=\"reduced\">", "</emphasis>", 1, -1, -1},
        {"<prosody range=\"x-high\">", "</prosody>", 0, 0, 1},
        {"<prosody range=\"+4st\">", "</prosody>", 0, 0, 1},
        {"<prosody range=\"x-low\">", "</prosody>", 0, 0, -1},
        {"<prosody range=\"-100%\">", "</prosody>", 0, 0, -1},
    };
    orvena_engine *engine = engine_with(shipped_voice_dir());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        const std::string document = std::string("<speak>") + c.start + "bardzo ważne" + c.end + "</speak>";
        const melody_capture marked = speak_with_melody(engine, document, ORVENA_SSML);
        // A short break ends the words without a contour, as the element's end does.
        const std::string same = "<speak>bardzo ważne<break time=\"10ms\"/></speak>";
        melody_capture plain;
        plain.engine = engine;
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.flags = ORVENA_SSML;
        speech.settings = {c.rate, c.pitch, 100, 0};
        speech.on_event = read_phrase;
        speech.user = &plain;
        ASSERT_EQ(ORVENA_OK, orvena_speak_text(engine, same.data(), same.size(), &speech));
        ASSERT_EQ(1u, marked.phrases.size());
        ASSERT_EQ(1u, plain.phrases.size());
        const vowel_pitch m = at_vowels(marked.phrases[0]), p = at_vowels(plain.phrases[0]);
        EXPECT_GT(c.sign * ((m.highest - m.lowest) - (p.highest - p.lowest)), 3);
    }
    orvena_engine_destroy(engine);
}

// The mean pitch value of a phrase.
double mean_pitch(const spoken_phrase &p)
{
    double sum = 0;
    for (const int value : p.pitch)
        sum += value;
    return sum / static_cast<double>(p.pitch.size());
}

// A contour rises, falls or moves the melody as a whole, in every form of
// a pitch, against the same element without it (a pitch value of 6 is
// about a semitone on the default voice at pitch 0); a contour that moves
// nothing leaves the melody as it is.
TEST(PhraseMelody, AContourMovesTheMelodyItsWay)
{
    struct {
        const char *contour;
        int rise;   // sign of the change in last less first vowel, 0 unchecked
        int level;  // sign of the change in the mean, 0 unchecked
    } cases[] = {
        {"(0%,-2st) (100%,+2st)", 1, 0},
        {"(0%,-20Hz) (100%,+20Hz)", 1, 0},
        {"(0%,-10%) (100%,+10%)", 1, 0},
        {"(0%,120Hz) (100%,170Hz)", 1, 0},
        {"(0%,x-low) (30%,low) (70%,high) (100%,x-high)", 1, 0},
        {"(0%,+2st) (100%,-2st)", -1, 0},
        {"(0%,x-high) (100%,default)", -1, 0},
        {"(20%,+20Hz) (80%,-20Hz)", -1, 0},
        {"(0%,+3st)", 0, 1},
        {"(50%,+20%)", 0, 1},
        {"(100%,-3st)", 0, -1},
        {"(0%,low)", 0, -1},
    };
    orvena_engine *engine = engine_with(shipped_voice_dir());
    const std::string words = "Ala ma kota i bardzo dobrego psa";
    const melody_capture plain =
        speak_with_melody(engine, "<speak><prosody>" + words + "</prosody></speak>", ORVENA_SSML);
    ASSERT_EQ(1u, plain.phrases.size());
    const vowel_pitch p = at_vowels(plain.phrases[0]);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contour);
        const melody_capture marked = speak_with_melody(
            engine, "<speak><prosody contour=\"" + std::string(c.contour) + "\">" + words + "</prosody></speak>",
            ORVENA_SSML);
        ASSERT_EQ(1u, marked.phrases.size());
        const vowel_pitch m = at_vowels(marked.phrases[0]);
        if (c.rise != 0)
            EXPECT_GT(c.rise * ((m.last - m.first) - (p.last - p.first)), 6);
        if (c.level != 0)
            EXPECT_GT(c.level * (mean_pitch(marked.phrases[0]) - mean_pitch(plain.phrases[0])), 6.0);
    }
    for (const char *unmoved : {"(0%,+0st)", "(0%,default) (100%,medium)", "(30%,+0Hz) (60%,+0%)"}) {
        const melody_capture marked = speak_with_melody(
            engine, "<speak><prosody contour=\"" + std::string(unmoved) + "\">" + words + "</prosody></speak>",
            ORVENA_SSML);
        ASSERT_EQ(1u, marked.phrases.size());
        EXPECT_EQ(marked.phrases[0].pitch, plain.phrases[0].pitch) << unmoved;
    }
    orvena_engine_destroy(engine);
}

// The innermost element with a contour sets it; an element without one
// keeps the contour around it, and leaving an element restores the outer
// contour. Every element's edge ends a phrase, so each part is a phrase.
TEST(PhraseMelody, TheInnermostContourWins)
{
    const std::string rising = "(0%,-2st) (100%,+2st)", falling = "(0%,+2st) (100%,-2st)";
    const auto document = [](const std::string &outer, const std::string &inner) {
        return "<speak><prosody contour=\"" + outer + "\">Ala ma kota <prosody " + inner +
               ">Ola ma psa</prosody> Ela ma rybki</prosody></speak>";
    };
    orvena_engine *engine = engine_with(shipped_voice_dir());
    const melody_capture nested = speak_with_melody(engine, document(rising, "contour=\"" + falling + "\""),
                                                    ORVENA_SSML);
    const melody_capture all_rising = speak_with_melody(engine, document(rising, "contour=\"" + rising + "\""),
                                                        ORVENA_SSML);
    const melody_capture all_falling = speak_with_melody(engine, document(falling, "contour=\"" + falling + "\""),
                                                         ORVENA_SSML);
    const melody_capture kept = speak_with_melody(engine, document(rising, "volume=\"50\""), ORVENA_SSML);
    ASSERT_EQ(3u, nested.phrases.size());
    ASSERT_EQ(3u, all_rising.phrases.size());
    ASSERT_EQ(3u, all_falling.phrases.size());
    ASSERT_EQ(3u, kept.phrases.size());
    EXPECT_EQ(nested.phrases[0].pitch, all_rising.phrases[0].pitch);
    EXPECT_EQ(nested.phrases[1].pitch, all_falling.phrases[1].pitch);
    EXPECT_EQ(nested.phrases[2].pitch, all_rising.phrases[2].pitch);
    EXPECT_NE(nested.phrases[1].pitch, all_rising.phrases[1].pitch);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(kept.phrases[k].pitch, all_rising.phrases[k].pitch) << k;
    orvena_engine_destroy(engine);
}

// A sentence declines across its phrases and starts again at the next
// sentence.
TEST(PhraseMelody, DeclinesAcrossASentenceAndResetsAtTheNext)
{
    orvena_engine *engine = engine_with(shipped_voice_dir());
    const melody_capture m = speak_with_melody(engine, "Ala ma kota, Ola ma psa, Ela ma rybki. Ala ma kota,");
    ASSERT_EQ(4u, m.phrases.size());
    const vowel_pitch first = at_vowels(m.phrases[0]);
    EXPECT_GT(first.first, at_vowels(m.phrases[1]).first);
    EXPECT_GT(at_vowels(m.phrases[1]).first, at_vowels(m.phrases[2]).first);
    const vowel_pitch again = at_vowels(m.phrases[3]);
    EXPECT_EQ(first.first, again.first);
    EXPECT_EQ(first.highest, again.highest);
    EXPECT_EQ(first.last, again.last);
    orvena_engine_destroy(engine);
}

} // namespace
