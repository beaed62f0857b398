/*
 * Runs espeak-ng on a private data directory and turns its output into samples and phoneme events
 * at the voice rate. Each synthesis fills the shared raw buffers through a callback, and the
 * render functions then convert them into a rendering of their own. Because those buffers and the
 * library's settings are global, only one synthesis can be under way at a time. The voice has to
 * be opened before anything is rendered or the glottal period is asked for.
 */
#include "espeak_source.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

namespace voice_builder {

namespace fs = std::filesystem;

namespace {

std::vector<short> raw_samples;
std::vector<phoneme_event> raw_events;
fs::path private_data;
int source_period = 0;

// Called by espeak-ng for each block of audio, so samples and events are appended. Returning 0
// lets the synthesis go on.
int collect(short *wav, int count, espeak_EVENT *event)
{
    if (count > 0)
        raw_samples.insert(raw_samples.end(), wav, wav + count);
    for (; event != nullptr && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        if (event->type == espeakEVENT_PHONEME) {
            char name[9];
            // A phoneme name that fills all 8 bytes has no terminating zero, hence the ninth.
            std::memcpy(name, event->id.string, 8);
            name[8] = '\0';
            raw_events.push_back({static_cast<double>(event->sample), name});
        }
    }
    return 0;
}

void synthesise(const std::string &input, unsigned flags)
{
    raw_samples.clear();
    raw_events.clear();
    // The size includes the terminating zero, as espeak_Synth expects.
    espeak_Synth(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0, flags, nullptr, nullptr);
    espeak_Synchronize();
}

rendering to_voice_rate()
{
    rendering r;
    r.samples = resample_to_voice_rate(raw_samples);
    // Moves events onto the resampled time axis: sample 2205 at 22050 Hz becomes 1400 at 14000 Hz.
    for (const phoneme_event &e : raw_events)
        r.events.push_back({e.position * voice_rate / source_rate, e.name});
    return r;
}

fs::path system_data_directory()
{
    // Initialising with the default path only to ask where it is.
    espeak_ng_InitializePath(nullptr);
    const char *path = nullptr;
    espeak_Info(&path);
    if (path == nullptr)
        throw std::runtime_error("espeak-ng reports no data directory");
    return path;
}

} // namespace

void open_source_voice(const std::string &voice_file, int period)
{
    if (!fs::exists(voice_file))
        throw std::runtime_error("source voice file not found: " + voice_file);
    if (period < 20 || period > 400)
        throw std::runtime_error("a glottal period of " + std::to_string(period) + " samples is out of range");
    static bool opened_before = false;
    if (opened_before)
        throw std::runtime_error("a source voice was opened before in this process");
    // Set after the argument checks, so a wrong path or period can be corrected and tried again; a
    // failure from here on rules out another attempt in this process.
    opened_before = true;
    source_period = period;
    const fs::path system = system_data_directory();
    std::string pattern = (fs::temp_directory_path() / "orvena-espeak-XXXXXX").string();
    // mkdtemp replaces the X's in pattern with the name it created, so private_data is taken from
    // it only afterwards.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot make a temporary directory");
    private_data = pattern;
    for (const auto &entry : fs::directory_iterator(system)) {
        if (entry.path().filename() == "voices")
            continue;
        fs::create_symlink(entry.path(), private_data / entry.path().filename());
    }
    fs::create_directories(private_data / "voices");
    for (const auto &entry : fs::directory_iterator(system / "voices")) {
        // voices/test has to be a real directory to receive the voice file; a link would put the
        // copy into the system's data.
        if (entry.path().filename() != "test")
            fs::create_symlink(entry.path(), private_data / "voices" / entry.path().filename());
    }
    fs::create_directories(private_data / "voices" / "test");
    fs::copy_file(voice_file, private_data / "voices" / "test" / "orvena-source");

    // Without the phoneme event flag, collect would get no phoneme names and segment_carrier
    // nothing to match.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 200, private_data.c_str(),
                                       espeakINITIALIZE_PHONEME_EVENTS);
    if (rate != source_rate)
        throw std::runtime_error("espeak-ng did not start at 22050 Hz");
    if (espeak_SetVoiceByName("test/orvena-source") != EE_OK)
        throw std::runtime_error("espeak-ng cannot load the source voice");
    espeak_SetSynthCallback(collect);
}

