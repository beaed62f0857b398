// Cost of speech: whole requests over a fixed set of sentences, synthesis
// alone, and espeak-ng on the same sentences in the same process. Each
// reports "speech_s": seconds of produced speech per CPU second.
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <espeak-ng/speak_lib.h>
#include <iconv.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "bench_voice.h"
#include "core/engine_context.h"
#include "synthesis/unit_sequencer.h"

namespace {

struct sentence {
    std::string utf8;
    std::string cp1250;
};

std::string to_cp1250(const std::string &utf8)
{
    iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    std::string out(utf8.size() + 1, '\0');
    char *in = const_cast<char *>(utf8.data());
    size_t in_left = utf8.size();
    char *dst = out.data();
    size_t out_left = out.size();
    if (iconv(cd, &in, &in_left, &dst, &out_left) == static_cast<size_t>(-1))
        throw std::runtime_error("sentence not representable in Windows-1250");
    iconv_close(cd);
    out.resize(out.size() - out_left);
    return out;
}

const std::vector<sentence> &sentences()
{
    static const std::vector<sentence> all = [] {
        std::ifstream file(ORVENA_SOURCE_DIR "/bench/sentences.txt");
        std::vector<sentence> list;
        for (std::string line; std::getline(file, line);)
            if (!line.empty())
                list.push_back({line, to_cp1250(line)});
        if (list.empty())
            throw std::runtime_error("no sentences");
        return list;
    }();
    return all;
}

void use_voice() { orvena_bench::use_bench_voice(); }

// Speaks a whole sentence phrase by phrase; returns the samples produced.
long speak_whole(const std::string &text)
{
    long samples = 0;
    size_t offset = 0;
    while (offset < text.size()) {
        if (speak(text.c_str() + offset, 0, 0, 100) == 0)
            samples += static_cast<long>(wielkosc_sygn) - 22;
        const int consumed = orvena_input_consumed();
        if (consumed <= 0)
            break;
        offset += static_cast<size_t>(consumed);
    }
    return samples;
}

void report_speech(benchmark::State &state, double seconds_per_iteration)
{
    state.counters["speech_s"] =
        benchmark::Counter(seconds_per_iteration, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_orvena_speak(benchmark::State &state)
{
    use_voice();
    long samples = 0;
    for (const sentence &s : sentences())
        samples += speak_whole(s.cp1250);
    if (samples == 0) {
        state.SkipWithError("no voice");
        return;
    }
    for (auto _ : state)
        for (const sentence &s : sentences())
            benchmark::DoNotOptimize(speak_whole(s.cp1250));
    report_speech(state, static_cast<double>(samples) / ORVENA_SAMPLE_RATE);
}
BENCHMARK(BM_orvena_speak)->Unit(benchmark::kMillisecond);

// Synthesis alone: the phoneme strings and tracks of the first phrase of
// every sentence, walked again and again.
void BM_orvena_synthesis(benchmark::State &state)
{
    orvena::engine_context &engine = orvena::default_context;
    use_voice();
    struct prepared {
        orvena::byte phonemes[orvena::phoneme_capacity + 1];
        int16_t amplitude[orvena::phoneme_capacity + 1], pitch[orvena::phoneme_capacity],
            rate[orvena::phoneme_capacity];
        int32_t count;
    };
    std::vector<prepared> phrases;
    for (const sentence &s : sentences()) {
        if (speak(s.cp1250.c_str(), 0, 0, 100) != 0)
            continue;
        prepared p;
        std::memcpy(p.phonemes, engine.phoneme_string, sizeof p.phonemes);
        std::memcpy(p.amplitude, engine.amplitude_track, sizeof p.amplitude);
        std::memcpy(p.pitch, engine.pitch_track, sizeof p.pitch);
        std::memcpy(p.rate, engine.rate_track, sizeof p.rate);
        p.count = orvena_phoneme_count();
        phrases.push_back(p);
    }
    if (phrases.empty()) {
        state.SkipWithError("no voice");
        return;
    }
    long samples = 0;
    for (auto _ : state) {
        samples = 0;
        for (const prepared &p : phrases) {
            std::memcpy(engine.amplitude_track, p.amplitude, sizeof p.amplitude);
            std::memcpy(engine.pitch_track, p.pitch, sizeof p.pitch);
            std::memcpy(engine.rate_track, p.rate, sizeof p.rate);
            engine.output_position = orvena::header_elements;
            samples += orvena::sequence_units(engine, p.phonemes, p.count) - orvena::header_elements;
        }
    }
    state.counters["samples"] =
        benchmark::Counter(static_cast<double>(samples), benchmark::Counter::kIsIterationInvariantRate);
    report_speech(state, static_cast<double>(samples) / ORVENA_SAMPLE_RATE);
}
BENCHMARK(BM_orvena_synthesis)->Unit(benchmark::kMillisecond);

long espeak_samples = 0;

int count_samples(short *, int count, espeak_EVENT *)
{
    espeak_samples += count;
    return 0;
}

void BM_espeak_ng(benchmark::State &state)
{
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (r > 0) {
            espeak_SetSynthCallback(count_samples);
            espeak_SetVoiceByName("pl");
        }
        return r;
    }();
    if (rate <= 0) {
        state.SkipWithError("espeak-ng could not start");
        return;
    }
    long samples = 0;
    for (auto _ : state) {
        espeak_samples = 0;
        for (const sentence &s : sentences())
            espeak_Synth(s.utf8.c_str(), s.utf8.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
        samples = espeak_samples;
    }
    report_speech(state, static_cast<double>(samples) / rate);
}
BENCHMARK(BM_espeak_ng)->Unit(benchmark::kMillisecond);

} // namespace

