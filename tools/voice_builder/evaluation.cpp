#include "evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fftw3.h>

#include "core/engine_context.h"
#include "espeak_source.h"
#include "orvena/orvena.h"
#include "orvena/orvena_ext.h"
#include "orvena/orvena_text.h"
#include "carriers.h"
#include "engine_speech.h"
#include "pitch_following.h"
#include "sound_codes.h"

namespace voice_builder {

namespace {

// The evaluation set: statements and questions over most of the sounds.
// Each is a single phrase (the engine speaks a text's first phrase only).
const char *const phrases[] = {
    "Kot ma psa.",
    "Ala ma kota i dwa duże psy.",
    "Czy pójdziesz jutro do szkoły?",
    "Pod domem szumi wiatr.",
    "W Szczebrzeszynie chrząszcz brzmi w trzcinie.",
    "Dzień dobry państwu.",
    "Zielona żaba siedzi na liściu.",
    "Pociąg odjeżdża z peronu trzeciego.",
    "Gdzie jest najbliższa apteka?",
    "Mała dziewczynka czyta książkę o smokach.",
    "Jesień w górach jest bardzo piękna.",
    "Proszę zamknąć drzwi.",
};

constexpr int frame_length = 350;  // 25 ms
constexpr int frame_hop = 70;      // 5 ms
constexpr int fft_size = 512;
constexpr int cepstral_order = 24;  // coefficients 1..24; 0 (the level) is left out
constexpr double silence_db = 35.0;  // frames this far below the phrase's loudest are pauses

struct spoken {
    signal samples;
    std::string phonemes;  // the engine's codes as espeak-ng input
};

// The engine's rendering and the same codes (with the engine's stressed
// vowels) as espeak-ng phoneme input.
spoken speak_with_engine(const std::string &text)
{
    spoken s;
    s.samples = speak_through_engine(text, 0);
    const unsigned char *codes = orvena_phoneme_string();
    const int count = orvena_phoneme_count();
    std::string previous;
    const int16_t plain = orvena::default_context.volume_level;
    for (int i = 0; i <= count; ++i) {
        const int c = codes[i];
        if (c == '+') {
            if (!s.phonemes.empty() && s.phonemes.back() != ' ')
                s.phonemes += ' ';
            previous.clear();
            continue;
        }
        if (c == '*') {
            if (!s.phonemes.empty() && s.phonemes.back() != '_')
                s.phonemes += '_';
            previous.clear();
            continue;
        }
        if (c > 41)
            continue;
        const std::string &p = espeak_phoneme(c);
        if (p.empty())
            continue;
        static const char *const fusing[][2] = {{"t", "s"}, {"t", "S"}, {"t", "S;"}, {"t", "s;"},
                                                {"d", "z"}, {"d", "Z"},  {"d", "Z;"}};
        for (const auto &f : fusing)
            if (previous == f[0] && p == f[1])
                s.phonemes += ' ';
        if (is_vowel(c) && orvena::default_context.amplitude_track[i] > plain)
            s.phonemes += '\'';
        s.phonemes += p;
        previous = p;
    }
    return s;
}

// Frames [first, last] whose level lies within silence_db of the loudest.
std::pair<std::size_t, std::size_t> speech_span(const signal &x)
{
    const signal e = frame_rms(x, frame_hop, frame_length);
    double top = 1e-9;
    for (double v : e)
        top = std::max(top, v);
    const double floor = top * std::pow(10.0, -silence_db / 20.0);
    std::size_t first = 0, last = e.empty() ? 0 : e.size() - 1;
    while (first < e.size() && e[first] < floor)
        ++first;
    while (last > first && e[last] < floor)
        --last;
    return {first * frame_hop, std::min(x.size(), last * frame_hop + frame_length)};
}

struct cepstra {
    std::vector<std::vector<double>> c;
    std::vector<char> speech;
};

// The cosine expansion of K values read on a warped frequency axis:
// c_m = (1/K) sum_k v_k cos(pi m (k + 1/2) / K), for m = 1 to order.
std::vector<double> cosine_cepstrum(const std::vector<double> &values, int order)
{
    const int points = static_cast<int>(values.size());
    std::vector<double> c(static_cast<std::size_t>(order));
    for (int m = 1; m <= order; ++m) {
        double sum = 0;
        for (int k = 0; k < points; ++k)
            sum += values[static_cast<std::size_t>(k)] * std::cos(M_PI * m * (k + 0.5) / points);
        c[static_cast<std::size_t>(m - 1)] = sum / points;
    }
    return c;
}

// Whether the frame that starts at sample start is within silence_db of
// the loudest frame.
bool is_speech_frame(const signal &level, std::size_t start, double top)
{
    const std::size_t f = start / frame_hop;
    return f < level.size() && level[f] > top * std::pow(10.0, -silence_db / 20.0);
}

// Mel-cepstra of the spectral envelope, frame by frame: the log amplitude
// spectrum is smoothed by keeping only its low quefrencies (below the
// glottal period, so harmonics and pitch drop out), read on a mel-spaced
// frequency axis and expanded in cosines, c_m = (1/K) sum_k L_k cos(m w_k).
cepstra mel_cepstra(const signal &x)
{
    double *in = fftw_alloc_real(fft_size);
    fftw_complex *spectrum = fftw_alloc_complex(fft_size / 2 + 1);
    double *logamp = fftw_alloc_real(fft_size);
    fftw_complex *quef = fftw_alloc_complex(fft_size / 2 + 1);
    fftw_plan forward = fftw_plan_dft_r2c_1d(fft_size, in, spectrum, FFTW_ESTIMATE);
    fftw_plan to_cepstrum = fftw_plan_dft_r2c_1d(fft_size, logamp, quef, FFTW_ESTIMATE);
    fftw_plan to_spectrum = fftw_plan_dft_c2r_1d(fft_size, quef, logamp, FFTW_ESTIMATE);
    cepstra out;
    const signal level = frame_rms(x, frame_hop, frame_length);
    double top = 1e-9;
    for (double v : level)
        top = std::max(top, v);
    // a dynamic range of 60 dB below the phrase's loudest frame: quieter
    // detail (quantisation and filter floors) says nothing about the voice
    const double floor_amplitude = top * std::sqrt(static_cast<double>(frame_length)) * 1e-3;
    constexpr int mel_points = 64;
    constexpr int lifter = 30;  // quefrencies below 2.1 ms; the glottal period is 7.1 ms
    auto mel = [](double f) { return 2595.0 * std::log10(1.0 + f / 700.0); };
    auto hz = [](double m) { return 700.0 * (std::pow(10.0, m / 2595.0) - 1.0); };
    const double top_mel = mel(voice_rate / 2.0);
    for (std::size_t start = 0; start + frame_length <= x.size(); start += frame_hop) {
        for (int i = 0; i < fft_size; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (frame_length - 1));
            in[i] = i < frame_length ? x[start + static_cast<std::size_t>(i)] * w : 0.0;
        }
        fftw_execute(forward);
        for (int k = 0; k <= fft_size / 2; ++k) {
            const double amp = std::hypot(spectrum[k][0], spectrum[k][1]);
            const double l = std::log(std::max(amp, floor_amplitude));
            logamp[k] = l;
            if (k > 0 && k < fft_size / 2)
                logamp[fft_size - k] = l;
        }
        fftw_execute(to_cepstrum);
        for (int q = 0; q <= fft_size / 2; ++q)
            if (q >= lifter) {
                quef[q][0] = 0;
                quef[q][1] = 0;
            }
        fftw_execute(to_spectrum);  // unnormalised: divide by fft_size
        std::vector<double> warped(mel_points);
        for (int k = 0; k < mel_points; ++k) {
            const double f = hz(top_mel * (k + 0.5) / mel_points);
            const double bin = f * fft_size / voice_rate;
            const int b0 = static_cast<int>(bin);
            const double frac = bin - b0;
            const int b1 = std::min(fft_size / 2, b0 + 1);
            warped[static_cast<std::size_t>(k)] = ((1 - frac) * logamp[b0] + frac * logamp[b1]) / fft_size;
        }
        out.c.push_back(cosine_cepstrum(warped, cepstral_order));
        out.speech.push_back(is_speech_frame(level, start, top));
    }
    fftw_destroy_plan(forward);
    fftw_destroy_plan(to_cepstrum);
    fftw_destroy_plan(to_spectrum);
    fftw_free(in);
    fftw_free(spectrum);
    fftw_free(logamp);
    fftw_free(quef);
    return out;
}

// A harsher second measure: cepstra of a 26-band log mel filterbank
// (c1..c12). Its low bands resolve single harmonics, so it also hears the
// fine structure (pitch, the per-period envelope, frozen noise).
cepstra filterbank_cepstra(const signal &x)
{
    constexpr int bands = 26, order = 12;
    static std::vector<std::vector<double>> filters;
    if (filters.empty()) {
        auto mel = [](double f) { return 2595.0 * std::log10(1.0 + f / 700.0); };
        auto hz = [](double m) { return 700.0 * (std::pow(10.0, m / 2595.0) - 1.0); };
        const double top = mel(voice_rate / 2.0);
        filters.assign(bands, std::vector<double>(fft_size / 2 + 1, 0.0));
        for (int m = 0; m < bands; ++m) {
            const double lo = hz(top * m / (bands + 1)), mid = hz(top * (m + 1) / (bands + 1)),
                         hi = hz(top * (m + 2) / (bands + 1));
            for (int b = 0; b <= fft_size / 2; ++b) {
                const double f = static_cast<double>(b) * voice_rate / fft_size;
                double w = 0;
                if (f > lo && f <= mid)
                    w = (f - lo) / (mid - lo);
                else if (f > mid && f < hi)
                    w = (hi - f) / (hi - mid);
                filters[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)] = w;
            }
        }
    }
    double *in = fftw_alloc_real(fft_size);
    fftw_complex *spectrum = fftw_alloc_complex(fft_size / 2 + 1);
    fftw_plan plan = fftw_plan_dft_r2c_1d(fft_size, in, spectrum, FFTW_ESTIMATE);
    cepstra out;
    const signal level = frame_rms(x, frame_hop, frame_length);
    double top = 1e-9;
    for (double v : level)
        top = std::max(top, v);
    std::vector<std::vector<double>> all;
    double loudest = -1e300;
    for (std::size_t start = 0; start + frame_length <= x.size(); start += frame_hop) {
        for (int i = 0; i < fft_size; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (frame_length - 1));
            in[i] = i < frame_length ? x[start + static_cast<std::size_t>(i)] * w : 0.0;
        }
        fftw_execute(plan);
        std::vector<double> logmel(bands);
        for (int m = 0; m < bands; ++m) {
            double e = 0;
            for (int b = 0; b <= fft_size / 2; ++b)
                e += filters[static_cast<std::size_t>(m)][static_cast<std::size_t>(b)] *
                     (spectrum[b][0] * spectrum[b][0] + spectrum[b][1] * spectrum[b][1]);
            logmel[static_cast<std::size_t>(m)] = 0.5 * std::log(e + 1e-30);  // log amplitude
            loudest = std::max(loudest, logmel[static_cast<std::size_t>(m)]);
        }
        all.push_back(std::move(logmel));
        out.speech.push_back(is_speech_frame(level, start, top));
    }
    const double floor = loudest - std::log(1e3);  // 60 dB of range
    for (auto &logmel : all) {
        for (double &v : logmel)
            v = std::max(floor, v);
        out.c.push_back(cosine_cepstrum(logmel, order));
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(spectrum);
    return out;
}

