// How fast speech sounds at each tempo, against libsonic speeding up the
// engine's own tempo-1 audio: per sentence of bench/sentences.txt and per
// voice, the share of clearly voiced audio, the speed reached, the pitch
// kept; and the CPU per second of output at tempo 6 against tempo 1.
//
// A frame of 12 ms every 4 ms is clearly voiced when its normalised
// autocorrelation reaches 0.7 at some lag between 80 and 400 Hz; frames
// quieter than a quarter of the whole signal's RMS are left out. The pitch
// is the median of the voiced frames' best lags.
//
// Usage: orvena_tempo_evaluation [--sentences] VOICE_DIRECTORY...
// Prints Markdown; --sentences also writes each sentence's voiced shares
// to standard error.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "time_scale_speech.h"

namespace {

constexpr int sample_rate = 14000;
constexpr std::size_t frame_length = sample_rate * 12 / 1000;
constexpr std::size_t frame_step = sample_rate * 4 / 1000;
constexpr std::size_t shortest_lag = sample_rate / 400;
constexpr std::size_t longest_lag = sample_rate / 80;
constexpr double voiced_correlation = 0.7;

struct voicing {
    double share = 0;   // voiced frames over frames loud enough
    double period = 0;  // median best lag of the voiced frames, in samples
};

voicing measure_voicing(const std::vector<int16_t> &x)
{
    voicing result;
    if (x.size() < frame_length + longest_lag)
        return result;
    double energy = 0;
    for (int16_t v : x)
        energy += static_cast<double>(v) * v;
    const double rms = std::sqrt(energy / static_cast<double>(x.size()));
    std::size_t loud = 0;
    std::vector<double> lags;
    for (std::size_t at = 0; at + frame_length + longest_lag <= x.size(); at += frame_step) {
        double own = 0;
        for (std::size_t i = 0; i < frame_length; ++i)
            own += static_cast<double>(x[at + i]) * x[at + i];
        if (std::sqrt(own / frame_length) < rms / 4)
            continue;
        ++loud;
        double best = -1;
        std::size_t best_lag = 0;
        for (std::size_t lag = shortest_lag; lag <= longest_lag; ++lag) {
            double cross = 0;
            double later = 0;
            for (std::size_t i = 0; i < frame_length; ++i) {
                const double b = x[at + i + lag];
                cross += static_cast<double>(x[at + i]) * b;
                later += b * b;
            }
            const double r = own > 0 && later > 0 ? cross / std::sqrt(own * later) : 0;
            if (r > best) {
                best = r;
                best_lag = lag;
            }
        }
        if (best >= voiced_correlation)
            lags.push_back(static_cast<double>(best_lag));
    }
    if (loud > 0)
        result.share = static_cast<double>(lags.size()) / static_cast<double>(loud);
    if (!lags.empty()) {
        std::nth_element(lags.begin(), lags.begin() + static_cast<std::ptrdiff_t>(lags.size() / 2), lags.end());
        result.period = lags[lags.size() / 2];
    }
    return result;
}

int keep_audio(void *user, const short *samples, size_t count)
{
    auto *out = static_cast<std::vector<int16_t> *>(user);
    out->insert(out->end(), samples, samples + count);
    return 0;
}

std::vector<int16_t> speak(orvena_engine *engine, const std::string &text, int tempo)
{
    std::vector<int16_t> audio;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.settings.tempo = tempo;
    speech.on_audio = keep_audio;
    speech.user = &audio;
    if (orvena_speak_text(engine, text.data(), text.size(), &speech) != ORVENA_OK)
        throw std::runtime_error("the library did not speak: " + text);
    return audio;
}

double cpu_seconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU per second of output over all sentences at tempo, the least of five runs.
double cpu_per_output_second(orvena_engine *engine, const std::vector<std::string> &lines, int tempo)
{
    double least = 1e9;
    for (int run = 0; run < 5; ++run) {
        std::size_t samples = 0;
        const double start = cpu_seconds();
        for (const std::string &line : lines)
            samples += speak(engine, line, tempo).size();
        const double used = cpu_seconds() - start;
        least = std::min(least, used / (static_cast<double>(samples) / sample_rate));
    }
    return least;
}

std::string voice_name(const std::string &directory)
{
    std::string d = directory;
    while (!d.empty() && d.back() == '/')
        d.pop_back();
    const std::size_t slash = d.rfind('/');
    return slash == std::string::npos ? d : d.substr(slash + 1);
}

// The sentences spoken at tempo 1, and their voicing.
struct normal_speech {
    std::vector<std::vector<int16_t>> audio;
    std::vector<voicing> voicing_of;
};

// The row of the voiced-share table for one tempo, with each sentence's
// shares on standard error when per_sentence.
void print_voiced_row(orvena_engine *engine, const std::string &name, const std::vector<std::string> &lines,
                      const normal_speech &normal, int tempo, bool per_sentence)
{
    double ours = 0;
    double theirs = 0;
    double ratio_sum = 0;
    double worst_ratio = 1e9;
    double worst_pitch = 0;
    double worst_sonic_pitch = 0;
    for (std::size_t s = 0; s < lines.size(); ++s) {
        const voicing o = measure_voicing(speak(engine, lines[s], tempo));
        const voicing c =
            measure_voicing(orvena_bench::scale_with_sonic(normal.audio[s], static_cast<uint32_t>(tempo), 1400));
        ours += o.share / static_cast<double>(lines.size());
        theirs += c.share / static_cast<double>(lines.size());
        const double ratio = c.share > 0 ? o.share / c.share : 0;
        ratio_sum += ratio / static_cast<double>(lines.size());
        worst_ratio = std::min(worst_ratio, ratio);
        if (per_sentence)
            std::fprintf(stderr, "%s tempo %d, sentence %zu: voiced %.3f, sonic %.3f, tempo 1 %.3f: %s\n",
                         name.c_str(), tempo / 1000, s + 1, o.share, c.share, normal.voicing_of[s].share,
                         lines[s].c_str());
        const double p = normal.voicing_of[s].period;
        if (p > 0 && o.period > 0)
            worst_pitch = std::max(worst_pitch, std::fabs(o.period / p - 1));
        if (p > 0 && c.period > 0)
            worst_sonic_pitch = std::max(worst_sonic_pitch, std::fabs(c.period / p - 1));
    }
    std::printf("| %s | %d | %.3f | %.3f | %.3f | %.3f | %.1f %% | %.1f %% |\n", name.c_str(), tempo / 1000, ours,
                theirs, ratio_sum, worst_ratio, 100 * worst_pitch, 100 * worst_sonic_pitch);
}

// The row of the speed table for one tempo: the least and the most speed
// reached over the tempo asked.
std::string speed_row(orvena_engine *engine, const std::string &name, const std::vector<std::string> &lines,
                      const normal_speech &normal, int tempo)
{
    double least = 1e9;
    double most = 0;
    for (std::size_t s = 0; s < lines.size(); ++s) {
        const std::size_t n = speak(engine, lines[s], tempo).size();
        const double reached = n > 0 ? static_cast<double>(normal.audio[s].size()) / static_cast<double>(n) : 0;
        const double relative = reached / (tempo / 1000.0);
        least = std::min(least, relative);
        most = std::max(most, relative);
    }
    char row[200];
    std::snprintf(row, sizeof row, "| %s | %g | %.3f | %.3f |\n", name.c_str(), tempo / 1000.0, least, most);
    return row;
}

// The row of the CPU table: tempo 6 against tempo 1.
std::string cpu_row(orvena_engine *engine, const std::string &name, const std::vector<std::string> &lines)
{
    const double one = cpu_per_output_second(engine, lines, 1000);
    const double six = cpu_per_output_second(engine, lines, 6000);
    char row[200];
    std::snprintf(row, sizeof row, "| %s | %.4f ms | %.4f ms | %.1f× |\n", name.c_str(), 1000 * one, 1000 * six,
                  six / one);
    return row;
}

struct evaluation_rows {
    std::vector<std::string> speed;
    std::vector<std::string> cpu;
};

// One voice: its voiced-share rows printed, its speed and CPU rows kept
// for the tables after. False when the voice does not load.
bool evaluate_voice(const char *directory, const std::vector<std::string> &lines, bool per_sentence,
                    evaluation_rows &rows)
{
    const int voiced_tempos[] = {2000, 3000, 4000};
    const int speed_tempos[] = {500, 750, 1500, 2000, 3000, 4000, 5000, 6000};
    orvena_engine *engine = orvena_engine_create();
    if (orvena_engine_load_voice(engine, directory) != ORVENA_OK) {
        std::fprintf(stderr, "%s: %s\n", directory, orvena_engine_message(engine));
        return false;
    }
    const std::string name = voice_name(directory);
    normal_speech normal;
    for (const std::string &line : lines) {
        normal.audio.push_back(speak(engine, line, 1000));
        normal.voicing_of.push_back(measure_voicing(normal.audio.back()));
    }
    double share1 = 0;
    for (const voicing &n : normal.voicing_of)
        share1 += n.share / static_cast<double>(lines.size());
    std::printf("| %s | 1 | %.3f | | | | | |\n", name.c_str(), share1);
    for (int tempo : voiced_tempos)
        print_voiced_row(engine, name, lines, normal, tempo, per_sentence);
    for (int tempo : speed_tempos)
        rows.speed.push_back(speed_row(engine, name, lines, normal, tempo));
    rows.cpu.push_back(cpu_row(engine, name, lines));
    orvena_engine_destroy(engine);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    const bool per_sentence = argc > 1 && std::string(argv[1]) == "--sentences";
    const int first_voice = per_sentence ? 2 : 1;
    if (argc <= first_voice) {
        std::fprintf(stderr, "usage: orvena_tempo_evaluation [--sentences] VOICE_DIRECTORY...\n");
        return 2;
    }
    const std::vector<std::string> &lines = orvena_bench::bench_sentences();
    std::printf("| Voice | Tempo | voiced share: orvena | sonic | orvena / sonic: mean | worst sentence | "
                "pitch kept: worst | sonic's pitch: worst |\n|---|---|---|---|---|---|---|---|\n");
    evaluation_rows rows;
    for (int v = first_voice; v < argc; ++v)
        if (!evaluate_voice(argv[v], lines, per_sentence, rows))
            return 1;
    std::printf("\nSpeed reached over the tempo asked, per sentence (tempo-1 length over the length):\n\n"
                "| Voice | Tempo | least | most |\n|---|---|---|---|\n");
    for (const std::string &r : rows.speed)
        std::fputs(r.c_str(), stdout);
    std::printf("\nCPU per second of output:\n\n| Voice | tempo 1 | tempo 6 | ratio |\n|---|---|---|---|\n");
    for (const std::string &r : rows.cpu)
        std::fputs(r.c_str(), stdout);
    return 0;
}
