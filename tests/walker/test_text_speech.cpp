// The whole-text interface as a host sees it: the shared library and
// <orvena/orvena_text.h> only.
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_text.h>

#include "speech_capture.h"

using namespace orvena_test;

namespace {

// Whether speak() phrase by phrase reads the text as the walk does: no
// hyphen, no letters spelled otherwise, nothing outside the Polish letters
// and ASCII, numbers of at most 15 digits, letter runs short enough for one
// request.
bool read_alike(const std::string &cp1250)
{
    std::size_t digits = 0;
    std::size_t run = 0;
    std::size_t words = 0;
    bool in_word = false;
    static const std::string letters = "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ"
                                       "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    for (const char c : cp1250) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == '-' || std::strchr("vxqVXQ", c) != nullptr || b == 0x1A || b == 0)
            return false;
        if (b >= 0x80 && letters.find(c) == std::string::npos)
            return false;
        digits = (b >= '0' && b <= '9') ? digits + 1 : 0;
        if (digits > 15)
            return false;
        const bool letter = letters.find(c) != std::string::npos;
        if (letter || b == ' ') {
            ++run;
            if (letter && !in_word)
                ++words;
            in_word = letter;
        } else {
            run = 0;
            words = 0;
            in_word = false;
        }
        if (run > 198 || words > 90)
            return false;
    }
    return true;
}

std::string utf16_of(const std::u16string &text)
{
    return std::string(reinterpret_cast<const char *>(text.data()), text.size() * 2);
}

} // namespace

// The walk cuts real text into the phrases speak() finds in it, and
// without the melody speaks each with speak()'s own bytes.
TEST(TextSpeech, FortunesSoundAsPhraseByPhraseSpeak)
{
    const std::vector<std::string> texts = fortunes();
    ASSERT_GT(texts.size(), 1000u) << "fortunes-pl is missing (" << fortunes_directory << ")";
    std::size_t compared = 0;
    for (const std::string &text : texts) {
        std::string cp1250;
        if (!utf8_to_cp1250(text, cp1250) || !read_alike(cp1250))
            continue;
        ++compared;
        const capture whole =
            speak_whole(shipped_engine(), text, ORVENA_INPUT_UTF8, ORVENA_LITERAL | ORVENA_FLAT_MELODY);
        const std::vector<int16_t> reference = speak_phrase_by_phrase(cp1250);
        ASSERT_EQ(whole.audio, reference) << text;
        // Words in order, each inside the audio and the text.
        uint64_t last = 0;
        for (const captured_event &w : whole.of_type(ORVENA_EVENT_WORD)) {
            ASSERT_GE(w.first, last) << text;
            ASSERT_LE(w.first, w.end);
            ASSERT_LE(w.end, whole.audio.size());
            ASSERT_LE(w.offset + w.length, text.size());
            last = w.first;
        }
        ASSERT_EQ(whole.events.back().type, ORVENA_EVENT_END);
    }
    EXPECT_GT(compared, 2000u);
}

