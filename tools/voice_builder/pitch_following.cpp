#include "pitch_following.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "core/engine_context.h"
#include "voice/voice_loading.h"
#include "engine_speech.h"
#include "orvena/orvena_ext.h"
#include "png_image.h"
#include "signal_tools.h"
#include "sound_codes.h"

namespace voice_builder {

namespace {

constexpr int frame_length = 350;  // 25 ms
constexpr int frame_hop = 70;      // 5 ms
constexpr double lowest_hz = 70, highest_hz = 400;
constexpr double silence_db = 35.0;  // frames this far below the loudest are left out
// A frame is voiced when it correlates this well with itself a period later;
// with it espeak-ng's own monotone rendering of the phrases (the default
// voice's source) lies at 140 Hz in 99.8 % of its voiced frames.
constexpr double voicing = 0.7;

// The pitch value the engine holds over the whole phrase: a comma ends it
// without a contour, so every position carries the setting's value.
int steady_pitch_value()
{
    const int count = orvena_phoneme_count();
    const int16_t first = orvena::default_context.pitch_track[0];
    for (int i = 0; i <= count; ++i)
        if (orvena::default_context.pitch_track[i] != first)
            throw std::runtime_error("a pitch phrase with an intonation contour");
    return first;
}

// The voice's period at pitch value 0: the stored period of a vowel's middle.
int voice_period()
{
    return orvena::default_context.voice.unit_period[orvena::unit_index(code_a, code_a, 1)];
}

struct track {
    signal hz;  // 0 for frames that are unvoiced or quiet
};

track voiced_f0(const signal &x)
{
    const signal level = frame_rms(x, frame_hop, frame_length);
    double top = 1e-9;
    for (double v : level)
        top = std::max(top, v);
    track t;
    t.hz = frame_f0(x, voice_rate, frame_hop, frame_length, lowest_hz, highest_hz, voicing);
    for (std::size_t f = 0; f < t.hz.size(); ++f)
        if (f >= level.size() || level[f] < top * std::pow(10.0, -silence_db / 20.0))
            t.hz[f] = 0;
    return t;
}

bool near(double hz, double target) { return std::fabs(hz / target - 1.0) <= pitch_tolerance; }

constexpr colour palette[] = {{31, 119, 180}, {44, 160, 44}, {0, 0, 0}, {255, 127, 14}, {214, 39, 40}};

// F0 of one phrase at every setting (one colour each) over the bands of
// +-6 % around each setting's target; a log frequency axis from a quarter
// below the lowest target to 30 % above the highest (80 to 260 Hz for the
// default voice).
void draw_tracks(const std::string &path, const std::vector<track> &tracks, const std::vector<double> &targets)
{
    constexpr int left = 70, right = 20, top = 20, bottom = 40, plot_w = 900, plot_h = 420;
    const double f_low = 0.75 * *std::min_element(targets.begin(), targets.end());
    const double f_high = 1.3 * *std::max_element(targets.begin(), targets.end());
    picture p(left + plot_w + right, top + plot_h + bottom, {255, 255, 255});
    auto y_of = [&](double hz) {
        return top + static_cast<int>(std::lround(plot_h * (1.0 - std::log(hz / f_low) / std::log(f_high / f_low))));
    };
    std::size_t frames = 1;
    for (const track &t : tracks)
        frames = std::max(frames, t.hz.size());
    auto x_of = [&](std::size_t f) { return left + static_cast<int>(f * plot_w / frames); };
    for (std::size_t k = 0; k < targets.size(); ++k) {
        const colour c = palette[k];
        const colour band = {static_cast<uint8_t>(255 - (255 - c.r) / 5), static_cast<uint8_t>(255 - (255 - c.g) / 5),
                             static_cast<uint8_t>(255 - (255 - c.b) / 5)};
        p.fill(left, y_of(targets[k] * (1 + pitch_tolerance)), left + plot_w, y_of(targets[k] * (1 - pitch_tolerance)),
               band);
    }
    for (double hz : {100.0, 140.0, 200.0, 250.0, 300.0, 350.0}) {
        if (hz < f_low || hz > f_high)
            continue;
        p.line(left - 6, y_of(hz), left, y_of(hz), {0, 0, 0});
        p.text(8, y_of(hz) - 5, std::to_string(static_cast<int>(hz)) + " Hz", {0, 0, 0});
    }
    p.line(left, top, left, top + plot_h, {0, 0, 0});
    p.line(left, top + plot_h, left + plot_w, top + plot_h, {0, 0, 0});
    for (std::size_t f = 0; f < frames; f += 200) {  // a tick every second
        p.line(x_of(f), top + plot_h, x_of(f), top + plot_h + 6, {0, 0, 0});
        p.text(x_of(f) - 4, top + plot_h + 12, std::to_string(f / 200) + " s", {0, 0, 0});
    }
    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const int labelled = top + 6 + static_cast<int>(k) * 16;
        const int setting = drawn_pitch_settings[k];
        std::string label = "pitch " + std::string(setting > 0 ? "+" : "") + std::to_string(setting);
        p.fill(left + plot_w - 150, labelled, left + plot_w - 140, labelled + 9, palette[k]);
        p.text(left + plot_w - 130, labelled, label, {0, 0, 0});
        for (std::size_t f = 0; f < tracks[k].hz.size(); ++f) {
            const double hz = tracks[k].hz[f];
            if (hz <= 0)
                continue;
            const int x = x_of(f), y = y_of(std::max(f_low, std::min(f_high, hz)));
            p.fill(x - 1, y - 1, x + 1, y + 1, palette[k]);
        }
    }
    write_png(path, p);
}

} // namespace

