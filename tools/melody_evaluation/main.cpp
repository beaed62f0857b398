// orvena-melody-evaluation: how the whole-text engine's phrase melody
// compares with the plain contour and with espeak-ng's Polish on everyday
// sentences. Per 10 ms frame the F0 is measured by autocorrelation (the
// voice builder's tracker); each contour is read in semitones from its own
// median over its voiced frames.
//
//   orvena-melody-evaluation VOICE_DIR [PICTURE.png]
//
// Needs the espeak-ng command on the PATH.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "contour_measures.h"
#include "png_image.h"
#include "signal_tools.h"

using melody_evaluation::contour;
using melody_evaluation::frame_span;
using voice_builder::signal;

namespace {

constexpr int frame_hop = 140;     // 10 ms at 14000 Hz
constexpr int frame_window = 350;  // 25 ms
// The tracker looks for the F0 around each voice's own pitch: espeak-ng's
// Polish speaks at about 100 Hz; the engine's voices are found at first
// between these bounds, then looked for within reach of their median.
constexpr double espeak_lowest_hz = 50, espeak_highest_hz = 220;
constexpr double engine_lowest_hz = 60, engine_highest_hz = 400;
constexpr double reach_semitones = 10.0;
constexpr double voicing = 0.7;
constexpr double silence_db = 35.0;  // frames this far below the loudest are left out
// No melody here reaches this far from its median; a frame that does is
// the tracker's octave or fifth error.
constexpr double outlier_semitones = 8.0;
constexpr std::size_t shape_points = 200;
// Dynamic time warping may move a point at most a tenth of the sentence.
constexpr std::size_t warp_band = shape_points / 10;
constexpr int timing_rounds = 20;
constexpr int timing_pairs = 41;

struct sentence {
    const char *text;
    const char *kind;
    bool pictured;
};

const sentence sentences[] = {
    {"Kot siedzi na oknie i patrzy na ptaki.", "statement", true},
    {"Jutro rano pojedziemy pociągiem do Krakowa.", "statement", false},
    {"To była bardzo dobra decyzja.", "statement", false},
    {"Kiedy skończysz pracę, zadzwoń do mnie.", "comma", true},
    {"Mama kupiła chleb, masło i mleko.", "comma", false},
    {"Jeśli będzie padać, zostaniemy w domu.", "comma", false},
    {"Czy masz dzisiaj czas?", "czy", false},
    {"Czy pójdziesz ze mną do kina?", "czy", true},
    {"Kto zostawił otwarte drzwi?", "wh", false},
    {"Co robisz w sobotę wieczorem?", "wh", false},
    {"Gdzie jest najbliższa apteka?", "wh", true},
    {"Dlaczego pociąg się spóźnia?", "wh", false},
};

struct capture {
    std::vector<short> samples;
    std::vector<std::pair<uint64_t, uint64_t>> words;  // sample spans
};

int take_audio(void *user, const short *samples, size_t count)
{
    auto &c = *static_cast<capture *>(user);
    c.samples.insert(c.samples.end(), samples, samples + count);
    return 0;
}

int take_event(void *user, const orvena_event *event)
{
    if (event->type == ORVENA_EVENT_WORD)
        static_cast<capture *>(user)->words.emplace_back(event->first_sample, event->end_sample);
    return 0;
}

capture speak(orvena_engine *engine, const std::string &text, bool melody)
{
    capture c;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.flags = melody ? 0u : ORVENA_FLAT_MELODY;
    speech.on_audio = take_audio;
    speech.on_event = take_event;
    speech.user = &c;
    if (orvena_speak_text(engine, text.data(), text.size(), &speech) != ORVENA_OK)
        throw std::runtime_error("the engine did not speak: " + text);
    return c;
}

// espeak-ng's Polish reading of the text, at 14000 Hz.
signal espeak_reading(const std::string &text)
{
    const std::string command = "espeak-ng -v pl --stdout '" + text + "'";
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("espeak-ng could not be started");
    std::vector<unsigned char> bytes;
    unsigned char block[4096];
    for (std::size_t got; (got = std::fread(block, 1, sizeof block, pipe)) > 0;)
        bytes.insert(bytes.end(), block, block + got);
    if (pclose(pipe) != 0 || bytes.size() < 44)
        throw std::runtime_error("espeak-ng failed: " + command);
    std::vector<short> samples((bytes.size() - 44) / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(bytes[44 + 2 * i] | (bytes[45 + 2 * i] << 8));
    return voice_builder::resample_to_voice_rate(samples);
}

signal to_signal(const std::vector<short> &samples) { return signal(samples.begin(), samples.end()); }

contour f0_of(const signal &x, double lowest_hz, double highest_hz)
{
    contour hz = voice_builder::frame_f0(x, voice_builder::voice_rate, frame_hop, frame_window, lowest_hz, highest_hz,
                                         voicing);
    const signal level = voice_builder::frame_rms(x, frame_hop, frame_window);
    double top = 1e-9;
    for (double v : level)
        top = std::max(top, v);
    for (std::size_t f = 0; f < hz.size(); ++f)
        if (f >= level.size() || level[f] < top * std::pow(10.0, -silence_db / 20.0))
            hz[f] = 0;
    return melody_evaluation::without_outliers(melody_evaluation::median_smoothed(hz), outlier_semitones);
}

std::vector<frame_span> word_frames(const capture &c)
{
    std::vector<frame_span> out;
    for (const auto &w : c.words)
        out.push_back({static_cast<std::size_t>(w.first / frame_hop), static_cast<std::size_t>(w.second / frame_hop)});
    return out;
}

int count_audio(void *user, const short *, size_t count)
{
    *static_cast<uint64_t *>(user) += count;
    return 0;
}

// CPU seconds per second of speech with the melody and without: every
// sentence spoken timing_rounds times in one mode, then as often in the
// other, timing_pairs times over; the pair with the median ratio counts,
// so a moment of a busy machine moves one pair, not the figure.
struct cost {
    double melody, plain;  // CPU seconds per second of speech
};

double cpu_per_speech_second(orvena_engine *engine, unsigned int flags)
{
    uint64_t samples = 0;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.flags = flags;
    speech.on_audio = count_audio;
    speech.user = &samples;
    const std::clock_t start = std::clock();
    for (int round = 0; round < timing_rounds; ++round)
        for (const sentence &s : sentences)
            if (orvena_speak_text(engine, s.text, std::strlen(s.text), &speech) != ORVENA_OK)
                throw std::runtime_error(std::string("the engine did not speak: ") + s.text);
    const double cpu = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    return cpu / (static_cast<double>(samples) / voice_builder::voice_rate);
}

cost measure_cost(orvena_engine *engine)
{
    std::vector<cost> pairs;
    for (int pair = 0; pair < timing_pairs; ++pair)
        pairs.push_back({cpu_per_speech_second(engine, 0u), cpu_per_speech_second(engine, ORVENA_FLAT_MELODY)});
    const auto middle = pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() / 2);
    std::nth_element(pairs.begin(), middle, pairs.end(),
                     [](const cost &a, const cost &b) { return a.melody / a.plain < b.melody / b.plain; });
    return *middle;
}

struct pictured {
    std::vector<double> melody, plain, espeak;  // time-normalised semitones
};

// One panel a sentence, top to bottom: the melody (blue), the plain contour
// (grey) and espeak-ng's (orange), semitones from each one's median over
// the time from its first to its last voiced frame; lines every 2
// semitones, the median's thicker.
void draw(const std::string &path, const std::vector<pictured> &panels)
{
    using voice_builder::colour;
    constexpr int left = 40, width = 800, panel = 170, gap = 20, top = 20;
    constexpr double span = 8.0;  // semitones above and below the median shown
    voice_builder::picture p(left + width + 20, top + static_cast<int>(panels.size()) * (panel + gap), {255, 255, 255});
    const colour melody_colour{31, 119, 180}, plain_colour{150, 150, 150}, espeak_colour{255, 127, 14};
    for (std::size_t k = 0; k < panels.size(); ++k) {
        const int y0 = top + static_cast<int>(k) * (panel + gap);
        auto y_of = [&](double st) {
            const double c = std::max(-span, std::min(span, st));
            return y0 + static_cast<int>(std::lround((span - c) / (2 * span) * panel));
        };
        for (int st = -8; st <= 8; st += 2) {
            p.line(left, y_of(st), left + width, y_of(st), st == 0 ? colour{160, 160, 160} : colour{225, 225, 225});
            p.text(4, y_of(st) - 5, (st > 0 ? "+" : "") + std::to_string(st), {0, 0, 0}, 1);
        }
        const std::vector<double> *series[] = {&panels[k].espeak, &panels[k].plain, &panels[k].melody};
        const colour colours[] = {espeak_colour, plain_colour, melody_colour};
        for (int s = 0; s < 3; ++s) {
            const std::vector<double> &v = *series[s];
            for (std::size_t i = 0; i + 1 < v.size(); ++i) {
                const int x0 = left + static_cast<int>(i * width / (v.size() - 1));
                const int x1 = left + static_cast<int>((i + 1) * width / (v.size() - 1));
                for (int t = -1; t <= 1; ++t)
                    p.line(x0, y_of(v[i]) + t, x1, y_of(v[i + 1]) + t, colours[s]);
            }
        }
    }
    voice_builder::write_png(path, p);
}

// The band the F0 is looked for in: within reach of the voice's own pitch,
// the median of its level contour on the first sentence, the tracker takes
// no octave or fifth of the F0 for the F0.
struct search_band {
    double voice_hz, lowest_hz, highest_hz;
};

search_band band_of_voice(orvena_engine *engine)
{
    const contour level = f0_of(to_signal(speak(engine, sentences[0].text, false).samples), engine_lowest_hz,
                                engine_highest_hz);
    std::vector<double> voiced_level;
    for (double hz : level)
        if (hz > 0)
            voiced_level.push_back(hz);
    if (voiced_level.empty())
        throw std::runtime_error("the voice has no voiced frames");
    const double voice_hz = voice_builder::percentile(voiced_level, 50);
    return {voice_hz, voice_hz * std::pow(2.0, -reach_semitones / 12), voice_hz * std::pow(2.0, reach_semitones / 12)};
}

// One sentence with the phrase melody and with the plain contour, against
// espeak-ng's reading of it.
struct sentence_figures {
    double range, plain_range, espeak_range;
    double step, plain_step;  // the largest in a word
    double r, plain_r, warped_r, plain_warped_r;
    double duration;          // with the melody over without
    pictured shapes;
};

sentence_figures measure_sentence(orvena_engine *engine, const sentence &s, const search_band &band)
{
    const capture with = speak(engine, s.text, true);
    const capture without = speak(engine, s.text, false);
    const contour a = f0_of(to_signal(with.samples), band.lowest_hz, band.highest_hz);
    const contour b = f0_of(to_signal(without.samples), band.lowest_hz, band.highest_hz);
    const contour e = f0_of(espeak_reading(s.text), espeak_lowest_hz, espeak_highest_hz);
    sentence_figures f;
    f.range = melody_evaluation::pitch_range(a);
    f.plain_range = melody_evaluation::pitch_range(b);
    f.espeak_range = melody_evaluation::pitch_range(e);
    f.step = melody_evaluation::largest_step_in_words(a, word_frames(with));
    f.plain_step = melody_evaluation::largest_step_in_words(b, word_frames(without));
    f.shapes = {melody_evaluation::time_normalised(a, shape_points), melody_evaluation::time_normalised(b, shape_points),
                melody_evaluation::time_normalised(e, shape_points)};
    const pictured &t = f.shapes;
    f.r = melody_evaluation::correlation(t.melody, t.espeak);
    f.plain_r = melody_evaluation::correlation(t.plain, t.espeak);
    f.warped_r = melody_evaluation::warped_correlation(t.melody, t.espeak, warp_band);
    f.plain_warped_r = melody_evaluation::warped_correlation(t.plain, t.espeak, warp_band);
    f.duration = static_cast<double>(with.samples.size()) / static_cast<double>(without.samples.size());
    return f;
}

// The figures of every sentence summed, and their worst.
struct totals {
    double range_sum = 0, plain_range_sum = 0, espeak_range_sum = 0, r_sum = 0, plain_r_sum = 0;
    double warped_sum = 0, plain_warped_sum = 0;
    double worst_step = 0, plain_worst_step = 0, shortest = 10, longest = 0;
    bool ranges_in = true;