// Text that the walk reads differently from speak(), each beside a text
// that speak() would read the same way.
TEST(TextSpeech, ReadsHyphensForeignLettersAndLongNumbersAsMeant)
{
    struct {
        const char *text;
        const char *read_as;
    } cases[] = {
        {"biało-czerwona flaga", "biało czerwona flaga"},
        {"Ala ma kota - i psa.", "Ala ma kota , i psa."},
        {"tel. 22-333-44", "tel. 22,333,44"},
        {"-5 stopni", "-5 stopni"},
        {"Oglądam video w taxi.", "Oglądam wideo w taksi."},
        {"Wyślij faxem.", "Wyślij faksem."},
        {"Quebec", "Kuebec"},
        {"Müller pije café.", "Miller pije cafe."},
        {"z\xC4\x85 i \xC5\xBC", "z\xC4\x85 i \xC5\xBC"},
        {"za\xCC\xA8 zo\xCC\x81\x6C\x74\x79", "zą zólty"},  // decomposed: a + ogonek, o + acute
        {"999999999999999", "dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć "
                            "dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć"},
        // Its words with the sign's do not fit one phrase: read digit by digit.
        {"-999999999999999", "minus dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć "
                             "dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć dziewięć"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const capture spoken = speak_whole(shipped_engine(), c.text, ORVENA_INPUT_UTF8, ORVENA_LITERAL);
        const capture expected = speak_whole(shipped_engine(), c.read_as, ORVENA_INPUT_UTF8, ORVENA_LITERAL);
        ASSERT_EQ(ORVENA_OK, spoken.status);
        EXPECT_EQ(spoken.audio, expected.audio);
    }
}

TEST(TextSpeech, ALongNumberIsReadDigitByDigitWithEachDigitAWord)
{
    const std::string digits = "1234567890123456789012345";
    const capture spoken = speak_whole(shipped_engine(), "Numer " + digits + ".");
    ASSERT_EQ(ORVENA_OK, spoken.status);
    const std::vector<captured_event> words = spoken.of_type(ORVENA_EVENT_WORD);
    ASSERT_EQ(words.size(), 1 + digits.size());
    for (std::size_t i = 0; i < digits.size(); ++i) {
        EXPECT_EQ(words[1 + i].offset, 6 + i);
        EXPECT_EQ(words[1 + i].length, 1u);
    }
}

// A letter run too long for one request is cut at a word; only the last
// piece ends with the phrase's own punctuation (and its fall).
TEST(TextSpeech, ASplitPhraseKeepsItsContourOnTheLastPiece)
{
    std::string run;
    while (run.size() < 299)
        run += "kota ";
    run.resize(299);
    const capture spoken = speak_whole(shipped_engine(), run + ".", ORVENA_INPUT_UTF8, ORVENA_FLAT_MELODY);
    ASSERT_EQ(ORVENA_OK, spoken.status);
    // The last blank within 198 bytes is at 194.
    std::vector<int16_t> expected = speak_phrase_by_phrase(run.substr(0, 194) + "\x1A");
    const std::vector<int16_t> last = speak_phrase_by_phrase(run.substr(194) + ".");
    expected.insert(expected.end(), last.begin(), last.end());
    EXPECT_EQ(spoken.audio, expected);
}

TEST(TextSpeech, EveryInputGivesTheSameSpeechWithOffsetsInItsOwnUnits)
{
    const std::string utf8 = "Źdźbło ma kota.";
    std::string cp1250;
    ASSERT_TRUE(utf8_to_cp1250(utf8, cp1250));
    const capture a = speak_whole(shipped_engine(), utf8);
    const capture b = speak_whole(shipped_engine(), utf16_of(u"Źdźbło ma kota."), ORVENA_INPUT_UTF16);
    const capture c = speak_whole(shipped_engine(), cp1250, ORVENA_INPUT_CP1250);
    ASSERT_EQ(ORVENA_OK, a.status);
    EXPECT_EQ(a.audio, b.audio);
    EXPECT_EQ(a.audio, c.audio);
    const std::vector<captured_event> wa = a.of_type(ORVENA_EVENT_WORD), wb = b.of_type(ORVENA_EVENT_WORD),
                                      wc = c.of_type(ORVENA_EVENT_WORD);
    ASSERT_EQ(wa.size(), 3u);
    ASSERT_EQ(wb.size(), 3u);
    ASSERT_EQ(wc.size(), 3u);
    EXPECT_EQ(wa[1].offset, 10u);  // Ź, ź and ł take two bytes each
    EXPECT_EQ(wb[1].offset, 7u);
    EXPECT_EQ(wc[1].offset, 7u);
    EXPECT_EQ(wa[2].length, 4u);
    EXPECT_EQ(wa[1].first, wb[1].first);
}

TEST(TextSpeech, BadInputIsRefusedBeforeAnythingIsSpoken)
{
    struct {
        std::string text;
        int input;
        unsigned flags;
        int status;
        std::size_t offset;
    } cases[] = {
        {"Ala ma \xC3 kota.", ORVENA_INPUT_UTF8, 0, ORVENA_ERROR_ENCODING, 7},
        {"Ala \xED\xA0\x80", ORVENA_INPUT_UTF8, 0, ORVENA_ERROR_ENCODING, 4},  // a surrogate
        {utf16_of(u"Ala ") + std::string("\x00\xD8", 2) + utf16_of(u"x"), ORVENA_INPUT_UTF16, 0,
         ORVENA_ERROR_ENCODING, 4},
        {"<speak>Ala <s>ma</speak>", ORVENA_INPUT_UTF8, ORVENA_SSML, ORVENA_ERROR_SSML, 16},
        {"<speak>Ala &nbsp; ma</speak>", ORVENA_INPUT_UTF8, ORVENA_SSML, ORVENA_ERROR_SSML, 11},
        {"<speak>Ala <break time=\"abc\"/></speak>", ORVENA_INPUT_UTF8, ORVENA_SSML, ORVENA_ERROR_SSML, 24},
        {". , ; ?", ORVENA_INPUT_UTF8, 0, ORVENA_NOTHING_TO_SPEAK, 0},
        {"", ORVENA_INPUT_UTF8, 0, ORVENA_NOTHING_TO_SPEAK, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const capture spoken = speak_whole(shipped_engine(), c.text, c.input, c.flags);
        EXPECT_EQ(c.status, spoken.status) << orvena_engine_message(shipped_engine());
        EXPECT_TRUE(spoken.audio.empty());
        if (c.status < 0) {
            EXPECT_TRUE(spoken.events.empty());
            EXPECT_EQ(c.offset, orvena_engine_error_offset(shipped_engine()));
            EXPECT_NE(std::string(orvena_engine_message(shipped_engine())), "");
        }
    }
}

TEST(TextSpeech, ACallbackThatStopsEndsTheWalkThere)
{
    for (long stop_after : {1L, 2L, 5L, 9L}) {
        capture c;
        c.stop_after = stop_after;
        capture_speech h(c);
        const std::string text = "Ala ma kota. Kot ma psa. Pies ma kość.";
        EXPECT_EQ(ORVENA_STOPPED, orvena_speak_text(shipped_engine(), text.data(), text.size(), &h.speech));
        EXPECT_EQ(c.calls, stop_after);
    }
}

TEST(TextSpeech, AnEngineWithoutAVoiceOrAlreadySpeakingRefuses)
{
    orvena_engine *engine = orvena_engine_create();
    ASSERT_NE(engine, nullptr);
    capture c = speak_whole(engine, "Ala ma kota.");
    EXPECT_EQ(ORVENA_ERROR_NO_VOICE, c.status);
    EXPECT_EQ(ORVENA_ERROR_VOICE, orvena_engine_load_voice(engine, "/nonexistent/voice"));
    EXPECT_NE(std::string(orvena_engine_message(engine)).find("/nonexistent/voice/daneshort.bin"), std::string::npos);
    EXPECT_EQ(ORVENA_ERROR_NO_VOICE, speak_whole(engine, "Ala ma kota.").status);
    orvena_engine_destroy(engine);

    // A callback may not start another walk on the same engine.
    struct nested {
        orvena_speech speech;
        int inner;
    } n{ORVENA_SPEECH_DEFAULTS, 0};
    n.speech.user = &n;
    n.speech.on_audio = [](void *user, const short *, size_t) {
        auto *self = static_cast<nested *>(user);
        self->inner = orvena_speak_text(shipped_engine(), "Ala", 3, &self->speech);
        return 0;
    };
    EXPECT_EQ(ORVENA_OK, orvena_speak_text(shipped_engine(), "Ala ma kota.", 12, &n.speech));
    EXPECT_EQ(ORVENA_ERROR_BUSY, n.inner);
}

// A text is read the same whatever the engine read before: what an earlier
// text left in the normaliser's rings is never taken for what comes after
// the tokens read so far (after a run of NULs, "z" in front of a sentence
// element was read as the letter's name, as if a sign followed it).
TEST(TextSpeech, ATextIsReadAsOnAFreshEngineWhateverCameBefore)
{
    const std::string document = "<speak>Ala z <s>trzecie</s></speak>";
    orvena_engine *used = orvena_engine_create();
    orvena_engine *fresh = orvena_engine_create();
    ASSERT_NE(used, nullptr);
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice(used, shipped_voice_dir().c_str()));
    ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice(fresh, shipped_voice_dir().c_str()));
    for (const std::string before : {std::string("a") + std::string(100, '\0'), std::string("p = 1, z < 2")}) {
        SCOPED_TRACE(before.size());
        ASSERT_EQ(ORVENA_OK, speak_whole(used, before).status);
        const capture after = speak_whole(used, document, ORVENA_INPUT_UTF8, ORVENA_SSML);
        const capture alone = speak_whole(fresh, document, ORVENA_INPUT_UTF8, ORVENA_SSML);
        ASSERT_EQ(ORVENA_OK, after.status);
        EXPECT_EQ(after.audio, alone.audio);
        EXPECT_EQ(after.events, alone.events);
    }
    orvena_engine_destroy(used);
    orvena_engine_destroy(fresh);
}