const std::vector<std::string> &pitch_phrases()
{
    static const std::vector<std::string> phrases = {
        "Mama znowu woła nas na obiad,",
        "Zima w mieście mrozi ramiona,",
        "Niania wróżyła mi z ręki rano,",
        "Marynarze wiozą worek ryżu,",
        "Wrona mruży oko na murze,",
        "Ziemia znów drży nad morzem,",
        // bench/sentences.txt, each as one phrase
        "Ala ma kota a kot ma Alę,",
        "Dzień dobry jak się masz,",
        "Pociąg do Krakowa odjeżdża z peronu trzeciego o godzinie 12,",
        "W Szczebrzeszynie chrząszcz brzmi w trzcinie,",
        "Jutro rano pójdziemy na długi spacer nad rzekę,",
        "Czy możesz mi powiedzieć która jest godzina,",
        "Na stole leży książka którą czytałem wczoraj wieczorem,",
        "Zimą w górach bywa bardzo zimno i wietrznie,",
        "Moja siostra mieszka w małym domu pod lasem,",
        "Proszę zamknąć drzwi bo robi się przeciąg,",
        "Wszystkie dzieci lubią lody czekoladowe i truskawkowe,",
        "Telefon dzwonił kilka razy ale nikt go nie odebrał,",
        "Żółta łódź płynie powoli po spokojnym jeziorze,",
        "Ile kosztuje bilet normalny do centrum miasta,",
        "W tym roku wiosna przyszła wcześniej niż zwykle,",
        "Kupiłem chleb masło ser i trochę świeżych warzyw,",
        "Nasz pies codziennie rano szczeka na listonosza,",
        "Lekarz powiedział że muszę więcej odpoczywać,",
        "Po deszczu na niebie pojawiła się piękna tęcza,",
        "Biblioteka jest otwarta od poniedziałku do soboty,",
    };
    return phrases;
}

std::vector<pitch_following> measure_pitch_following(const std::string &picture_path)
{
    std::vector<pitch_following> out;
    std::vector<std::vector<track>> tracks;  // per setting, per phrase
    double source_hz = 0;                    // what the voice intends at setting 0: its source's F0
    for (int setting = lowest_pitch_setting; setting <= highest_pitch_setting; ++setting) {
        pitch_following r;
        r.setting = setting;
        tracks.emplace_back();
        for (const std::string &phrase : pitch_phrases()) {
            const signal x = speak_through_engine(phrase, setting);
            const int period = voice_period() - steady_pitch_value();
            r.target_hz = static_cast<double>(voice_rate) / period;
            tracks.back().push_back(voiced_f0(x));
        }
        if (setting == 0)
            source_hz = r.target_hz;
        out.push_back(r);
    }
    std::vector<track> drawn;
    std::vector<double> targets;
    for (std::size_t k = 0; k < out.size(); ++k) {
        pitch_following &r = out[k];
        for (const track &t : tracks[k])
            for (double hz : t.hz) {
                if (hz <= 0)
                    continue;
                ++r.voiced_frames;
                if (near(hz, r.target_hz))
                    ++r.following;
                else if (near(hz, source_hz))
                    ++r.at_source;
            }
        for (int d : drawn_pitch_settings)
            if (d == r.setting) {
                drawn.push_back(tracks[k].front());
                targets.push_back(r.target_hz);
            }
    }
    if (!picture_path.empty())
        draw_tracks(picture_path, drawn, targets);
    return out;
}

bool print_pitch_following(const std::vector<pitch_following> &results, double source_hz)
{
    bool ok = true;
    for (const pitch_following &r : results) {
        const bool met = r.share() >= pitch_following_target;
        ok = ok && met;
        std::printf("pitch %+3d: %.1f Hz intended, %5.1f %% of %ld voiced frames within 6 %% (%s), %.1f %% at %.0f Hz\n",
                    r.setting, r.target_hz, 100.0 * r.share(), r.voiced_frames, met ? "met" : "missed",
                    r.voiced_frames > 0 ? 100.0 * static_cast<double>(r.at_source) / r.voiced_frames : 0.0,
                    source_hz);
    }
    std::printf("pitch following %s (target at least %.0f %% at every setting)\n", ok ? "met" : "missed",
                100.0 * pitch_following_target);
    return ok;
}

} // namespace voice_builder