void close_source_voice()
{
    espeak_Terminate();
    // remove_all deletes the links themselves and does not follow them, so the system's data
    // stays.
    if (!private_data.empty())
        fs::remove_all(private_data);
    private_data.clear();
}

int glottal_period()
{
    // The period is kept after close_source_voice; 0 means no voice was ever opened.
    if (source_period == 0)
        throw std::runtime_error("no source voice is open");
    return source_period;
}

double source_f0_hz() { return static_cast<double>(voice_rate) / glottal_period(); }

std::string source_version()
{
    const char *path = nullptr;
    const char *version = espeak_Info(&path);
    return version != nullptr ? version : "?";
}

rendering render_phonemes(const std::string &phonemes, int rate_wpm)
{
    // The rate persists inside espeak-ng between calls, so each render sets it again; otherwise
    // the 80 of measure_source_f0 would carry over.
    espeak_SetParameter(espeakRATE, rate_wpm > 0 ? rate_wpm : 175, 0);
    synthesise("[[" + phonemes + "]]", espeakCHARS_UTF8 | espeakPHONEMES);
    return to_voice_rate();
}

rendering render_text(const std::string &text)
{
    espeak_SetParameter(espeakRATE, 175, 0);
    synthesise(text, espeakCHARS_UTF8);
    return to_voice_rate();
}

double measure_source_f0()
{
    espeak_SetParameter(espeakRATE, 80, 0);
    synthesise("[[t'a:a:a:]]", espeakCHARS_UTF8 | espeakPHONEMES);
    const std::vector<short> x = raw_samples;
    // The middle third: steady voicing, away from onset and offset.
    const std::size_t begin = x.size() / 3;
    const std::size_t span = x.size() / 3;
    const double nominal = static_cast<double>(source_rate) / source_f0_hz();
    const int periods = 10;
    // The correlation reads up to 31 samples beyond ten periods past the middle third; the margin
    // of 40 covers that.
    if (begin + span + static_cast<std::size_t>(nominal * periods) + 40 >= x.size())
        throw std::runtime_error("F0 rendering too short");
    auto correlation = [&](int lag) {
        double s = 0, a = 0, b = 0;
        for (std::size_t i = begin; i < begin + span; ++i) {
            const double u = x[i], v = x[i + static_cast<std::size_t>(lag)];
            s += u * v;
            a += u * u;
            b += v * v;
        }
        // Dividing by both energies keeps a change in level from shifting the peak, and the small
        // constant avoids a division by zero in silence.
        return s / std::sqrt(a * b + 1e-9);
    };
    // Ten periods at once, so that a parabolic peak gives the period to a
    // small fraction of a sample.
    const int centre = static_cast<int>(std::lround(nominal * periods));
    int best = centre;
    double best_value = -2;
    for (int lag = centre - 30; lag <= centre + 30; ++lag) {
        const double c = correlation(lag);
        if (c > best_value) {
            best_value = c;
            best = lag;
        }
    }
    // Fits a parabola through the peak and its neighbours: 0.90, 0.98 and 0.94 give a shift of
    // about +0.17 samples. At 140 Hz ten periods span 1575 samples, so an error in the shift
    // counts only a tenth per period.
    const double left = correlation(best - 1), right = correlation(best + 1);
    const double denominator = left - 2 * best_value + right;
    const double shift = denominator != 0 ? 0.5 * (left - right) / denominator : 0.0;
    return static_cast<double>(source_rate) * periods / (best + shift);
}

} // namespace voice_builder
