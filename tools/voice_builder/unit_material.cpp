#include "unit_material.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace voice_builder {

namespace {

constexpr int highest_pitch_shortening = 30;  // pitch +10 plays the period 30 samples shorter
// The windows of a held stretch that crossfades into itself come back in a
// cycle; a cycle faster than this is heard (and measured) as a low tone
// under the voice's own.
constexpr int slowest_tone_hz = 70;
constexpr int widest_pitch_lengthening = 48;  // lowest pitch setting with a question's dip
constexpr int longest_period = 1900;
constexpr double stored_clip = 1700.0;   // x 19 (stressed amplitude) stays inside 16 bits

int clamp_period(double p)
{
    return static_cast<int>(std::max(2.0, std::min(static_cast<double>(longest_period), std::round(p))));
}

} // namespace

// Releases are capped: espeak-ng aspirates p t k, Polish does not.
int release_cap(int code)
{
    if (code >= 20 && code <= 22)
        return 450;
    if (code >= 9 && code <= 11)
        return 350;
    return 1890;
}

int crossfades_for(double span)
{
    return std::max(0, static_cast<int>(std::lround(span / glottal_period())) - 1);
}

// The stored length of a held stretch: the shortest read flat, made longer
// by whole window steps until its cycle of windows at the highest pitch
// setting is slower than slowest_tone_hz. The two units of a crossfade
// read a window each per period, so an even number of windows comes back
// after half as many periods. For the default voice 600 samples (six windows
// of 70 samples: 210 samples); for a period of 70, 700 (seven of 40).
int held_stretch_length()
{
    const int shortest = glottal_period() - highest_pitch_shortening;
    for (int length = long_unit;; length += noise_step) {
        const int windows = (length - shortest) / noise_step + 1;
        const int periods = windows % 2 == 0 ? windows / 2 : windows;
        if (periods * shortest * slowest_tone_hz >= voice_rate)
            return length;
    }
}

// The engine reads a held stretch one window at a time, at a running offset
// that moves by noise_step samples per window. Stored as blocks of
// noise_step samples, each from the same phase of successive glottal
// periods of x (from begin on), every window starts at that phase; for a
// period of noise_step samples the blocks are simply the periods one after
// another. Stops early where a block would run past the end of x.
signal held_blocks(const signal &x, int begin, int periods)
{
    const int P = glottal_period();
    if (P > noise_step)
        throw std::runtime_error("a glottal period longer than the engine's window step");
    signal out;
    for (int k = 0; k < periods; ++k) {
        const int from = begin + k * P;
        if (from < 0 || static_cast<std::size_t>(from + noise_step) > x.size())
            break;
        out.insert(out.end(), x.begin() + from, x.begin() + from + noise_step);
    }
    if (out.empty())
        throw std::runtime_error("no whole block of held voicing");
    return out;
}

std::vector<int16_t> builder::quantise(const signal &x, std::size_t begin, std::size_t count) const
{
    std::vector<int16_t> q(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double v = std::max(-stored_clip, std::min(stored_clip, std::round(x[begin + i] * gain)));
        q[i] = static_cast<int16_t>(static_cast<int>(v) + stored_bias);
    }
    return q;
}

voice_unit builder::silence(double period, int transitions) const
{
    voice_unit u;
    u.start = 0;
    u.length = 1;
    u.period = static_cast<int16_t>(clamp_period(period));
    u.transitions = static_cast<int16_t>(transitions);
    u.description = "silence";
    return u;
}

voice_unit builder::period_at(const analysed_pair &a, double t, int transitions, bool from_t)
{
    const int c = period_start(a.r.samples, a.phase, t, from_t);
    const int P = glottal_period();
    voice_unit u;
    u.start = add_material(pool, a.phonemes + "@" + std::to_string(c),
                           quantise(a.r.samples, static_cast<std::size_t>(c), static_cast<std::size_t>(P)),
                           material::period);
    u.length = static_cast<int16_t>(P);
    u.period = static_cast<int16_t>(voiced_period());
    u.transitions = static_cast<int16_t>(transitions);
    u.material = "period";
    u.description = "period at " + std::to_string(c) + " of [[" + a.phonemes + "]]";
    return u;
}