TEST(TextSpeech, AVoiceFromMemorySpeaksAsTheSameVoiceFromItsFiles)
{
    static const char *const names[5] = {"daneshort.bin", "adrlong.bin", "intershort.bin", "dlugkaj.bin",
                                         "lenkaj.bin"};
    std::vector<std::string> files;
    const void *data[5];
    size_t sizes[5];
    for (int i = 0; i < 5; ++i) {
        std::ifstream file(shipped_voice_dir() + names[i], std::ios::binary);
        files.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    for (int i = 0; i < 5; ++i) {
        data[i] = files[static_cast<std::size_t>(i)].data();
        sizes[i] = files[static_cast<std::size_t>(i)].size();
    }
    std::vector<unsigned char> memory(orvena_engine_size() + 64);
    void *aligned = memory.data() + (64 - reinterpret_cast<uintptr_t>(memory.data()) % 64);
    orvena_engine *engine = orvena_engine_init(aligned, orvena_engine_size());
    ASSERT_NE(engine, nullptr);
    ASSERT_EQ(ORVENA_OK, orvena_engine_load_voice_from_memory(engine, data, sizes));
    const std::string text = "Dzień dobry, jak się masz? Świetnie.";
    EXPECT_EQ(speak_whole(engine, text).audio, speak_whole(shipped_engine(), text).audio);

    sizes[3] -= 1;
    EXPECT_EQ(ORVENA_ERROR_VOICE, orvena_engine_load_voice_from_memory(engine, data, sizes));
    EXPECT_EQ(ORVENA_ERROR_NO_VOICE, speak_whole(engine, text).status);
    EXPECT_EQ(nullptr, orvena_engine_init(aligned, orvena_engine_size() - 1));
}

// A text given in parts, cut anywhere (inside characters too), gives the
// same speech and events as the text at once.
TEST(TextSpeech, AStreamCutAnywhereSpeaksAsTheWholeText)
{
    std::string text;
    for (const std::string &f : fortunes()) {
        text += f;
        if (text.size() > 20000)
            break;
    }
    ASSERT_GT(text.size(), 20000u);
    // And text full of what the normaliser writes out.
    const std::string sentences = std::string(ORVENA_SOURCE_DIR) + "/tests/data/normaliser_sentences.tsv";
    std::ifstream file(sentences);
    ASSERT_TRUE(file) << "cannot read " << sentences;
    for (std::string line; std::getline(file, line);) {
        const std::size_t a = line.find('\t'), b = line.find('\t', a + 1);
        if (line[0] != '#' && b != std::string::npos)
            text += line.substr(a + 1, b - a - 1) + (text.size() % 3 == 0 ? "\n" : " ");
    }
    const capture whole = speak_whole(shipped_engine(), text);
    ASSERT_EQ(ORVENA_OK, whole.status);
    std::mt19937 random(3);
    for (int round = 0; round < 4; ++round) {
        capture c;
        capture_speech h(c);
        ASSERT_EQ(ORVENA_OK, orvena_stream_begin(shipped_engine(), &h.speech));
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t part = std::min<std::size_t>(text.size() - at, 1 + random() % (round == 0 ? 3 : 900));
            ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), text.data() + at, part));
            at += part;
        }
        ASSERT_EQ(ORVENA_OK, orvena_stream_end(shipped_engine()));
        EXPECT_EQ(c.audio, whole.audio);
        ASSERT_EQ(c.events.size(), whole.events.size());
        for (std::size_t e = 0; e < c.events.size(); ++e)
            ASSERT_EQ(c.events[e], whole.events[e]) << "event " << e << ": " << c.events[e].type << " "
                                                    << c.events[e].offset << "+" << c.events[e].length << " "
                                                    << c.events[e].name << " / " << whole.events[e].offset << "+"
                                                    << whole.events[e].length << " " << whole.events[e].name;
    }
}

