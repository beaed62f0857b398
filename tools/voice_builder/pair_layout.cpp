#include "pair_layout.h"

#include <algorithm>

namespace voice_builder {

namespace {

// voiced fricatives keep their noise: long stretches, like the voiceless ones
sound_kind layout_kind(int c, const design_options &options)
{
    if (is_held_sonorant(c) && options.held_sonorants)
        return sound_kind::noise;
    return is_voiced_fricative(c) && options.voiced_fricative_stretches ? sound_kind::noise : kind_of(c);
}

// Where in the carrier the body of the sound lies, which a pair's units
// run from or to.
double body(const builder &b, const design_options &options, int code, const interval &v)
{
    if (is_voiceless_fricative(code) || is_voiced_fricative(code) || (is_held_sonorant(code) && options.held_sonorants))
        return v.end - 0.3 * (v.end - v.begin);
    if (kind_of(code) == sound_kind::release) {
        const auto it = b.release.find(code);
        const int length = it != b.release.end() ? it->second.length : release_cap(code);
        return std::min<double>(v.end, v.begin - release_pad + length);
    }
    return (v.begin + v.end) / 2.0;
}

// The three units of one rendered pair: from the body of its left sound
// (a0) over the boundary (bnd) to the body of its right one (a3), laid out
// by the kinds of the two sounds.
struct pair_layout {
    pair_layout(builder &b_, const analysed_pair &a_, const design_options &options_)
        : b(b_), a(a_), options(options_), L(a_.left), R(a_.right),
          vl(a_.iv[static_cast<std::size_t>(a_.c.left_position)]),
          vr(a_.iv[static_cast<std::size_t>(a_.c.left_position) + 1]), bnd(vl.end),
          tl(layout_kind(L, options_)), tr(layout_kind(R, options_)), a0(body(b_, options_, L, vl)),
          a3(body(b_, options_, R, vr)), P(glottal_period())
    {
    }

    builder &b;
    const analysed_pair &a;
    const design_options &options;
    const int L, R;
    const interval vl, vr;
    const double bnd;
    const sound_kind tl, tr;
    const double a0, a3;
    const double P;

    // carrier time to voice time: each code's part scaled to its mix of
    // stressed and unstressed duration
    double T(double t) const { return bnd + (t - bnd) * (t < bnd ? a.scale_left : a.scale_right); }
    double D(double x, double y) const { return T(y) - T(x); }

    // a fricative stretch: from the carrier itself for voiceless ones and
    // w, from the shared held rendering for the other voiced ones
    voice_unit fricative(int code, double from, double to, const interval &v)
    {
        if (own_carrier_noise(code))
            return b.own_noise(a, code, from, D(from, to), v.begin, v.end);
        return b.noise_unit(code, D(from, to));
    }

