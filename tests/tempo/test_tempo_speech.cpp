// Speech at a tempo through the whole-text interface, with both shipped
// voices: every sentence at the speed asked and at its pitch, tempo 1 the
// plain speech, and the phrases a user may feed it (one sound, silence
// alone, ten minutes without a full stop) spoken whole.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tempo/period_choice.h"
#include "signals.h"
#include "speech_capture.h"

namespace {

using orvena_test::capture;
using orvena_test::speak_whole;

std::vector<std::string> sentences()
{
    std::ifstream file(ORVENA_SOURCE_DIR "/bench/sentences.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            lines.push_back(line);
    if (lines.size() < 20u)
        ADD_FAILURE() << "bench/sentences.txt is missing";
    return lines;
}

orvena_engine *voice(const char *name)
{
    orvena_engine *e = orvena_engine_create();
    const std::string dir = std::string(ORVENA_SOURCE_DIR) + "/voices/" + name + "/";
    if (e == nullptr || orvena_engine_load_voice(e, dir.c_str()) != ORVENA_OK)
        ADD_FAILURE() << name << ": " << orvena_engine_message(e);
    return e;
}

orvena_engine *voices(int k)
{
    static orvena_engine *const loaded[2] = {voice("default"), voice("ala")};
    return loaded[k];
}

capture at_tempo(orvena_engine *engine, const std::string &text, int tempo, int pitch = 0)
{
    capture c = speak_whole(engine, text, ORVENA_INPUT_UTF8, 0, {0, pitch, 100, tempo});
    EXPECT_EQ(ORVENA_OK, c.status) << tempo << ": " << text;
    return c;
}

// Phrase by phrase: every sentence, both voices, the whole range.
TEST(TempoSpeech, EverySentenceComesOutAtTheTempoAskedAndAtItsPitch)
{
    for (int k = 0; k < 2; ++k) {
        for (const std::string &line : sentences()) {
            const std::vector<int16_t> normal = at_tempo(voices(k), line, 1000).audio;
            const double period = orvena_test::median_period(normal);
            for (const int tempo : {500, 750, 1500, 2000, 3000, 4000, 5000, 6000}) {
                SCOPED_TRACE(std::to_string(k) + " " + std::to_string(tempo) + ": " + line);
                const std::vector<int16_t> fast = at_tempo(voices(k), line, tempo).audio;
                const double reached = static_cast<double>(normal.size()) / static_cast<double>(fast.size());
                EXPECT_NEAR(reached, tempo / 1000.0, 0.05 * tempo / 1000.0);
                // Frames of 60 ms span several sounds beyond twice the speed;
                // the tempo evaluation (bench/) measures those on 12 ms.
                if (tempo <= 2000)
                    EXPECT_NEAR(orvena_test::median_period(fast), period, 0.06 * period);
            }
        }
    }
}

// Tempo 1 is rate 0; rate is ignored under a tempo; the range is clamped.
TEST(TempoSpeech, TempoOneIsThePlainSpeechAndTheRangeIsClamped)
{
    const std::string text = "Ala ma kota, a kot ma Alę. Dzień dobry, jak się masz?";
    for (int k = 0; k < 2; ++k) {
        const capture plain = speak_whole(voices(k), text, ORVENA_INPUT_UTF8, 0, {0, 3, 100, 0});
        EXPECT_EQ(speak_whole(voices(k), text, ORVENA_INPUT_UTF8, 0, {0, 3, 100, 1000}).audio, plain.audio);
        EXPECT_EQ(speak_whole(voices(k), text, ORVENA_INPUT_UTF8, 0, {7, 3, 100, 1000}).audio, plain.audio);
        EXPECT_EQ(at_tempo(voices(k), text, 100000, 3).audio, at_tempo(voices(k), text, 6000, 3).audio);
        EXPECT_EQ(at_tempo(voices(k), text, 1, 3).audio, at_tempo(voices(k), text, 500, 3).audio);
        // And the engine speaks plainly again after a tempo.
        EXPECT_EQ(speak_whole(voices(k), text, ORVENA_INPUT_UTF8, 0, {0, 3, 100, 0}).audio, plain.audio);
    }
}

// One short sound, punctuation alone, ten minutes of words without a full
// stop: every one spoken (or, for punctuation alone, nothing to speak),
// at the tempo, with its events inside the audio.
TEST(TempoSpeech, OneSoundSilenceAloneAndTenMinutesAreSpoken)
{
    for (const int tempo : {500, 3000, 6000}) {
        SCOPED_TRACE(tempo);
        const capture one = at_tempo(voices(1), "a", tempo);
        EXPECT_FALSE(one.audio.empty());
        const capture pause = speak_whole(voices(0), " , . ; ", ORVENA_INPUT_UTF8, 0, {0, 0, 100, tempo});
        EXPECT_TRUE(pause.status == ORVENA_OK || pause.status == ORVENA_NOTHING_TO_SPEAK) << pause.status;
    }
    std::string words;
    const std::vector<std::string> lines = sentences();
    for (std::size_t i = 0; words.size() < 10000u; ++i)
        for (char c : lines[i % lines.size()])
            if (c != '.' && c != ',' && c != '?' && c != '!')
                words += c;
    const std::vector<int16_t> normal = at_tempo(voices(0), words, 1000).audio;
    ASSERT_GT(normal.size(), 14000u * 600u) << "ten minutes at tempo 1";
    for (const int tempo : {500, 6000}) {
        SCOPED_TRACE(tempo);
        const capture c = at_tempo(voices(0), words, tempo);
        const double reached = static_cast<double>(normal.size()) / static_cast<double>(c.audio.size());
        EXPECT_NEAR(reached, tempo / 1000.0, 0.05 * tempo / 1000.0);
        for (const orvena_test::captured_event &e : c.events)
            ASSERT_LE(e.end, c.audio.size());
    }
}

} // namespace