// The conventional mel-cepstrum: per frame, the log amplitude spectrum of
// the frame itself (no smoothing) read on the frequency axis of a
// first-order all-pass warping with alpha 0.42 (close to the mel scale at
// this rate) and expanded in cosines, c_m = (1/K) sum_k L(w(v_k)) cos(m v_k)
// for m = 1..24; the level c0 is left out. The truncation to 24 terms is the
// only smoothing, so the harmonics of the lowest bands (stretched most by
// the warping) still count.
cepstra warped_cepstra(const signal &x)
{
    constexpr int size = 1024;
    constexpr int points = 256;
    constexpr double alpha = 0.42;
    double *in = fftw_alloc_real(size);
    fftw_complex *spectrum = fftw_alloc_complex(size / 2 + 1);
    fftw_plan plan = fftw_plan_dft_r2c_1d(size, in, spectrum, FFTW_ESTIMATE);
    cepstra out;
    const signal level = frame_rms(x, frame_hop, frame_length);
    double top = 1e-9;
    for (double v : level)
        top = std::max(top, v);
    // only keeps the logarithm finite in digital silence (120 dB below the loudest frame)
    const double floor_amplitude = top * std::sqrt(static_cast<double>(frame_length)) * 1e-6;
    // the linear frequency (in bins) of each warped frequency v_k = pi (k + 0.5) / K
    std::vector<double> bins(points);
    for (int k = 0; k < points; ++k) {
        const double v = M_PI * (k + 0.5) / points;
        const double w = v - 2.0 * std::atan(alpha * std::sin(v) / (1.0 + alpha * std::cos(v)));
        bins[static_cast<std::size_t>(k)] = w / M_PI * (size / 2);
    }
    std::vector<double> logamp(size / 2 + 1);
    for (std::size_t start = 0; start + frame_length <= x.size(); start += frame_hop) {
        for (int i = 0; i < size; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / (frame_length - 1));
            in[i] = i < frame_length ? x[start + static_cast<std::size_t>(i)] * w : 0.0;
        }
        fftw_execute(plan);
        for (int k = 0; k <= size / 2; ++k)
            logamp[static_cast<std::size_t>(k)] =
                std::log(std::max(std::hypot(spectrum[k][0], spectrum[k][1]), floor_amplitude));
        std::vector<double> warped(points);
        for (int k = 0; k < points; ++k) {
            const double bin = bins[static_cast<std::size_t>(k)];
            const int b0 = std::min(size / 2 - 1, static_cast<int>(bin));
            const double frac = bin - b0;
            warped[static_cast<std::size_t>(k)] = (1 - frac) * logamp[static_cast<std::size_t>(b0)] +
                                                  frac * logamp[static_cast<std::size_t>(b0 + 1)];
        }
        out.c.push_back(cosine_cepstrum(warped, cepstral_order));
        out.speech.push_back(is_speech_frame(level, start, top));
    }
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(spectrum);
    return out;
}