    std::vector<voice_unit> units();
    std::vector<voice_unit> held_left(const voice_unit *bar);
    std::vector<voice_unit> into_voice_bar();
    std::vector<voice_unit> from_voiced();
    std::vector<voice_unit> from_silence();
    std::vector<voice_unit> from_noise();
    std::vector<voice_unit> from_release();
};

// No units when no layout fits the pair.
std::vector<voice_unit> pair_layout::units()
{
    if (R == lead_in_voiced && options.voice_bar_stretches)
        return into_voice_bar();
    if (L == lead_in_voiced && tr == sound_kind::release && options.voice_bar_stretches) {
        // the bar before it fades into the first silence
        return {b.silence(voiced_period(), 0), b.silence(2), b.release.at(R)};
    }
    if (tl == sound_kind::voiced)
        return from_voiced();
    if (tl == sound_kind::silence)
        return from_silence();
    if (tl == sound_kind::noise && is_held_voiced(L))
        return held_left(nullptr);
    if (tl == sound_kind::noise)
        return from_noise();
    if (tl == sound_kind::release)
        return from_release();
    return {};
}

// A held voiced left sound: its stretch twice, so that it crossfades into
// itself and stays steady up to the boundary (a crossfade into the next
// sound would run over the whole segment), the second time one period long,
// or the fade into a long silence; the right sound in one unit.
std::vector<voice_unit> pair_layout::held_left(const voice_unit *bar)
{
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
}

std::vector<voice_unit> pair_layout::into_voice_bar()
{
    // The whole bar up to the release, with the transition out of the
    // sound before it (the carrier's stop is the one whose place most
    // often follows a bar after this sound).
    const double bar_end = vr.end - release_pad;
    voice_unit bar = b.voice_bar(a, bnd, bar_end, D(bnd, bar_end));
    if (tl == sound_kind::voiced)
        return {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false), b.period_at(a, bnd - P, 0, false),
                bar};
    else if (tl == sound_kind::noise && is_held_voiced(L))
        return held_left(&bar);
    else if (tl == sound_kind::noise)
        return {fricative(L, a0, bnd, vl), b.silence(2), bar};
    else if (tl == sound_kind::silence)
        return {b.silence(D(a0, bnd) - 2), b.silence(2), bar};
    else
        return {b.silence(2), b.silence(2), bar};
}

std::vector<voice_unit> pair_layout::from_voiced()
{
    if (tr == sound_kind::voiced) {
        // the transition: two periods before the boundary to one after it
        const double a1 = std::max(a0 + (bnd - a0) / 2, bnd - 2 * P);
        const double a2 = std::min(bnd + P, bnd + (a3 - bnd) / 2);
        return {b.period_at(a, a0, crossfades_for(D(a0, a1)), false),
                b.period_at(a, a1, crossfades_for(D(a1, a2)), false),
                b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
    } else if (tr == sound_kind::silence) {
        const double gap = D(bnd, a3);
        if (gap < 150) {
            return {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false),
                    b.period_at(a, bnd - P, 0, false), b.silence(std::max(2.0, gap - 2))};
        } else {
            // the sound fades out over its last periods before the silence
            const double a1 = std::max(a0 + P, bnd - (fade_into_silence + 1) * P);
            return {b.period_at(a, a0, crossfades_for(D(a0, a1)), false),
                    b.period_at(a, a1, fade_into_silence, false),
                    b.silence(voiced_period(), crossfades_for(gap))};
        }
    } else if (tr == sound_kind::noise) {
        return {b.period_at(a, a0, crossfades_for(D(a0, bnd) - P), false),
                b.period_at(a, bnd - P, 0, false), fricative(R, bnd, a3, vr)};
    } else if (tr == sound_kind::release) {
        const double rs = vr.begin - release_pad;
        return {b.period_at(a, a0, crossfades_for(D(a0, rs) - P), false),
                b.period_at(a, rs - P, 0, false), b.release.at(R)};
    }
    return {};
}

std::vector<voice_unit> pair_layout::from_silence()
{
    if (tr == sound_kind::voiced) {
        const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
        return {b.silence(D(a0, bnd) - P - 2, 1),
                b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
    } else if (tr == sound_kind::noise && is_held_voiced(R)) {
        // one unit, so that a short sound is not drawn out to two periods
        return {b.silence(D(a0, vr.begin) - 2), b.silence(2), fricative(R, vr.begin, a3, vr)};
    } else if (tr == sound_kind::noise) {
        const double s1 = vr.begin + 0.35 * (vr.end - vr.begin);
        return {b.silence(D(a0, vr.begin) - 2), fricative(R, vr.begin, s1, vr),
                fricative(R, s1, a3, vr)};
    } else if (tr == sound_kind::release) {
        const double half = D(a0, vr.begin - release_pad) / 2.0;
        return {b.silence(half - 2), b.silence(half - 2), b.release.at(R)};
    } else {
        const double third = D(a0, a3) / 3.0;
        return {b.silence(third - 2), b.silence(third - 2), b.silence(third - 2)};
    }
}

std::vector<voice_unit> pair_layout::from_noise()
{
    voice_unit first = fricative(L, a0, bnd, vl);
    if (tr == sound_kind::voiced) {
        const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
        return {first, b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
    } else if (tr == sound_kind::noise && is_held_voiced(R)) {
        return {first, b.silence(2), fricative(R, bnd, a3, vr)};
    } else if (tr == sound_kind::noise) {
        const double mid = bnd + 0.35 * (vr.end - vr.begin);
        return {first, fricative(R, bnd, mid, vr), fricative(R, mid, a3, vr)};
    } else {
        const double d = D(bnd, a3);
        return {first, b.silence(2),
                d >= 150 ? b.silence(voiced_period(), crossfades_for(d)) : b.silence(std::max(2.0, d - 2))};
    }
}

std::vector<voice_unit> pair_layout::from_release()
{
    if (tr == sound_kind::noise && is_held_voiced(R)) {
        return {b.silence(2), b.silence(2), fricative(R, bnd, a3, vr)};
    } else if (tr == sound_kind::noise) {
        const double mid = bnd + 0.35 * (vr.end - vr.begin);
        return {b.silence(2), fricative(R, bnd, mid, vr), fricative(R, mid, a3, vr)};
    } else if (tr == sound_kind::voiced) {
        const double a2 = std::min(bnd + 2 * P, bnd + (a3 - bnd) / 2);
        return {b.silence(2), b.period_at(a, bnd, crossfades_for(D(bnd, a2)), true),
                b.period_at(a, a2, crossfades_for(D(a2, a3)), false)};
    } else {
        const double d = D(a0, a3);
        return {b.silence(2), b.silence(2),
                d >= 150 ? b.silence(voiced_period(), crossfades_for(d)) : b.silence(std::max(2.0, d - 2))};
    }
}

} // namespace

std::vector<voice_unit> lay_out_pair(builder &b, const analysed_pair &a, const design_options &options)
{
    return pair_layout(b, a, options).units();
}

} // namespace voice_builder
