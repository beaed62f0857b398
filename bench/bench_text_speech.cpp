// The whole-text interface against phrase-by-phrase speak() on the same
// real text (fortunes-pl), normalised and read as written, the normaliser
// alone, and the time to the first audio of a long text.
// Each speech benchmark reports "speech_s": seconds of produced speech per
// CPU second.
#include <algorithm>
#include <ctime>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iconv.h>
#include <stdexcept>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>
#include <orvena/orvena_text.h>

#include "bench_voice.h"
#include "normaliser/text_normaliser.h"
#include "text/input_decoding.h"

namespace {

// About 200 KB of fortunes-pl, in UTF-8 and in Windows-1250 (characters the
// code page lacks left out of both, so that both read the same text).
struct corpus {
    std::string utf8;
    std::string cp1250;
};

std::string convert(const std::string &text, const char *to, const char *from)
{
    iconv_t cd = iconv_open(to, from);
    std::string out(text.size() * 2 + 16, '\0');
    char *in = const_cast<char *>(text.data());
    size_t in_left = text.size();
    char *dst = out.data();
    size_t out_left = out.size();
    while (in_left > 0 && iconv(cd, &in, &in_left, &dst, &out_left) == static_cast<size_t>(-1)) {
        ++in;
        --in_left;
    }
    iconv_close(cd);
    out.resize(out.size() - out_left);
    return out;
}

const corpus &fortunes()
{
    static const corpus text = [] {
        std::vector<std::string> names;
        if (DIR *dir = opendir("/usr/share/games/fortunes/pl")) {
            while (const dirent *e = readdir(dir))
                if (e->d_name[0] != '.' && std::strchr(e->d_name, '.') == nullptr)
                    names.push_back(e->d_name);
            closedir(dir);
        }
        std::sort(names.begin(), names.end());
        std::string all;
        for (const std::string &name : names) {
            std::ifstream file("/usr/share/games/fortunes/pl/" + name, std::ios::binary);
            all.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            if (all.size() > 200000)
                break;
        }
        if (all.empty())
            throw std::runtime_error("fortunes-pl is missing");
        corpus c;
        c.cp1250 = convert(all, "WINDOWS-1250", "UTF-8");
        c.utf8 = convert(c.cp1250, "UTF-8", "WINDOWS-1250");
        return c;
    }();
    return text;
}

int count_samples(void *user, const short *, size_t count)
{
    *static_cast<uint64_t *>(user) += count;
    return 0;
}

void report_speech(benchmark::State &state, uint64_t samples_per_iteration)
{
    state.counters["speech_s"] = benchmark::Counter(static_cast<double>(samples_per_iteration) / 14000.0,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void speak_fortunes(benchmark::State &state, unsigned flags)
{
    const std::string &text = fortunes().utf8;
    uint64_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.flags = flags;
        speech.on_audio = count_samples;
        speech.user = &samples;
        orvena_speak_text(orvena_bench::bench_engine(), text.data(), text.size(), &speech);
    }
    report_speech(state, samples);
}

// The whole-text interface as it reads by default (normalised, with the
// phrase melody); as written with the one-phrase contour, which gives
// speak()'s bytes phrase by phrase; and as written with the melody: the
// differences are what normalising and the melody cost.
void BM_text_speech(benchmark::State &state) { speak_fortunes(state, 0u); }
BENCHMARK(BM_text_speech)->Unit(benchmark::kMillisecond);
void BM_text_speech_literal(benchmark::State &state) { speak_fortunes(state, ORVENA_LITERAL | ORVENA_FLAT_MELODY); }
BENCHMARK(BM_text_speech_literal)->Unit(benchmark::kMillisecond);
void BM_text_speech_literal_melody(benchmark::State &state) { speak_fortunes(state, ORVENA_LITERAL); }
BENCHMARK(BM_text_speech_literal_melody)->Unit(benchmark::kMillisecond);

double thread_cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU per second of speech, phrase melody over the one-phrase contour,
// with the two spoken turn about on each of twenty pieces of the same text
// (read as written); the figure is the median of the pieces' ratios, so a
// machine that speeds up or slows down for a moment moves one piece, not
// the figure.
void BM_melody_cost(benchmark::State &state)
{
    const std::string &text = fortunes().utf8;
    std::vector<std::string> pieces;
    constexpr std::size_t piece_count = 20;
    for (std::size_t start = 0; start < text.size() && pieces.size() < piece_count;) {
        std::size_t end = text.find('\n', std::min(text.size(), start + text.size() / piece_count));
        end = end == std::string::npos ? text.size() : end + 1;
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    const unsigned flags[2] = {ORVENA_LITERAL | ORVENA_FLAT_MELODY, ORVENA_LITERAL};
    std::vector<double> ratios;
    for (auto _ : state) {
        for (const std::string &piece : pieces) {
            double cost[2];
            for (int mode = 0; mode < 2; ++mode) {
                uint64_t samples = 0;
                orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
                speech.flags = flags[mode];
                speech.on_audio = count_samples;
                speech.user = &samples;
                const double start = thread_cpu_seconds();
                orvena_speak_text(orvena_bench::bench_engine(), piece.data(), piece.size(), &speech);
                cost[mode] = (thread_cpu_seconds() - start) / static_cast<double>(samples > 0 ? samples : 1);
            }
            ratios.push_back(cost[1] / cost[0]);
        }
    }
    std::nth_element(ratios.begin(), ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 2), ratios.end());
    state.counters["melody_cost"] = ratios[ratios.size() / 2];
}
BENCHMARK(BM_melody_cost)->Unit(benchmark::kMillisecond);

bool discard(void *, char32_t, std::size_t, std::size_t) { return true; }

// The normaliser alone over the same text, its output dropped.
void BM_normaliser(benchmark::State &state)
{
    const std::string &text = fortunes().utf8;
    static orvena::text_normaliser normaliser;
    for (auto _ : state) {
        orvena::begin_normaliser(normaliser, nullptr, {nullptr, discard});
        orvena::char_source source(text.data(), text.size(), orvena::input_encoding::utf8);
        orvena::decoded_char c;
        while (source.next(c))
            orvena::normalise(normaliser, {c.value, c.offset, c.length});
        orvena::flush_normaliser(normaliser);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_normaliser)->Unit(benchmark::kMillisecond);

// speak() from where the last phrase ended, as a host walking a text does
// (blank-only phrases included: they are short).
void BM_speak_phrase_by_phrase(benchmark::State &state)
{
    const std::string &text = fortunes().cp1250;
    orvena_bench::use_bench_voice();
    uint64_t samples = 0;
    for (auto _ : state) {
        samples = 0;
        std::size_t position = 0;
        while (position < text.size()) {
            const int result = speak(text.c_str() + position, 0, 0, 100);
            const int consumed = orvena_input_consumed();
            if (consumed <= 0)
                break;
            if (result == 0)
                samples += static_cast<uint64_t>(GetWielkoscSygn() - 22);
            position += static_cast<std::size_t>(consumed);
        }
    }
    report_speech(state, samples);
}
BENCHMARK(BM_speak_phrase_by_phrase)->Unit(benchmark::kMillisecond);

int stop_at_first_audio(void *, const short *, size_t) { return 1; }

// From the call to the first audio of a 1 MB text (plain, whole).
void BM_first_audio_of_1MB(benchmark::State &state)
{
    std::string text;
    while (text.size() < (1u << 20))
        text += fortunes().utf8;
    text.resize(1u << 20);
    // Cut at a character boundary.
    while ((static_cast<unsigned char>(text.back()) & 0xC0u) == 0x80u || static_cast<unsigned char>(text.back()) >= 0xC0u)
        text.pop_back();
    for (auto _ : state) {
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.on_audio = stop_at_first_audio;
        orvena_speak_text(orvena_bench::bench_engine(), text.data(), text.size(), &speech);
    }
}
BENCHMARK(BM_first_audio_of_1MB)->Unit(benchmark::kMicrosecond);

// 1 MB of SSML: the fortunes, escaped, a paragraph each, in a <speak> root.
std::string ssml_of_1MB()
{
    std::string document = "<speak>";
    while (document.size() < (1u << 20)) {
        document += "<p>";
        for (const char c : fortunes().utf8)
            document += c == '&' ? std::string("&amp;") : c == '<' ? std::string("&lt;") : std::string(1, c);
        document += "</p>";
    }
    return document + "</speak>";
}

// From the first write to the first audio of 1 MB of SSML given to a
// stream in parts of 64 KiB, as the command gives it.
void BM_first_audio_of_1MB_ssml_stream(benchmark::State &state)
{
    const std::string document = ssml_of_1MB();
    constexpr std::size_t part = 64 * 1024;
    for (auto _ : state) {
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.flags = ORVENA_SSML;
        speech.on_audio = stop_at_first_audio;
        orvena_engine *engine = orvena_bench::bench_engine();
        orvena_stream_begin(engine, &speech);
        for (std::size_t at = 0; at < document.size(); at += part)
            if (orvena_stream_write(engine, document.data() + at, std::min(part, document.size() - at)) != ORVENA_OK)
                break;
        orvena_stream_end(engine);
    }
}
BENCHMARK(BM_first_audio_of_1MB_ssml_stream)->Unit(benchmark::kMicrosecond);

// The same document whole: strictly, checked whole first; leniently, not.
void BM_first_audio_of_1MB_ssml_whole(benchmark::State &state)
{
    const std::string document = ssml_of_1MB();
    for (auto _ : state) {
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.flags = ORVENA_SSML | (state.range(0) != 0 ? ORVENA_SSML_LENIENT : 0u);
        speech.on_audio = stop_at_first_audio;
        orvena_speak_text(orvena_bench::bench_engine(), document.data(), document.size(), &speech);
    }
}
BENCHMARK(BM_first_audio_of_1MB_ssml_whole)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