    void add(const sentence_figures &f)
    {
        range_sum += f.range;
        plain_range_sum += f.plain_range;
        espeak_range_sum += f.espeak_range;
        r_sum += f.r;
        plain_r_sum += f.plain_r;
        warped_sum += f.warped_r;
        plain_warped_sum += f.plain_warped_r;
        worst_step = std::max(worst_step, f.step);
        plain_worst_step = std::max(plain_worst_step, f.plain_step);
        shortest = std::min(shortest, f.duration);
        longest = std::max(longest, f.duration);
        ranges_in = ranges_in && f.range >= 3.5 && f.range <= 8.0;
    }
};

// The means and the worst over n sentences and the cost of the melody,
// printed; whether every target is met.
bool report_totals(const totals &t, double n, const cost &c)
{
    const double cost_ratio = c.melody / c.plain;
    const double mean_r = t.r_sum / n;
    std::printf("\nmean range %.2f st (plain %.2f, espeak-ng %.2f); every sentence within 3.5-8: %s\n",
                t.range_sum / n, t.plain_range_sum / n, t.espeak_range_sum / n, t.ranges_in ? "yes" : "no");
    std::printf("largest step between neighbouring voiced frames in a word: %.2f st (plain %.2f)\n", t.worst_step,
                t.plain_worst_step);
    std::printf("mean correlation with espeak-ng, time-normalised: %.3f (plain %.3f); after time warping: %.2f "
                "(plain %.2f)\n",
                mean_r, t.plain_r_sum / n, t.warped_sum / n, t.plain_warped_sum / n);
    std::printf("duration against the plain contour: %.3f to %.3f\n", t.shortest, t.longest);
    std::printf("CPU per second of speech: melody %.1f us, plain %.1f us, ratio %.3f\n",
                1e6 * c.melody, 1e6 * c.plain, cost_ratio);
    return t.ranges_in && t.worst_step <= 2.0 && mean_r >= 0.5 && t.shortest >= 0.85 && t.longest <= 1.15 &&
           cost_ratio <= 1.10;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s VOICE_DIR [PICTURE.png]\n", argv[0]);
        return 2;
    }
    try {
        orvena_engine *engine = orvena_engine_create();
        if (engine == nullptr || orvena_engine_load_voice(engine, argv[1]) != ORVENA_OK)
            throw std::runtime_error(std::string("no voice in ") + argv[1]);

        const std::size_t n = sizeof sentences / sizeof sentences[0];
        const search_band band = band_of_voice(engine);
        std::printf("the voice speaks at %.0f Hz; its F0 is looked for from %.0f to %.0f Hz\n\n", band.voice_hz,
                    band.lowest_hz, band.highest_hz);
        std::printf("| sentence | kind | range: melody / plain / espeak-ng (st) | largest step in a word: melody / plain (st) | "
                    "correlation with espeak-ng: melody / plain | the same after time warping | duration: melody / plain |\n");
        std::printf("|---|---|---|---|---|---|---|\n");
        totals t;
        std::vector<pictured> panels;
        for (const sentence &s : sentences) {
            const sentence_figures f = measure_sentence(engine, s, band);
            std::printf("| %s | %s | %.1f / %.1f / %.1f | %.2f / %.2f | %.2f / %.2f | %.2f / %.2f | %.3f |\n", s.text,
                        s.kind, f.range, f.plain_range, f.espeak_range, f.step, f.plain_step, f.r, f.plain_r,
                        f.warped_r, f.plain_warped_r, f.duration);
            t.add(f);
            if (s.pictured)
                panels.push_back(f.shapes);
        }
        const cost c = measure_cost(engine);
        const bool met = report_totals(t, static_cast<double>(n), c);
        if (argc == 3)
            draw(argv[2], panels);
        orvena_engine_destroy(engine);
        std::printf("targets met: %s\n", met ? "yes" : "no");
        return met ? 0 : 1;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "orvena-melody-evaluation: %s\n", error.what());
        return 2;
    }
}