// A stretch of a fricative cut from the pair's own carrier, so that it
// keeps the carrier's onset, offset and transitions. It lasts `length`
// samples at the default pitch, taken from `from` on but not past the end
// of the sound (first..last). The stored stretch is at least 600 samples
// and longer than the period at every pitch, so the join reads it flat;
// at the default pitch its running offset is 0 whenever the stretch is
// less than 100 samples longer than the period, and beyond the cut the
// same noise follows again.
voice_unit builder::own_noise(const analysed_pair &a, int code, double from, double length, double first, double last)
{
    const int target = std::max(4, static_cast<int>(std::lround(length)));
    double begin = std::min(from, last - target);
    begin = std::max(begin, first);
    int b0 = static_cast<int>(std::lround(begin));
    int available = std::max(1, std::min(target, static_cast<int>(a.r.samples.size()) - b0));
    std::vector<int16_t> cut;
    if (is_held_voiced(code)) {
        // whole periods from just before a cut, as blocks that every
        // read offset starts at the same phase
        const int P = glottal_period();
        b0 = std::max(0, period_start(a.r.samples, a.phase, begin, false) - held_cut_lead);
        const int end = std::min(static_cast<int>(std::lround(last)), b0 + std::max(target, P));
        const signal blocks = held_blocks(a.r.samples, b0, std::max(1, (end - b0) / P));
        cut = quantise(blocks, 0, blocks.size());
    } else {
        cut = quantise(a.r.samples, static_cast<std::size_t>(b0), static_cast<std::size_t>(available));
    }
    std::vector<int16_t> stored;
    std::size_t wanted = static_cast<std::size_t>(
        std::max(long_unit, target + widest_pitch_lengthening + 4));
    // a held voiced stretch is read a period at a time, so the held
    // stretch length will do, whatever the duration
    if (is_held_voiced(code))
        wanted = static_cast<std::size_t>(held_stretch_length());
    while (stored.size() < wanted)
        stored.insert(stored.end(), cut.begin(), cut.end());
    stored.resize(wanted);
    voice_unit u;
    u.start = add_material(pool, a.phonemes + "#" + std::to_string(b0) + "+" + std::to_string(target), stored,
                           material::noise);
    u.length = static_cast<int16_t>(stored.size());
    u.period = static_cast<int16_t>(clamp_period(target - 2));
    u.material = "noise";
    u.description = "noise of " + code_label(code) + " at " + std::to_string(b0) + " of [[" + a.phonemes + "]]";
    if (is_held_voiced(code))
        held_voicing(u, length);
    return u;
}

// The voice bar of a voiced stop from the pair's own carrier, as one
// long unit read flat: the join's per-period envelope would spread the
// bar's low murmur into harmonics far up the spectrum. It is held
// voicing, so its murmur follows the pitch; it starts at the glottal
// phase where periods are cut (it follows the period before it without a
// phase jump) and keeps whole periods as blocks read at the same phase,
// the last one repeated up to the held stretch length. It lasts one
// period less than the bar: the pair of the bar and its stop begins with
// a period of silence, into which the bar fades.
voice_unit builder::voice_bar(const analysed_pair &a, double from, double to, double length)
{
    const int begin = period_start(a.r.samples, a.phase, from, true);
    const int periods = std::max(1, (static_cast<int>(std::lround(to)) - begin) / glottal_period());
    const signal blocks = held_blocks(a.r.samples, begin, periods);
    std::vector<int16_t> stored = quantise(blocks, 0, blocks.size());
    const std::vector<int16_t> last(stored.end() - noise_step, stored.end());
    const std::size_t wanted = static_cast<std::size_t>(held_stretch_length());
    while (stored.size() < wanted)
        stored.insert(stored.end(), last.begin(), last.end());
    stored.resize(wanted);
    voice_unit u;
    u.start = add_material(pool, a.phonemes + "bar" + std::to_string(begin), stored, material::noise);
    u.length = static_cast<int16_t>(stored.size());
    u.period = static_cast<int16_t>(voiced_period());
    u.transitions = static_cast<int16_t>(std::max(0, crossfades_for(length) - 1));
    u.material = "voice bar";
    u.description = "voice bar at " + std::to_string(begin) + " of [[" + a.phonemes + "]]";
    return u;
}

// The shared held stretch of z z' z. or a nasal.
voice_unit builder::noise_unit(int code, double duration)
{
    const signal &m = held.at(code);
    voice_unit u;
    u.start = add_material(pool, "held " + std::to_string(code), quantise(m, 0, m.size()), material::noise);
    u.length = static_cast<int16_t>(m.size());
    u.description = "held stretch of " + code_label(code);
    held_voicing(u, duration);
    return u;
}

// A held voiced stretch plays like a vowel: the voiced period, its
// duration in the crossfade count. The join reads it flat, one window of
// the period's length at a time from the running offset; the offset is a
// multiple of noise_step and the stretch holds blocks of whole periods
// from held_cut_lead before a cut, so each window starts at that phase
// with one glottal pulse and its voicing follows the pitch, while every
// window reads another stretch of its noise.
void builder::held_voicing(voice_unit &u, double duration)
{
    u.period = static_cast<int16_t>(voiced_period());
    u.transitions = static_cast<int16_t>(crossfades_for(duration));
    u.material = "held voicing";
}

} // namespace voice_builder