TEST(TextSpeech, SettingsChangedByACallbackApplyFromTheNextPhrase)
{
    capture c;
    capture_speech h(c, ORVENA_INPUT_UTF8, ORVENA_FLAT_MELODY);
    h.speech.on_audio = [](void *user, const short *samples, size_t count) {
        auto *self = static_cast<capture_speech *>(user);
        self->target->audio.insert(self->target->audio.end(), samples, samples + count);
        self->speech.settings.rate = 8;
        self->speech.settings.pitch = -4;
        return 0;
    };
    ASSERT_EQ(ORVENA_OK, orvena_speak_text(shipped_engine(), "Ala ma kota. Kot ma psa.", 24, &h.speech));
    std::vector<int16_t> expected = speak_phrase_by_phrase("Ala ma kota.");
    const std::vector<int16_t> second = speak_phrase_by_phrase(" Kot ma psa.", 8, -4, 100);
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(c.audio, expected);
}

// Two engines used by two threads at once give the bytes each gives alone.
TEST(TextSpeech, TwoEnginesInTwoThreadsAreIndependent)
{
    std::vector<std::string> texts = fortunes();
    texts.resize(120);
    std::vector<std::vector<int16_t>> alone;
    for (const std::string &t : texts)
        alone.push_back(speak_whole(shipped_engine(), t, ORVENA_INPUT_UTF8, 0, {2, -3, 90}).audio);

    const auto run = [&](std::size_t first, std::vector<std::vector<int16_t>> &out) {
        orvena_engine *engine = orvena_engine_create();
        if (orvena_engine_load_voice(engine, shipped_voice_dir().c_str()) != ORVENA_OK)
            return;
        for (std::size_t i = first; i < texts.size(); i += 2)
            out.push_back(speak_whole(engine, texts[i], ORVENA_INPUT_UTF8, 0, {2, -3, 90}).audio);
        orvena_engine_destroy(engine);
    };
    std::vector<std::vector<int16_t>> even, odd;
    std::thread a(run, 0, std::ref(even));
    std::thread b(run, 1, std::ref(odd));
    a.join();
    b.join();
    ASSERT_EQ(even.size() + odd.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ((i % 2 == 0 ? even[i / 2] : odd[i / 2]), alone[i]) << texts[i];
}

// A tempo speaks at rate 0 and leaves out or repeats periods to the
// speed asked; the word events follow the shortened speech.
TEST(TextSpeech, ATempoBeyondTheRateShortensTheSpeechAndItsEvents)
{
    std::string text;
    for (const std::string &f : fortunes()) {
        text += f;
        if (text.size() > 6000)
            break;
    }
    const capture normal = speak_whole(shipped_engine(), text);
    EXPECT_EQ(speak_whole(shipped_engine(), text, ORVENA_INPUT_UTF8, 0, {0, 0, 100, 1000}).audio, normal.audio);
    for (const int tempo : {2000, 3000, 4500, 6000}) {
        SCOPED_TRACE(tempo);
        const capture fast = speak_whole(shipped_engine(), text, ORVENA_INPUT_UTF8, 0, {0, 0, 100, tempo});
        ASSERT_EQ(ORVENA_OK, fast.status);
        const double speed = static_cast<double>(normal.audio.size()) / static_cast<double>(fast.audio.size());
        EXPECT_NEAR(speed, tempo / 1000.0, 0.05 * tempo / 1000.0);
        const std::vector<captured_event> words = fast.of_type(ORVENA_EVENT_WORD);
        ASSERT_EQ(words.size(), normal.of_type(ORVENA_EVENT_WORD).size());
        uint64_t last = 0;
        for (const captured_event &w : words) {
            ASSERT_GE(w.first, last);
            ASSERT_LE(w.end, fast.audio.size());
            last = w.first;
        }
        EXPECT_EQ(fast.events.back().first, fast.audio.size());
    }
}

// A stream stopped by a callback in the middle of a long part, and a
// letter with more marks than a part keeps back, leave the stream sound.
TEST(TextSpeech, AStreamStoppedInALongPartOrWithLongMarksStaysSound)
{
    std::string text;
    while (text.size() < 200000)
        text += "Ala ma kota, a kot ma Alę. ";
    capture c;
    c.stop_after = 4;
    capture_speech h(c);
    ASSERT_EQ(ORVENA_OK, orvena_stream_begin(shipped_engine(), &h.speech));
    EXPECT_EQ(ORVENA_STOPPED, orvena_stream_write(shipped_engine(), text.data(), text.size()));
    EXPECT_EQ(ORVENA_STOPPED, orvena_stream_write(shipped_engine(), "Ala", 3));
    EXPECT_EQ(ORVENA_STOPPED, orvena_stream_end(shipped_engine()));
    EXPECT_EQ(c.calls, 4);

    // z followed by twenty combining dots above, then text, in parts of 3.
    std::string marks = "Ala ma z";
    for (int i = 0; i < 20; ++i)
        marks += "\xCC\x87";
    marks += " kota.";
    capture whole = speak_whole(shipped_engine(), marks);
    capture parts;
    capture_speech p(parts);
    ASSERT_EQ(ORVENA_OK, orvena_stream_begin(shipped_engine(), &p.speech));
    for (std::size_t at = 0; at < marks.size(); at += 3)
        ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), marks.data() + at, std::min<std::size_t>(3, marks.size() - at)));
    ASSERT_EQ(ORVENA_OK, orvena_stream_end(shipped_engine()));
    EXPECT_EQ(ORVENA_OK, whole.status);
    EXPECT_FALSE(parts.audio.empty());
}