double frame_distance(const std::vector<double> &a, const std::vector<double> &b)
{
    double s = 0;
    for (std::size_t k = 0; k < a.size(); ++k)
        s += (a[k] - b[k]) * (a[k] - b[k]);
    return 10.0 / std::log(10.0) * std::sqrt(2.0 * s);
}

// Mean mel-cepstral distance along the best alignment, over the frames
// where both signals speak.
struct aligned_frame {
    std::size_t reference_sample;  // start of the frame in y
    double distance;
};

enum class measure { envelope, filterbank, conventional };

cepstra analysed(const signal &x, measure m)
{
    switch (m) {
    case measure::envelope:
        return mel_cepstra(x);
    case measure::filterbank:
        return filterbank_cepstra(x);
    case measure::conventional:
        break;
    }
    return warped_cepstra(x);
}

double aligned_distance(const signal &x, const signal &y, measure kind = measure::envelope,
                        std::vector<aligned_frame> *frames = nullptr)
{
    const cepstra a = analysed(x, kind);
    const cepstra b = analysed(y, kind);
    const std::size_t n = a.c.size(), m = b.c.size();
    if (n == 0 || m == 0)
        return std::numeric_limits<double>::infinity();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> d(n * m);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j)
            d[i * m + j] = frame_distance(a.c[i], b.c[j]);
    double sum = 0;
    long used = 0;
    for (const auto &[i, j] : warping_path(n, m, [&](std::size_t i, std::size_t j) { return d[i * m + j]; })) {
        if (a.speech[i] && b.speech[j]) {
            sum += d[i * m + j];
            ++used;
            if (frames != nullptr)
                frames->push_back({j * frame_hop, d[i * m + j]});
        }
    }
    return used > 0 ? sum / static_cast<double>(used) : inf;
}

