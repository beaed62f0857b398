// SSML through the whole-text interface: what each element does to the
// speech, against plain text that says the same.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena_text.h>

#include "speech_capture.h"

using namespace orvena_test;

namespace {

capture ssml(const std::string &document, orvena_settings settings = {0, 0, 100}, unsigned flags = 0)
{
    return speak_whole(shipped_engine(), document, ORVENA_INPUT_UTF8, ORVENA_SSML | flags, settings);
}

capture plain(const std::string &text, orvena_settings settings = {0, 0, 100}, unsigned flags = 0)
{
    return speak_whole(shipped_engine(), text, ORVENA_INPUT_UTF8, flags, settings);
}

} // namespace

// Marks do not cut a phrase: the speech is the plain text's, and each mark
// is reported where the word behind it begins.
TEST(SsmlSpeech, MarksAreReportedAtTheWordBehindThem)
{
    const capture s = ssml("<speak><mark name=\"a\"/>Ala <mark name=\"b\"/>ma kota.<mark name=\"c\"/></speak>");
    const capture p = plain("Ala ma kota.");
    ASSERT_EQ(ORVENA_OK, s.status);
    EXPECT_EQ(s.audio, p.audio);
    std::vector<std::string> order;
    for (const captured_event &e : s.events)
        order.push_back(e.type == ORVENA_EVENT_MARK ? "mark " + e.name : std::to_string(e.type));
    const std::vector<std::string> expected = {"mark a", "5", "2", "1", "mark b", "1", "1", "mark c", "4"};
    EXPECT_EQ(order, expected);
    const std::vector<captured_event> words = s.of_type(ORVENA_EVENT_WORD);
    const std::vector<captured_event> marks = s.of_type(ORVENA_EVENT_MARK);
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(marks[1].first, words[1].first);
    EXPECT_EQ(marks[2].first, s.audio.size());
    EXPECT_EQ(words[0].offset, 23u);  // "Ala" behind the first mark
}

