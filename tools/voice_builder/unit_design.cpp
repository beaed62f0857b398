#include "unit_design.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "carriers.h"
#include "espeak_source.h"
#include "sample_pool_packing.h"
#include "sound_codes.h"
#include "synthesis/period_extraction.h"

namespace voice_builder {

namespace {

// r and the nasals m n n' (codes 35 to 38), held as long stretches like the voiced fricatives
bool is_held_sonorant(int code) { return code >= 35 && code <= 38; }
// Noise cut from each pair's own carrier: the voiceless fricatives, w and z,
// whose context shapes it most; z' z. and the nasals stay shared held
// stretches (the pool has no room for their own ones as well)
bool own_carrier_noise(int code) { return is_voiceless_fricative(code) || code == code_w || code == code_z; }

// The held voiced sounds: stretches whose voicing follows the pitch
bool is_held_voiced(int code) { return is_voiced_fricative(code) || is_held_sonorant(code); }

// b d g
bool is_voiced_stop(int code) { return code >= 9 && code <= 11; }

// The engine plays a unit's period less the pitch value, which is -2 at
// the default setting: a voiced unit's period is the glottal period less 2.
constexpr int default_pitch_lengthening = 2;
// how far the engine moves its window over a held stretch each time it reads one
constexpr int noise_step = orvena::noise_step;
int voiced_period() { return glottal_period() - default_pitch_lengthening; }
constexpr int fade_into_silence = 3;   // crossfade periods from a voiced sound into a long silence
// A held stretch starts this much before the phase where periods are cut,
// so that its windows, which always start at that point, hold the glottal
// pulse 33 samples in. For the default voice (100 samples) a window of 49
// samples (the shortest period the engine plays) still reaches past it, one
// of 130 (pitch -10) ends before the peak of the next pulse, with only the
// first few samples of its rise; for a period of 70 the windows run from 40
// samples (pitch +10) to 100 (pitch -10), the next pulse at 103. By
// measurement on the default voice: among leads of 0 to 25 samples, 10 to
// 14 give the lowest distances (the figures move by 0.01 dB from one lead
// to the next).
constexpr int held_cut_lead = 13;
constexpr int release_pad = 30;        // silence kept in front of a burst for the envelope's rise
constexpr int long_unit = 600;
constexpr int highest_pitch_shortening = 30;  // pitch +10 plays the period 30 samples shorter
// The windows of a held stretch that crossfades into itself come back in a
// cycle; a cycle faster than this is heard (and measured) as a low tone
// under the voice's own.
constexpr int slowest_tone_hz = 70;
constexpr int widest_pitch_lengthening = 48;  // lowest pitch setting with a question's dip
constexpr int longest_period = 1900;
constexpr double stressed_share = 0.35;  // vowels carrying word stress in running text
constexpr double stored_peak = 1500.0;   // the 99.99th percentile of the material
constexpr double stored_clip = 1700.0;   // x 19 (stressed amplitude) stays inside 16 bits

// Releases are capped: espeak-ng aspirates p t k, Polish does not.
int release_cap(int code)
{
    if (code >= 20 && code <= 22)
        return 450;
    if (code >= 9 && code <= 11)
        return 350;
    return 1890;
}

struct analysed_pair {
    int left = 0, right = 0;
    carrier c;
    std::string phonemes;
    rendering r;
    std::vector<interval> iv;
    std::vector<int> phase;
    double scale_left = 1, scale_right = 1;
    bool ok = false;
    std::string error;
};

analysed_pair analyse(int left, int right, int bar_stop)
{
    analysed_pair a;
    a.left = left;
    a.right = right;
    a.c = make_carrier(left, right, bar_stop);
    a.phonemes = to_espeak_phonemes(a.c.codes, a.c.stressed);
    a.r = render_phonemes(a.phonemes);
    if (!segment_carrier(a.c.codes, a.r, a.iv, a.error))
        return a;
    // A second rendering with the stress on the context vowel gives the
    // unstressed durations; the unit durations mix the two.
    const int st = a.c.stressed;
    const int l = a.c.left_position;
    const rendering plain = render_phonemes(to_espeak_phonemes(a.c.codes, st != 2 ? 2 : -1));
    std::vector<interval> iv2;
    if (!segment_carrier(a.c.codes, plain, iv2, a.error))
        return a;
    if (st == l || st == l + 1) {
        double s[2];
        for (int k = 0; k < 2; ++k) {
            const auto &i1 = a.iv[static_cast<std::size_t>(l + k)];
            const auto &i2 = iv2[static_cast<std::size_t>(l + k)];
            const double d1 = i1.end - i1.begin, d2 = i2.end - i2.begin;
            s[k] = d1 > 0 ? (stressed_share * d1 + (1 - stressed_share) * d2) / d1 : 1.0;
        }
        a.scale_left = s[0];
        a.scale_right = s[1];
    }
    a.phase = cut_phase_map(a.r.samples);
    a.ok = true;
    return a;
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

int clamp_period(double p)
{
    return static_cast<int>(std::max(2.0, std::min(static_cast<double>(longest_period), std::round(p))));
}

struct builder {
    pool_packing pool;
    double gain = 1;
    std::map<int, signal> held;                // one stretch per shared held voiced sound
    std::map<int, voice_unit> release;         // one shared release per stop and affricate

    std::vector<int16_t> quantise(const signal &x, std::size_t begin, std::size_t count) const
    {
        std::vector<int16_t> q(count);
        for (std::size_t i = 0; i < count; ++i) {
            const double v = std::max(-stored_clip, std::min(stored_clip, std::round(x[begin + i] * gain)));
            q[i] = static_cast<int16_t>(static_cast<int>(v) + stored_bias);
        }
        return q;
    }

    voice_unit silence(double period, int transitions = 0) const
    {
        voice_unit u;
        u.start = 0;
        u.length = 1;
        u.period = static_cast<int16_t>(clamp_period(period));
        u.transitions = static_cast<int16_t>(transitions);
        u.description = "silence";
        return u;
    }

    voice_unit period_at(const analysed_pair &a, double t, int transitions, bool from_t)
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
    voice_unit own_noise(const analysed_pair &a, int code, double from, double length, double first, double last)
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
    voice_unit voice_bar(const analysed_pair &a, double from, double to, double length)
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
    voice_unit noise_unit(int code, double duration)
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
    static void held_voicing(voice_unit &u, double duration)
    {
        u.period = static_cast<int16_t>(voiced_period());
        u.transitions = static_cast<int16_t>(crossfades_for(duration));
        u.material = "held voicing";
    }
};

} // namespace

designed_voice design_voice(const pair_counts &counts, const design_options &options,
                            const std::function<void(const std::string &)> &log)
{
    designed_voice out;
    builder b;
    b.pool.share_correlation = options.share_correlation;

    std::vector<std::pair<int, int>> pairs;
    for (const auto &[p, n] : counts)
        if (p != std::make_pair(0, 0) && kind_of(p.first) != sound_kind::none &&
            kind_of(p.second) != sound_kind::none)
            pairs.push_back(p);
    std::vector<analysed_pair> analysed;
    analysed.reserve(pairs.size());
    for (const auto &[l, r] : pairs) {
        const auto stop = options.bar_stop.find(l);
        analysed.push_back(analyse(l, r, r == lead_in_voiced && stop != options.bar_stop.end() ? stop->second : code_d));
        if (!analysed.back().ok) {
            out.failed_pairs.push_back({l, r});
            log("pair " + code_label(l) + " " + code_label(r) + " [[" + analysed.back().phonemes +
                "]]: " + analysed.back().error);
        }
    }

    // One gain for the whole voice, from the loudest material.
    {
        std::vector<double> magnitudes;
        for (const auto &a : analysed)
            if (a.ok)
                for (double v : a.r.samples)
                    magnitudes.push_back(std::fabs(v));
        const double peak = percentile(std::move(magnitudes), 99.99);
        b.gain = stored_peak / peak;
        log("carriers rendered: " + std::to_string(analysed.size()) + ", level " +
            std::to_string(peak) + ", gain " + std::to_string(b.gain));
    }

    // z' z., r and the nasals (w and z come from their own carriers): one
    // stretch of each, from a slow rendering of the sound held long (its
    // last third, nearest the vowel it leads into; the middle one for r),
    // starting held_cut_lead before the glottal phase where periods are cut
    // and holding whole periods as blocks, so that any read offset starts a
    // window at the same phase. Every unit of the sound reads the
    // same stretch: crossfades between different ones cost more on the
    // distances.
    for (int f : {18, 19, 35, 36, 37, 38}) {
        if (is_held_sonorant(f) && !options.held_sonorants)
            continue;
        const std::string &p = espeak_phoneme(f);
        const rendering r = render_phonemes("t'a" + p + p + p + "a", 80);
        double t0 = -1, t1 = -1;
        for (const auto &e : r.events) {
            if (t0 < 0 && e.name == p)
                t0 = e.position;
            else if (t0 >= 0 && e.name != p) {
                t1 = e.position;
                break;
            }
        }
        if (t0 < 0 || t1 < 0)
            throw std::runtime_error("no held rendering of " + code_label(f));
        const int a = static_cast<int>(t0), z = static_cast<int>(t1);
        const std::vector<int> phase = cut_phase_map(r.samples);
        const int from = period_start(r.samples, phase, a + (z - a) / 6, true) - held_cut_lead;
        const int periods = (z - (z - a) / 6 - from) / 3 / glottal_period();
        const int part = periods * glottal_period();
        const int third = f == code_r ? 1 : 2;
        const signal blocks = held_blocks(r.samples, from + third * part, periods);
        signal &held = b.held[f];
        if (f != code_r) {
            held = blocks;
        } else {
            // Each period twice: where a crossfade reads two windows a period
            // (most of the sound), the trill keeps its own speed.
            for (auto k = blocks.begin(); k != blocks.end(); k += noise_step)
                for (int twice = 0; twice < 2; ++twice)
                    held.insert(held.end(), k, k + noise_step);
        }
        log("held " + code_label(f) + ": a stretch of " + std::to_string(part));
    }

    // Shared releases, from a carrier with the release between its lead-in
    // and a (as it stands inside words), else any carrier with it before a.
    for (int pass = 0; pass < 2; ++pass)
    for (const auto &a : analysed) {
        if (!a.ok)
            continue;
        for (std::size_t i = 0; i + 1 < a.c.codes.size(); ++i) {
            const int c = a.c.codes[i];
            if (kind_of(c) != sound_kind::release || a.c.codes[i + 1] != code_a || b.release.count(c))
                continue;
            if (pass == 0 && (i == 0 || a.c.codes[i - 1] != lead_in_for(c)))
                continue;
            const int s0 = a.iv[i].begin, e0 = a.iv[i].end;
            int length = std::min(release_cap(c), e0 - s0 + release_pad);
            if (options.short_voiced_releases && is_voiced_stop(c))
                length = std::min(length, release_pad + glottal_period());
            const int begin = std::max(0, s0 - release_pad);
            voice_unit u;
            u.start = add_material(b.pool, "release " + std::to_string(c),
                                   b.quantise(a.r.samples, static_cast<std::size_t>(begin),
                                              static_cast<std::size_t>(length)),
                                   material::release);
            u.length = static_cast<int16_t>(length);
            // a long release is read flat from its start at every pitch
            u.period = static_cast<int16_t>(length >= long_unit ? length - 50 : length - 2);
            u.material = "release";
            u.description = "release of " + code_label(c) + " from [[" + a.phonemes + "]]";
            b.release[c] = u;
            log("release " + code_label(c) + ": " + std::to_string(length) + " samples");
        }
    }

    auto body = [&](int code, const interval &v) -> double {
        if (is_voiceless_fricative(code) || is_voiced_fricative(code) ||
            (is_held_sonorant(code) && options.held_sonorants))
            return v.end - 0.3 * (v.end - v.begin);
        if (kind_of(code) == sound_kind::release) {
            const auto it = b.release.find(code);
            const int length = it != b.release.end() ? it->second.length : release_cap(code);
            return std::min<double>(v.end, v.begin - release_pad + length);
        }
        return (v.begin + v.end) / 2.0;
    };

    std::vector<char> done(static_cast<std::size_t>(42 * 42), 0);
    for (auto &a : analysed) {
        if (!a.ok)
            continue;
        const int L = a.left, R = a.right;
        const std::size_t il = static_cast<std::size_t>(a.c.left_position);
        const interval vl = a.iv[il], vr = a.iv[il + 1];
        const double bnd = vl.end;
        // voiced fricatives keep their noise: long stretches, like the voiceless ones
        auto layout_kind = [&](int c) {
            if (is_held_sonorant(c) && options.held_sonorants)
                return sound_kind::noise;
            return is_voiced_fricative(c) && options.voiced_fricative_stretches ? sound_kind::noise : kind_of(c);
        };
        const sound_kind tl = layout_kind(L), tr = layout_kind(R);
        const double a0 = body(L, vl), a3 = body(R, vr);
        // carrier time to voice time: each code's part scaled to its mix of
        // stressed and unstressed duration
        auto T = [&](double t) { return bnd + (t - bnd) * (t < bnd ? a.scale_left : a.scale_right); };
        auto D = [&](double x, double y) { return T(y) - T(x); };
        // a fricative stretch: from the carrier itself for voiceless ones and
        // w, from the shared held rendering for the other voiced ones
        auto fricative = [&](int code, double from, double to, const interval &v) -> voice_unit {
            if (own_carrier_noise(code))
                return b.own_noise(a, code, from, D(from, to), v.begin, v.end);
            return b.noise_unit(code, D(from, to));
        };
        std::vector<voice_unit> s;
        const double P = glottal_period();
        // A held voiced left sound: its stretch twice, so that it crossfades
        // into itself and stays steady up to the boundary (a crossfade into
        // the next sound would run over the whole segment), the second time
        // one period long, or the fade into a long silence; the right sound
        // in one unit.
        auto held_left_layout = [&](const voice_unit *bar) -> std::vector<voice_unit> {
            voice_unit held = fricative(L, a0, bnd, vl);
            const double gap = D(bnd, a3);
            if (tr == sound_kind::voiced && bar == nullptr) {
                // it crossfades into the vowel's first period over its part of the pair
                const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
                return {held, b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                        b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
            }
            if (tr == sound_kind::noise && !is_held_voiced(R)) {
                const double mid = bnd + 0.35 * (vr.end - vr.begin);
                return {held, fricative(R, bnd, mid, vr), fricative(R, mid, a3, vr)};
            }
            if (tr == sound_kind::noise) {
                // the right sound twice: it crossfades into itself, then passes on
                voice_unit right = fricative(R, bnd, a3, vr);
                voice_unit last = right;
                last.transitions = 0;
                if (right.transitions == 0)
                    last = b.silence(2);
                else
                    right.transitions = static_cast<int16_t>(right.transitions - 1);
                return {held, right, last};
            }
            if (bar == nullptr && gap >= 150) {
                // it fades over its part of the pair into a silence of the voiced period
                return {held, b.silence(voiced_period(), 0),
                        b.silence(voiced_period(), std::max(0, crossfades_for(gap) - 1))};
            }
            // Before a voice bar or a short silence it stays steady: its
            // stretch twice, the second time one period long (a crossfade
            // into the 2-sample silence would shorten the periods).
            voice_unit end = held;
            end.transitions = 0;
            if (held.transitions > 0)
                held.transitions = static_cast<int16_t>(held.transitions - 1);
            else
                end = b.silence(2);
            if (bar != nullptr)
                return {held, end, *bar};
            return {held, end, b.silence(std::max(2.0, gap - 2))};
        };
        if (R == lead_in_voiced && options.voice_bar_stretches) {
            // The whole bar up to the release, with the transition out of the
            // sound before it (the carrier's stop is the one whose place most
            // often follows a bar after this sound).
            const double bar_end = vr.end - release_pad;
            voice_unit bar = b.voice_bar(a, bnd, bar_end, D(bnd, bar_end));
            if (tl == sound_kind::voiced)
                s = {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false), b.period_at(a, bnd - P, 0, false),
                     bar};
            else if (tl == sound_kind::noise && is_held_voiced(L))
                s = held_left_layout(&bar);
            else if (tl == sound_kind::noise)
                s = {fricative(L, a0, bnd, vl), b.silence(2), bar};
            else if (tl == sound_kind::silence)
                s = {b.silence(D(a0, bnd) - 2), b.silence(2), bar};
            else
                s = {b.silence(2), b.silence(2), bar};
        } else if (L == lead_in_voiced && tr == sound_kind::release && options.voice_bar_stretches) {
            // the bar before it fades into the first silence
            s = {b.silence(voiced_period(), 0), b.silence(2), b.release.at(R)};
        } else if (tl == sound_kind::voiced) {
            if (tr == sound_kind::voiced) {
                // the transition: two periods before the boundary to one after it
                const double a1 = std::max(a0 + (bnd - a0) / 2, bnd - 2 * P);
                const double a2 = std::min(bnd + P, bnd + (a3 - bnd) / 2);
                s = {b.period_at(a, a0, crossfades_for(D(a0, a1)), false),
                     b.period_at(a, a1, crossfades_for(D(a1, a2)), false),
                     b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
            } else if (tr == sound_kind::silence) {
                const double gap = D(bnd, a3);
                if (gap < 150) {
                    s = {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false),
                         b.period_at(a, bnd - P, 0, false), b.silence(std::max(2.0, gap - 2))};
                } else {
                    // the sound fades out over its last periods before the silence
                    const double a1 = std::max(a0 + P, bnd - (fade_into_silence + 1) * P);
                    s = {b.period_at(a, a0, crossfades_for(D(a0, a1)), false),
                         b.period_at(a, a1, fade_into_silence, false),
                         b.silence(voiced_period(), crossfades_for(gap))};
                }
            } else if (tr == sound_kind::noise) {
                s = {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false),
                     b.period_at(a, bnd - P, 0, false), fricative(R, bnd, a3, vr)};
            } else if (tr == sound_kind::release) {
                const double rs = vr.begin - release_pad;
                s = {b.period_at(a, a0, crossfades_for(D(a0, rs) - P), false),
                     b.period_at(a, rs - P, 0, false), b.release.at(R)};
            }
        } else if (tl == sound_kind::silence) {
            if (tr == sound_kind::voiced) {
                const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
                s = {b.silence(D(a0, bnd) - P - 2, 1),
                     b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                     b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
            } else if (tr == sound_kind::noise && is_held_voiced(R)) {
                // one unit, so that a short sound is not drawn out to two periods
                s = {b.silence(D(a0, vr.begin) - 2), b.silence(2), fricative(R, vr.begin, a3, vr)};
            } else if (tr == sound_kind::noise) {
                const double s1 = vr.begin + 0.35 * (vr.end - vr.begin);
                s = {b.silence(D(a0, vr.begin) - 2), fricative(R, vr.begin, s1, vr),
                     fricative(R, s1, a3, vr)};
            } else if (tr == sound_kind::release) {
                const double half = D(a0, vr.begin - release_pad) / 2.0;
                s = {b.silence(half - 2), b.silence(half - 2), b.release.at(R)};
            } else {
                const double third = D(a0, a3) / 3.0;
                s = {b.silence(third - 2), b.silence(third - 2), b.silence(third - 2)};
            }
        } else if (tl == sound_kind::noise && is_held_voiced(L)) {
            s = held_left_layout(nullptr);
        } else if (tl == sound_kind::noise) {
            voice_unit first = fricative(L, a0, bnd, vl);
            if (tr == sound_kind::voiced) {
                const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
                s = {first, b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                     b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
            } else if (tr == sound_kind::noise && is_held_voiced(R)) {
                s = {first, b.silence(2), fricative(R, bnd, a3, vr)};
            } else if (tr == sound_kind::noise) {
                const double mid = bnd + 0.35 * (vr.end - vr.begin);
                s = {first, fricative(R, bnd, mid, vr), fricative(R, mid, a3, vr)};
            } else {
                const double d = D(bnd, a3);
                s = {first, b.silence(2),
                     d >= 150 ? b.silence(voiced_period(), crossfades_for(d)) : b.silence(std::max(2.0, d - 2))};
            }
        } else if (tl == sound_kind::release) {
            if (tr == sound_kind::noise && is_held_voiced(R)) {
                s = {b.silence(2), b.silence(2), fricative(R, bnd, a3, vr)};
            } else if (tr == sound_kind::noise) {
                const double mid = bnd + 0.35 * (vr.end - vr.begin);
                s = {b.silence(2), fricative(R, bnd, mid, vr), fricative(R, mid, a3, vr)};
            } else if (tr == sound_kind::voiced) {
                const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
                s = {b.silence(2), b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                     b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
            } else {
                const double d = D(a0, a3);
                s = {b.silence(2), b.silence(2),
                     d >= 150 ? b.silence(voiced_period(), crossfades_for(d)) : b.silence(std::max(2.0, d - 2))};
            }
        }
        if (s.size() != 3) {
            log("pair " + code_label(L) + " " + code_label(R) + ": no layout, filled from related pairs");
            continue;
        }
        for (int k = 0; k < 3; ++k) {
            voice_unit &u = out.units[static_cast<std::size_t>(unit_number(L, R, k))];
            u = s[static_cast<std::size_t>(k)];
            u.description += " in [[" + a.phonemes + "]]";
            u.rendered = true;
        }
        done[static_cast<std::size_t>(L * 42 + R)] = 1;
    }

    // The pause after a pause: the silence at the end of a phrase.
    for (int k = 0; k < 3; ++k) {
        out.units[static_cast<std::size_t>(k)] = b.silence(650);
        out.units[static_cast<std::size_t>(k)].description = "phrase-final silence";
        out.units[static_cast<std::size_t>(k)].rendered = true;
    }
    done[0] = 1;

    // Pairs without a carrier of their own: the left segment of a rendered
    // pair (left, x) and the other two of a rendered pair (y, right), with x
    // of the same kind as right and y of the same kind as left where possible,
    // the more frequent pair first.
    std::vector<std::pair<int, int>> rendered_pairs;
    for (int p = 1; p < 42 * 42; ++p)
        if (done[static_cast<std::size_t>(p)])
            rendered_pairs.push_back({p / 42, p % 42});
    auto frequency = [&](const std::pair<int, int> &p) {
        const auto it = counts.find(p);
        return it != counts.end() ? it->second : 0L;
    };
    int filled = 0;
    for (int L = 0; L < 42; ++L) {
        for (int R = 0; R < 42; ++R) {
            if (done[static_cast<std::size_t>(L * 42 + R)])
                continue;
            ++filled;
            std::vector<std::pair<int, int>> lx, ry;
            for (const auto &p : rendered_pairs) {
                if (p.first == L)
                    lx.push_back(p);
                if (p.second == R)
                    ry.push_back(p);
            }
            std::stable_sort(lx.begin(), lx.end(), [&](const auto &x, const auto &y) {
                const bool ax = kind_of(x.second) != kind_of(R), ay = kind_of(y.second) != kind_of(R);
                if (ax != ay)
                    return !ax;
                return frequency(x) > frequency(y);
            });
            std::stable_sort(ry.begin(), ry.end(), [&](const auto &x, const auto &y) {
                const bool ax = kind_of(x.first) != kind_of(L), ay = kind_of(y.first) != kind_of(L);
                if (ax != ay)
                    return !ax;
                return frequency(x) > frequency(y);
            });
            auto &u0 = out.units[static_cast<std::size_t>(unit_number(L, R, 0))];
            auto &u1 = out.units[static_cast<std::size_t>(unit_number(L, R, 1))];
            auto &u2 = out.units[static_cast<std::size_t>(unit_number(L, R, 2))];
            if (!lx.empty()) {
                u0 = out.units[static_cast<std::size_t>(unit_number(lx[0].first, lx[0].second, 0))];
                u0.description = "borrowed from " + code_label(lx[0].first) + " " + code_label(lx[0].second);
            } else {
                u0 = b.silence(voiced_period(), 2);
                u0.description = "filler silence";
            }
            if (!ry.empty()) {
                for (int k = 1; k <= 2; ++k) {
                    auto &u = k == 1 ? u1 : u2;
                    u = out.units[static_cast<std::size_t>(unit_number(ry[0].first, ry[0].second, k))];
                    u.description = "borrowed from " + code_label(ry[0].first) + " " + code_label(ry[0].second);
                }
            } else {
                u1 = b.silence(voiced_period(), 1);
                u2 = b.silence(voiced_period(), 1);
                u1.description = u2.description = "filler silence";
            }
            u0.rendered = u1.rendered = u2.rendered = false;
        }
    }

    for (const auto &[kind, n] : b.pool.blocks) {
        const char *name = kind == material::period ? "periods" : kind == material::noise ? "noise" : "releases";
        log(std::string("pool ") + name + ": " + std::to_string(n.first) + " blocks, " +
            std::to_string(n.second) + " samples");
    }
    log("periods shared with a near-identical one: " + std::to_string(b.pool.shared_periods));
    log("pairs rendered: " + std::to_string(rendered_pairs.size() + 1) + ", filled from related pairs: " +
        std::to_string(filled));
    out.pool_used = static_cast<long>(b.pool.stored.size());
    if (out.pool_used > pool_capacity)
        throw std::runtime_error("the material does not fit into the sample pool: " +
                                 std::to_string(out.pool_used) + " samples");
    std::copy(b.pool.stored.begin(), b.pool.stored.end(), out.tables.sample_pool.begin());
    for (int u = 0; u < unit_total; ++u) {
        const voice_unit &x = out.units[static_cast<std::size_t>(u)];
        out.tables.unit_start[static_cast<std::size_t>(u)] = x.start;
        out.tables.unit_length[static_cast<std::size_t>(u)] = x.length;
        out.tables.unit_period[static_cast<std::size_t>(u)] = x.period;
        out.tables.unit_transitions[static_cast<std::size_t>(u)] = x.transitions;
    }
    log("pool used: " + std::to_string(out.pool_used) + " of " + std::to_string(pool_capacity) + " samples");
    return out;
}

std::string describe_units(const designed_voice &v)
{
    std::ostringstream o;
    o << "# unit\tleft\tright\tsegment\tstart\tlength\tperiod\ttransitions\torigin\tmaterial\tdescription\n";
    for (int u = 0; u < unit_total; ++u) {
        const voice_unit &x = v.units[static_cast<std::size_t>(u)];
        o << u << '\t' << code_label(u / 3 / 42) << '\t' << code_label(u / 3 % 42) << '\t' << u % 3 << '\t'
          << x.start << '\t' << x.length << '\t' << x.period << '\t' << x.transitions << '\t'
          << (x.rendered ? "rendered" : "borrowed") << '\t' << x.material << '\t' << x.description
          << '\n';
    }
    return o.str();
}

} // namespace voice_builder