void write_wav(const std::string &path, const signal &x)
{
    std::ofstream f(path, std::ios::binary);
    char header[ORVENA_WAV_HEADER_SIZE];
    f.write(header, static_cast<std::streamsize>(orvena_wav_header(ORVENA_WAV_RIFF, x.size(), header, sizeof header)));
    for (double v : x) {
        const long s = std::lround(std::max(-32768.0, std::min(32767.0, v)));
        const auto bits = static_cast<uint16_t>(static_cast<int16_t>(s));
        f.put(static_cast<char>(bits & 0xFF));
        f.put(static_cast<char>(bits >> 8));
    }
}

signal cut(const signal &x, std::pair<std::size_t, std::size_t> span)
{
    return signal(x.begin() + static_cast<long>(span.first), x.begin() + static_cast<long>(span.second));
}

signal scaled_to(const signal &x, double rms_target)
{
    double e = 0;
    for (double v : x)
        e += v * v;
    const double rms = std::sqrt(e / static_cast<double>(std::max<std::size_t>(1, x.size())));
    signal y = x;
    for (double &v : y)
        v *= rms > 0 ? rms_target / rms : 1.0;
    return y;
}

// The join's envelope on every voiced period of a signal, for the floor
// that the engine's period-by-period synthesis cannot go below.
signal enveloped_periods(const signal &b)
{
    const std::vector<int> phase = cut_phase_map(b);
    signal e = b;
    const int m = glottal_period();
    const std::size_t period = static_cast<std::size_t>(m);
    for (std::size_t t = 0; t + period <= b.size();) {
        if (phase[t] < 0 || t % period != static_cast<std::size_t>(phase[t])) {
            ++t;
            continue;
        }
        for (int i = 0; i < m; ++i) {
            const double w = i <= m / 10 ? 10.0 * i / m : i <= 8 * m / 10 ? 1.0 : 5.0 - 5.0 * i / m;
            e[t + static_cast<std::size_t>(i)] = b[t + static_cast<std::size_t>(i)] * w;
        }
        t += period;
    }
    return e;
}

