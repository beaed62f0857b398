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

namespace {

// A document through the stream functions, in parts cut at the given
// offsets (in bytes); status is the first failure, or the end's result.
capture ssml_in_parts(const std::string &document, const std::vector<std::size_t> &cuts, unsigned flags = 0,
                      std::size_t *error_offset = nullptr)
{
    capture c;
    capture_speech cs(c, ORVENA_INPUT_UTF8, ORVENA_SSML | flags);
    orvena_engine *engine = shipped_engine();
    c.status = orvena_stream_begin(engine, &cs.speech);
    if (c.status != ORVENA_OK)
        return c;
    std::size_t at = 0;
    for (std::size_t k = 0; k <= cuts.size(); ++k) {
        const std::size_t to = k < cuts.size() ? cuts[k] : document.size();
        const int status = orvena_stream_write(engine, document.data() + at, to - at);
        at = to;
        if (status != ORVENA_OK) {
            c.status = status;
            if (error_offset != nullptr)
                *error_offset = orvena_engine_error_offset(engine);
            orvena_stream_end(engine);
            return c;
        }
    }
    c.status = orvena_stream_end(engine);
    if (error_offset != nullptr)
        *error_offset = orvena_engine_error_offset(engine);
    return c;
}

// Documents that use every kind of markup, Polish letters (one written
// with a combining mark) and references.
const char *const streamed_documents[] = {
    "<?xml version=\"1.0\"?><!-- powitanie --><speak xmlns=\"http://www.w3.org/2001/10/synthesis\">"
    "<p><s>Zażółć gęślą jaźń &amp; <![CDATA[a]]]>b]]> kota.</s><s>Ala <mark name=\"m1\"/>ma "
    "<say-as interpret-as=\"ordinal\">3</say-as> psy.</s></p>"
    "<prosody rate=\"slow\" pitch=\"+2st\">Wolno <break time=\"250ms\"/>i nisko</prosody>"
    "<sub alias=\"Światowa Organizacja Zdrowia\">WHO</sub> <emphasis>tak</emphasis>"
    "<?pi dane?> Gre\xCC\xA8 &#x17C;aba.</speak>",
    "Fragment: <say-as interpret-as=\"date\" format=\"dmy\">24.12.2026</say-as>, "
    "<phoneme alphabet=\"x-polish\" ph=\"pomidor\">tomato</phoneme> i <desc>nic</desc>koniec.",
};

} // namespace

// A stream of SSML speaks as the whole document does, wherever its parts
// are cut: inside tags, references, comments, CDATA and characters.
TEST(SsmlStream, SpeaksAsTheWholeDocumentCutAnywhere)
{
    for (const char *document : streamed_documents) {
        SCOPED_TRACE(document);
        const std::string text = document;
        const capture whole = ssml(text);
        ASSERT_EQ(ORVENA_OK, whole.status);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(cut);
            const capture parts = ssml_in_parts(text, {cut});
            ASSERT_EQ(ORVENA_OK, parts.status);
            ASSERT_EQ(whole.audio, parts.audio);
            ASSERT_EQ(whole.events, parts.events);
        }
        std::vector<std::size_t> every_unit;
        for (std::size_t at = 1; at < text.size(); ++at)
            every_unit.push_back(at);
        const capture units = ssml_in_parts(text, every_unit);
        ASSERT_EQ(ORVENA_OK, units.status);
        EXPECT_EQ(whole.audio, units.audio);
        EXPECT_EQ(whole.events, units.events);
    }
}

// In UTF-16 too, a part ending anywhere: inside a tag, a reference, or
// between the two halves of a surrogate pair.
TEST(SsmlStream, Utf16SpeaksAsTheWholeDocumentCutAnywhere)
{
    const std::u16string document =
        u"<speak><p>Zażółć <mark name=\"x\"/>gęślą &amp; \U0001F600 jaźń.</p><!-- c -->"
        u"<prosody pitch=\"+2st\">Wysoko</prosody></speak>";
    const std::string units(reinterpret_cast<const char *>(document.data()), document.size() * 2);
    const capture whole = speak_whole(shipped_engine(), units, ORVENA_INPUT_UTF16, ORVENA_SSML);
    ASSERT_EQ(ORVENA_OK, whole.status);
    ASSERT_FALSE(whole.audio.empty());
    for (std::size_t cut = 0; cut <= document.size(); ++cut) {
        SCOPED_TRACE(cut);
        capture c;
        capture_speech cs(c, ORVENA_INPUT_UTF16, ORVENA_SSML);
        ASSERT_EQ(ORVENA_OK, orvena_stream_begin(shipped_engine(), &cs.speech));
        ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), document.data(), cut));
        ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), document.data() + cut, document.size() - cut));
        ASSERT_EQ(ORVENA_OK, orvena_stream_end(shipped_engine()));
        ASSERT_EQ(whole.audio, c.audio);
        ASSERT_EQ(whole.events, c.events);
    }
}