TEST(SsmlSpeech, ElementsSayWhatPlainTextWouldSay)
{
    struct {
        const char *document;
        const char *text;
        orvena_settings settings;
    } cases[] = {
        {"<speak>Ala &amp; kot</speak>", "Ala & kot", {0, 0, 100}},
        {"<speak>Ala <!-- nic --><![CDATA[ma]]> kota.</speak>", "Ala ma kota.", {0, 0, 100}},
        {"Ala &#x6D;&#97; kota.", "Ala ma kota.", {0, 0, 100}},
        {"<speak><prosody rate=\"x-fast\" pitch=\"x-high\">Szybko.</prosody></speak>", "Szybko.", {10, 8, 100}},
        {"<speak><prosody rate=\"+100%\" volume=\"50\">Szybko.</prosody></speak>", "Szybko.", {10, 0, 50}},
        {"<speak><prosody rate=\"slow\" pitch=\"-2st\">Wolno.</prosody></speak>", "Wolno.", {-5, -4, 100}},
        {"<speak><voice name=\"x\"><lang xml:lang=\"pl\">Kot.</lang></voice></speak>", "Kot.", {0, 0, 100}},
        {"<speak><s>Kot ma psa</s></speak>", "Kot ma psa.", {0, 0, 100}},
        {"<speak><say-as interpret-as=\"cardinal\">12</say-as></speak>", "12\x1A", {0, 0, 100}},
        {"<speak><desc>opis</desc>Kot.</speak>", "Kot.", {0, 0, 100}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const capture s = ssml(c.document);
        ASSERT_EQ(ORVENA_OK, s.status);
        EXPECT_EQ(s.audio, plain(c.text, c.settings).audio);
    }
}

// Without the melody, which carries the sentence on across the break.
TEST(SsmlSpeech, ABreakIsSilenceOfItsLength)
{
    const orvena_settings usual = {0, 0, 100};
    const capture s = ssml("<speak>Ala<break time=\"500ms\"/>ma</speak>", usual, ORVENA_FLAT_MELODY);
    const capture a = plain("Ala\x1A", usual, ORVENA_FLAT_MELODY);
    const capture b = plain("ma", usual, ORVENA_FLAT_MELODY);
    ASSERT_EQ(ORVENA_OK, s.status);
    std::vector<int16_t> expected = a.audio;
    expected.insert(expected.end(), 7000, 0);
    expected.insert(expected.end(), b.audio.begin(), b.audio.end());
    EXPECT_EQ(s.audio, expected);
    EXPECT_EQ(ssml("<speak>Ala<break strength=\"none\"/> ma</speak>").audio, plain("Ala ma").audio);
}

// Read-out forms: each word of the reading is a word of the element's
// text, at the span of what it reads.
TEST(SsmlSpeech, SayAsReadsLettersDigitsOrdinalsAndDates)
{
    struct {
        const char *document;
        const char *reading;
        std::size_t words;
    } cases[] = {
        {"<speak><say-as interpret-as=\"characters\">PKP</say-as></speak>", "pe ka pe ", 3},
        {"<speak><say-as interpret-as=\"digits\">2026</say-as></speak>", "dwa zero dwa sześć ", 4},
        {"<speak><say-as interpret-as=\"ordinal\">21</say-as></speak>", "dwudziesty pierwszy ", 2},
        {"<speak><say-as interpret-as=\"date\">24.12.2026</say-as></speak>",
         "dwudziestego czwartego grudnia dwa tysiące dwudziestego szóstego roku ", 8},
        {"<speak><say-as interpret-as=\"date\" format=\"ymd\">2026-12-24</say-as></speak>",
         "dwudziestego czwartego grudnia dwa tysiące dwudziestego szóstego roku ", 8},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const capture s = ssml(c.document);
        ASSERT_EQ(ORVENA_OK, s.status);
        EXPECT_EQ(s.audio, plain(std::string(c.reading) + "\x1A").audio);
        EXPECT_EQ(s.of_type(ORVENA_EVENT_WORD).size(), c.words);
    }
    // Every letter its own word at its own place.
    const std::vector<captured_event> letters =
        ssml("<speak><say-as interpret-as=\"characters\">PKP</say-as></speak>").of_type(ORVENA_EVENT_WORD);
    ASSERT_EQ(letters.size(), 3u);
    EXPECT_EQ(letters[0].offset, 41u);
    EXPECT_EQ(letters[2].offset, 43u);
    // A date that is no date is read as it stands.
    EXPECT_EQ(ssml("<speak><say-as interpret-as=\"date\">99.99.9999</say-as></speak>").status, ORVENA_OK);
}

// A date in a say-as element is read with the words running text has for it.
TEST(SsmlSpeech, SayAsDateReadsAsRunningTextDoes)
{
    for (const char *date : {"15.08.2023", "1.01.1999", "24/12/2026"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(ssml(std::string("<speak><say-as interpret-as=\"date\">") + date + "</say-as></speak>").audio,
                  plain(std::string(date) + "\x1A").audio);
    }
}

TEST(SsmlSpeech, SubSpeaksItsAliasForTheWholeElement)
{
    const std::string document = "<speak><sub alias=\"Polskie Koleje Państwowe\">PKP</sub></speak>";
    const capture s = ssml(document);
    ASSERT_EQ(ORVENA_OK, s.status);
    EXPECT_EQ(s.audio, plain("Polskie Koleje Państwowe\x1A").audio);
    const std::vector<captured_event> words = s.of_type(ORVENA_EVENT_WORD);
    ASSERT_EQ(words.size(), 3u);
    for (const captured_event &w : words) {
        EXPECT_EQ(w.offset, 7u);
        EXPECT_EQ(w.length, document.size() - 7 - 8);
    }
}

// Emphasis moves the rate and the pitch setting (and the melody's accents,
// left out here; PhraseMelody.EmphasisMovesTheAccents).
TEST(SsmlSpeech, EmphasisMovesRateAndPitch)
{
    const orvena_settings usual = {0, 0, 100};
    const capture strong = ssml("<speak><emphasis level=\"strong\">Tak</emphasis></speak>", usual, ORVENA_FLAT_MELODY);
    EXPECT_EQ(strong.audio, plain("Tak\x1A", {-2, 2, 100}, ORVENA_FLAT_MELODY).audio);
    const capture none = ssml("<speak><emphasis level=\"none\">Tak</emphasis></speak>");
    EXPECT_EQ(none.audio, plain("Tak\x1A").audio);
}

// The contour moves the phrase melody only: without it the speech is the
// same element's without a contour, to the byte. A contour that is no
// contour is refused as a pitch that is no pitch is.
TEST(SsmlSpeech, AContourChangesNothingWithoutTheMelody)
{
    const orvena_settings usual = {0, 0, 100};
    const std::string text = "Ala ma kota, a kot ma Alę?";
    const std::string with = "<speak><prosody rate=\"slow\" contour=\"(0%,-2st) (40%,x-high) (100%,+50Hz)\">" +
                             text + "</prosody></speak>";
    const std::string without = "<speak><prosody rate=\"slow\">" + text + "</prosody></speak>";
    const capture flat = ssml(with, usual, ORVENA_FLAT_MELODY);
    ASSERT_EQ(ORVENA_OK, flat.status);
    ASSERT_FALSE(flat.audio.empty());
    EXPECT_EQ(flat.audio, ssml(without, usual, ORVENA_FLAT_MELODY).audio);
    EXPECT_NE(ssml(with).audio, ssml(without).audio);

    EXPECT_EQ(ssml("<speak><prosody pitch=\"wide\">Ala</prosody></speak>").status, ORVENA_ERROR_SSML);
    for (const char *contour : {"(50%,+1st) (10%,-1st)", "(0%,+1st", "(120%,+1st)", "(0%,wide)"})
        EXPECT_EQ(ssml("<speak><prosody contour=\"" + std::string(contour) + "\">Ala</prosody></speak>").status,
                  ORVENA_ERROR_SSML)
            << contour;
}