// The pitch-following figures, printed and appended to figures.md; whether
// every setting meets the target.
bool report_pitch_following(const evaluation_options &o)
{
    const std::vector<pitch_following> results =
        measure_pitch_following(o.pictures ? o.output_directory + "/pitch-following.png" : "");
    std::ostringstream table;
    char head[200];
    std::snprintf(head, sizeof head,
                  "\n| pitch setting | intended F0 (Hz) | voiced frames | within 6 %% | at the source's %.0f Hz |\n"
                  "|---|---|---|---|---|\n",
                  source_f0_hz());
    table << head;
    for (const pitch_following &r : results) {
        char row[200];
        std::snprintf(row, sizeof row, "| %+d | %.1f | %ld | %.1f %% | %.1f %% |\n", r.setting, r.target_hz,
                      r.voiced_frames, 100.0 * r.share(),
                      r.voiced_frames > 0 ? 100.0 * static_cast<double>(r.at_source) / r.voiced_frames : 0.0);
        table << row;
    }
    const bool ok = print_pitch_following(results, source_f0_hz());
    std::ofstream(o.output_directory + "/figures.md", std::ios::app) << table.str();
    return ok;
}

// distance sum and frames per reference phoneme, for the conventional and the envelope measure
using sound_distances = std::map<std::string, std::pair<double, long>>;

// One phrase spoken by the engine and by espeak-ng, and the distances
// between them: the conventional, envelope and filterbank measures against
// the engine, against espeak-ng itself at 150 words a minute and against
// the join envelope alone.
struct phrase_comparison {
    spoken ours;
    rendering theirs;
    signal a, b;  // the two, cut to their speech
    double ratio = 0;
    double d[9] = {};
};

// Each aligned frame counted for the espeak-ng phoneme at its centre.
void count_by_sound(const std::vector<aligned_frame> &frames, const rendering &theirs, sound_distances &by_sound)
{
    const double offset = static_cast<double>(speech_span(theirs.samples).first);
    for (const aligned_frame &f : frames) {
        const double centre = static_cast<double>(f.reference_sample) + offset + frame_length / 2.0;
        std::string name = "?";
        for (const auto &ev : theirs.events)
            if (ev.position <= centre)
                name = ev.name;
        by_sound[name].first += f.distance;
        by_sound[name].second += 1;
    }
}