// A strict stream speaks what stands before a fault, then reports it at
// its offset, wherever the parts are cut; the whole call speaks nothing.
TEST(SsmlStream, AFaultIsReportedAfterTheSpeechBeforeIt)
{
    const struct {
        const char *document;
        const char *before;  // a sound document that says what comes first
        std::size_t offset;
    } cases[] = {
        {"<speak>Ala ma kota. <p>Kot</s> ma</speak>", "<speak>Ala ma kota. <p>Kot</p></speak>", 26},
        {"<speak>Ala ma kota. &foo; pies</speak>", "<speak>Ala ma kota. </speak>", 20},
        {"<speak>Ala ma kota. <break time=\"5x\"/></speak>", "<speak>Ala ma kota. </speak>", 33},
        {"<speak>Ala ma kota. <!-- bez końca", "<speak>Ala ma kota. </speak>", 35},
        {"Ala ma kota. a < b", "Ala ma kota. a ", 15},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const std::string text = c.document;
        const capture before = ssml(c.before, {0, 0, 100});
        ASSERT_EQ(ORVENA_OK, before.status);
        ASSERT_GT(before.audio.size(), 1000u);
        EXPECT_EQ(ORVENA_ERROR_SSML, ssml(text).status);
        EXPECT_TRUE(ssml(text).audio.empty());
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(cut);
            std::size_t offset = 0;
            const capture parts = ssml_in_parts(text, {cut}, 0, &offset);
            ASSERT_EQ(ORVENA_ERROR_SSML, parts.status);
            ASSERT_EQ(c.offset, offset);
            ASSERT_EQ(before.audio, parts.audio);
        }
    }
}

// Lenient reading drops the broken markup and speaks the text, whole or
// in parts cut anywhere.
TEST(SsmlStream, LenientReadingSpeaksTheTextOfBrokenMarkup)
{
    const struct {
        const char *document;
        const char *same_as;  // a sound document that says the same
    } cases[] = {
        {"<speak>Ala & kot.</speak>", "<speak>Ala  kot.</speak>"},
        {"<speak>Ala &foo; kot.</speak>", "<speak>Ala  kot.</speak>"},
        {"<speak>Ala &amp kot.</speak>", "<speak>Ala  kot.</speak>"},
        {"<speak>a < b.</speak>", "<speak>a  b.</speak>"},
        {"<speak>Ala <p>ma</s> kota.</speak>", "<speak>Ala <p>ma kota.</p></speak>"},
        {"<speak><p>Ala <s>ma</p> kota.</speak>", "<speak><p>Ala <s>ma</s></p> kota.</speak>"},
        {"<speak><prosody rate=\"bardzo\">Kot.</prosody></speak>", "<speak>Kot.</speak>"},
        {"<speak>Kot<break time=\"5x\"/> ma.</speak>", "<speak>Kot ma.</speak>"},
        {"<speak>Kot <b c>ma</b> psa.</speak>", "<speak>Kot ma psa.</speak>"},
        {"<speak>Kot <b c=\"1\" c=\"2\">ma</b> psa.</speak>", "<speak>Kot ma psa.</speak>"},
        {"<speak>Kot <sub>ma</sub> psa.</speak>", "<speak>Kot ma psa.</speak>"},
        {"<speak>Kot <mark/>ma psa.</speak>", "<speak>Kot ma psa.</speak>"},
        {"<speak>Ala ma kota", "<speak>Ala ma kota</speak>"},
        {"<speak><prosody rate=\"slow\">Ala ma", "<speak><prosody rate=\"slow\">Ala ma</prosody></speak>"},
        {"<speak>Ala</speak> ma kota.", "<speak>Ala ma kota.</speak>"},
        {"<speak>Ala <speak>ma</speak> kota.</speak>", "<speak>Ala ma kota.</speak>"},
        {"Ala <!DOCTYPE x> ma.", "Ala  ma."},
        {"<speak>Ala\x01 ma.</speak>", "<speak>Ala ma.</speak>"},
        {"<speak>Ala &#1; ma.</speak>", "<speak>Ala  ma.</speak>"},
        {"<speak>Ala <![CDATA[ma kota", "<speak>Ala ma kota</speak>"},
        {"<speak>Ala <!-- ma kota", "<speak>Ala </speak>"},
        {"<speak>Ala <b", "<speak>Ala </speak>"},
        {"Ala ma <kota", "Ala ma "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.document);
        const std::string text = c.document;
        const capture same = ssml(c.same_as);
        ASSERT_EQ(ORVENA_OK, same.status);
        ASSERT_FALSE(same.audio.empty());
        const capture whole = ssml(text, {0, 0, 100}, ORVENA_SSML_LENIENT);
        ASSERT_EQ(ORVENA_OK, whole.status);
        EXPECT_EQ(same.audio, whole.audio);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            SCOPED_TRACE(cut);
            const capture parts = ssml_in_parts(text, {cut}, ORVENA_SSML_LENIENT);
            ASSERT_EQ(ORVENA_OK, parts.status);
            ASSERT_EQ(whole.audio, parts.audio);
        }
    }
}

// A tag longer than any may be is refused (strictly) or dropped (leniently)
// without the stream keeping it: memory stays bounded.
TEST(SsmlStream, ATagBeyondTheLongestIsRefusedOrDropped)
{
    const std::string document =
        "<speak>Ala <break" + std::string(200000, ' ') + "time=\"1s\"/>ma kota.</speak>";
    std::vector<std::size_t> cuts;
    for (std::size_t at = 4096; at < document.size(); at += 4096)
        cuts.push_back(at);
    std::size_t offset = 0;
    EXPECT_EQ(ORVENA_ERROR_SSML, ssml_in_parts(document, cuts, 0, &offset).status);
    EXPECT_EQ(11u, offset);
    EXPECT_EQ(ORVENA_ERROR_SSML, ssml(document).status);
    const capture lenient = ssml_in_parts(document, cuts, ORVENA_SSML_LENIENT);
    ASSERT_EQ(ORVENA_OK, lenient.status);
    EXPECT_EQ(ssml("<speak>Ala ma kota.</speak>").audio, lenient.audio);
    EXPECT_EQ(lenient.audio, ssml(document, {0, 0, 100}, ORVENA_SSML_LENIENT).audio);
}