// Marks with nothing in front of them are dropped; a part that opens with
// many of them keeps back only the characters behind them, so that the
// stream's carry never overflows and the stream speaks as the whole text.
TEST(TextSpeech, AStreamPartOpeningWithLoneMarksSpeaksAsTheWholeText)
{
    const std::u16string lone(11, u'\u0303');
    const std::u16string cases[] = {
        lone + u"\u3F00\u3F00\u9F00\u4074y?",  // characters that end a phrase, then a question
        lone + lone + u"Kot?",
        lone + u"Ala ma kota?\U0001F600",      // a surrogate pair at the end
    };
    for (const std::u16string &text : cases) {
        const std::string units = utf16_of(text);
        const capture whole = speak_whole(shipped_engine(), units, ORVENA_INPUT_UTF16);
        ASSERT_EQ(ORVENA_OK, whole.status);
        for (const std::size_t first : {text.size(), text.size() - 1, std::size_t{12}}) {
            SCOPED_TRACE(first);
            capture c;
            capture_speech h(c, ORVENA_INPUT_UTF16);
            ASSERT_EQ(ORVENA_OK, orvena_stream_begin(shipped_engine(), &h.speech));
            ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), units.data(), first));
            ASSERT_EQ(ORVENA_OK, orvena_stream_write(shipped_engine(), units.data() + 2 * first, text.size() - first));
            ASSERT_EQ(ORVENA_OK, orvena_stream_end(shipped_engine()));
            EXPECT_EQ(c.audio, whole.audio);
            EXPECT_EQ(c.events, whole.events);
        }
    }
}