phrase_comparison compare_phrase(const char *phrase, sound_distances (&by_sound)[2])
{
    phrase_comparison p;
    p.ours = speak_with_engine(phrase);
    p.theirs = render_phonemes(p.ours.phonemes);
    const rendering slower = render_phonemes(p.ours.phonemes, 150);
    p.a = cut(p.ours.samples, speech_span(p.ours.samples));
    p.b = cut(p.theirs.samples, speech_span(p.theirs.samples));
    const signal &a = p.a, &b = p.b;
    const signal c = cut(slower.samples, speech_span(slower.samples));
    const signal e = enveloped_periods(b);
    p.ratio = static_cast<double>(a.size()) / static_cast<double>(b.size());
    std::vector<aligned_frame> frames[2];
    const double d[9] = {aligned_distance(a, b, measure::conventional, &frames[0]),
                         aligned_distance(a, b, measure::envelope, &frames[1]),
                         aligned_distance(a, b, measure::filterbank),
                         aligned_distance(c, b, measure::conventional),
                         aligned_distance(c, b, measure::envelope),
                         aligned_distance(c, b, measure::filterbank),
                         aligned_distance(e, b, measure::conventional),
                         aligned_distance(e, b, measure::envelope),
                         aligned_distance(e, b, measure::filterbank)};
    std::copy(std::begin(d), std::end(d), std::begin(p.d));
    for (int k = 0; k < 2; ++k)
        count_by_sound(frames[k], p.theirs, by_sound[k]);
    return p;
}

// The two renderings one after the other, at the same level, in one
// picture drawn by sox.
void draw_phrase(const std::string &stem, const char *phrase, const phrase_comparison &p)
{
    signal both = scaled_to(p.a, 3000);
    both.insert(both.end(), static_cast<std::size_t>(voice_rate / 4), 0.0);
    const signal bb = scaled_to(p.b, 3000);
    both.insert(both.end(), bb.begin(), bb.end());
    write_wav(stem + "-both.wav", both);
    std::string title;
    for (const char *q = phrase; *q != '\0'; ++q)
        if (static_cast<unsigned char>(*q) < 0x80 && *q != '\'')
            title += *q;
        else if ((static_cast<unsigned char>(*q) & 0xC0) == 0xC0)
            title += '~';  // sox draws ASCII titles only
    const std::string command = "sox '" + stem + "-both.wav' -n spectrogram -x 900 -y 257 -z 80 -t '" + title +
                                "   (left: Orvena, right: espeak-ng)' -o '" + stem + ".png'";
    if (std::system(command.c_str()) != 0)
        std::fprintf(stderr, "sox could not draw %s.png\n", stem.c_str());
    std::filesystem::remove(stem + "-both.wav");
}

// The phrase's line of the table and of the log, and its WAV files (and
// picture).
void report_phrase(const evaluation_options &o, int index, const char *phrase, const phrase_comparison &p,
                   std::ostringstream &table)
{
    const double *d = p.d;
    char line[512];
    std::snprintf(line, sizeof line,
                  "| %d | %s | %.3f | %.2f | %.2f | %.2f | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f |\n", index,
                  phrase, p.ratio, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8]);
    table << line;
    std::printf("%2d  %-44s ratio %.3f  MCD %5.2f  envelope %5.2f  filterbank %5.2f   [[%s]]\n", index, phrase,
                p.ratio, d[0], d[1], d[2], p.ours.phonemes.c_str());
    char stem[64];
    std::snprintf(stem, sizeof stem, "%s/phrase-%02d", o.output_directory.c_str(), index);
    write_wav(std::string(stem) + "-orvena.wav", p.ours.samples);
    write_wav(std::string(stem) + "-espeak.wav", p.theirs.samples);
    if (o.pictures)
        draw_phrase(stem, phrase, p);
}

// The table of the sounds by their share of the distance, costliest first.
std::string sound_table(sound_distances (&by_sound)[2])
{
    std::vector<std::pair<double, std::string>> costs;
    double all = 0;
    for (const auto &[name, v] : by_sound[0])
        all += v.first;
    for (const auto &[name, v] : by_sound[0])
        costs.push_back({v.first, name});
    std::sort(costs.rbegin(), costs.rend());
    std::ostringstream sounds;
    sounds << "\n| espeak-ng phoneme | aligned frames | mean MCD (dB) | share of the total | envelope MCD (dB) |\n"
              "|---|---|---|---|---|\n";
    for (const auto &[cost, name] : costs) {
        const auto &v = by_sound[0][name];
        const auto &w = by_sound[1][name];
        char row[200];
        std::snprintf(row, sizeof row, "| `%s` | %ld | %.2f | %.1f %% | %.2f |\n", name.c_str(), v.second,
                      v.first / static_cast<double>(v.second), 100.0 * cost / all,
                      w.second > 0 ? w.first / static_cast<double>(w.second) : 0.0);
        sounds << row;
    }
    return sounds.str();
}

// The means over the phrases, printed and written with the target they are
// held against; whether the distance meets it.
//
// The target: a distance at most 9.5/4.4 of espeak-ng's own at 150 and
// 175 words a minute (9.5 dB where that distance is 4.4 dB), judged on
// the envelope measure. The conventional measure's scale differs from
// the one those figures came from (espeak-ng's self-distance on it is
// far below 4.4 dB), so its mean is reported beside it, not held against
// 9.5 dB; every measure's ratio to espeak-ng's own distance is printed.
bool report_means(const double (&sum)[9], double n, bool durations_ok, std::ostringstream &table, std::string &target)
{
    char summary[512];
    std::snprintf(summary, sizeof summary,
                  "| | mean | | %.2f | %.2f | %.2f | %.2f / %.2f / %.2f | %.2f / %.2f / %.2f |\n", sum[0] / n,
                  sum[1] / n, sum[2] / n, sum[3] / n, sum[4] / n, sum[5] / n, sum[6] / n, sum[7] / n, sum[8] / n);
    table << summary;
    const double relative = sum[1] / sum[4];
    const bool distance_ok = relative <= 9.5 / 4.4;
    std::printf("MCD %.3f dB (espeak-ng 150 vs 175 wpm %.2f, envelope alone %.2f); envelope MCD %.3f dB (%.2f, "
                "%.2f); filterbank %.3f dB (%.2f, %.2f)\n",
                sum[0] / n, sum[3] / n, sum[6] / n, sum[1] / n, sum[4] / n, sum[7] / n, sum[2] / n, sum[5] / n,
                sum[8] / n);
    std::printf("times espeak-ng's own distance at another speed: MCD %.2f, envelope MCD %.2f (target at most %.2f: "
                "%s), filterbank %.2f\n",
                sum[0] / sum[3], relative, 9.5 / 4.4, distance_ok ? "met" : "missed", sum[2] / sum[5]);
    std::printf("durations %s\n", durations_ok ? "all within 0.85..1.15" : "OUT OF RANGE");
    char line[512];
    std::snprintf(line, sizeof line,
                  "\nTimes espeak-ng's distance to itself at 150 and 175 words a minute: MCD %.2f, envelope MCD %.2f "
                  "(target at most %.2f), filterbank %.2f.\n",
                  sum[0] / sum[3], relative, 9.5 / 4.4, sum[2] / sum[5]);
    target = line;
    return distance_ok;
}

} // namespace

int evaluate_voice(const evaluation_options &o)
{
    use_voice(o.voice_directory);
    std::filesystem::create_directories(o.output_directory);
    std::ostringstream table;
    table << "| # | phrase | duration ratio | MCD (dB) | envelope MCD (dB) | filterbank distance (dB) | "
             "espeak-ng 150 vs 175 wpm: MCD / envelope / filterbank | "
             "join envelope alone: MCD / envelope / filterbank |\n"
             "|---|---|---|---|---|---|---|---|\n";
    double sum[9] = {};
    sound_distances by_sound[2];
    bool durations_ok = true;
    int index = 0;
    std::vector<const char *> set(std::begin(phrases), std::end(phrases));
    if (!o.phrase.empty())
        set = {o.phrase.c_str()};
    for (const char *phrase : set) {
        ++index;
        const phrase_comparison p = compare_phrase(phrase, by_sound);
        for (int k = 0; k < 9; ++k)
            sum[k] += p.d[k];
        if (p.ratio < 0.85 || p.ratio > 1.15)
            durations_ok = false;
        report_phrase(o, index, phrase, p, table);
    }
    std::string target;
    const bool distance_ok = report_means(sum, index, durations_ok, table, target);
    std::ofstream(o.output_directory + "/figures.md") << table.str();
    std::ofstream(o.output_directory + "/figures.md", std::ios::app) << target << sound_table(by_sound);
    const bool pitch_ok = report_pitch_following(o);
    return durations_ok && distance_ok && pitch_ok ? 0 : 1;
}

} // namespace voice_builder
