#include "unit_design.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "carriers.h"
#include "espeak_source.h"
#include "pair_layout.h"
#include "sample_pool_packing.h"
#include "sound_codes.h"
#include "unit_material.h"

// The design in its steps: every produced pair's carrier rendered and
// analysed, one gain for the voice, the shared held stretches and releases,
// each rendered pair laid out (pair_layout.cpp) from the material the
// builder cuts (unit_material.cpp), the other pairs filled from related
// ones, and the tables written.

namespace voice_builder {

namespace {

using logger = std::function<void(const std::string &)>;

constexpr double stressed_share = 0.35;  // vowels carrying word stress in running text
constexpr double stored_peak = 1500.0;   // the 99.99th percentile of the material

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

// Every produced pair but the pause after a pause, rendered and analysed;
// the pairs that cannot be are listed as failed.
std::vector<analysed_pair> analyse_pairs(const pair_counts &counts, const design_options &options,
                                         designed_voice &out, const logger &log)
{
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
    return analysed;
}

// One gain for the whole voice, from the loudest material.
void set_gain(builder &b, const std::vector<analysed_pair> &analysed, const logger &log)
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
void make_held_stretch(builder &b, int f, const logger &log)
{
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

// The shared release of the code at i in a's carrier.
voice_unit shared_release(builder &b, const analysed_pair &a, std::size_t i, const design_options &options)
{
    const int c = a.c.codes[i];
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
    return u;
}

// Shared releases, from a carrier with the release between its lead-in
// and a (as it stands inside words), else any carrier with it before a.
void make_shared_releases(builder &b, const std::vector<analysed_pair> &analysed, const design_options &options,
                          const logger &log)
{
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
            b.release[c] = shared_release(b, a, i, options);
            log("release " + code_label(c) + ": " + std::to_string(b.release[c].length) + " samples");
        }
    }
}

// The units of every rendered pair that has a layout, marked done.
void lay_out_rendered_pairs(designed_voice &out, builder &b, const std::vector<analysed_pair> &analysed,
                            const design_options &options, std::vector<char> &done, const logger &log)
{
    for (const auto &a : analysed) {
        if (!a.ok)
            continue;
        const int L = a.left, R = a.right;
        const std::vector<voice_unit> s = lay_out_pair(b, a, options);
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
}

// The rendered pairs a pair (L, R) may borrow from, best first: those that
// share the sound at keep (0: L, 1: R) and have a sound of the same kind as
// the pair's other one, then the more frequent.
std::vector<std::pair<int, int>> donors(const std::vector<std::pair<int, int>> &rendered_pairs,
                                        const pair_counts &counts, int L, int R, int keep)
{
    auto frequency = [&](const std::pair<int, int> &p) {
        const auto it = counts.find(p);
        return it != counts.end() ? it->second : 0L;
    };
    std::vector<std::pair<int, int>> found;
    for (const auto &p : rendered_pairs)
        if (keep == 0 ? p.first == L : p.second == R)
            found.push_back(p);
    const sound_kind other = kind_of(keep == 0 ? R : L);
    std::stable_sort(found.begin(), found.end(), [&](const auto &x, const auto &y) {
        const bool ax = kind_of(keep == 0 ? x.second : x.first) != other;
        const bool ay = kind_of(keep == 0 ? y.second : y.first) != other;
        if (ax != ay)
            return !ax;
        return frequency(x) > frequency(y);
    });
    return found;
}

// A pair without a carrier of its own: the left segment of a rendered pair
// (left, x) and the other two of a rendered pair (y, right), or filler
// silences where there is none.
void fill_pair(designed_voice &out, const builder &b, int L, int R, const std::vector<std::pair<int, int>> &lx,
               const std::vector<std::pair<int, int>> &ry)
{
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

// Pairs without a carrier of their own, filled from related rendered ones,
// with x of the same kind as right and y of the same kind as left where
// possible, the more frequent pair first. Returns how many were filled.
int fill_unrendered_pairs(designed_voice &out, const builder &b, const pair_counts &counts,
                          const std::vector<char> &done, const std::vector<std::pair<int, int>> &rendered_pairs)
{
    int filled = 0;
    for (int L = 0; L < 42; ++L) {
        for (int R = 0; R < 42; ++R) {
            if (done[static_cast<std::size_t>(L * 42 + R)])
                continue;
            ++filled;
            fill_pair(out, b, L, R, donors(rendered_pairs, counts, L, R, 0), donors(rendered_pairs, counts, L, R, 1));
        }
    }
    return filled;
}

// The pool and the unit tables written into the voice's tables.
void write_tables(designed_voice &out, const builder &b, const logger &log)
{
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
}

} // namespace

designed_voice design_voice(const pair_counts &counts, const design_options &options, const logger &log)
{
    designed_voice out;
    builder b;
    b.pool.share_correlation = options.share_correlation;
    const std::vector<analysed_pair> analysed = analyse_pairs(counts, options, out, log);
    set_gain(b, analysed, log);
    for (int f : {18, 19, 35, 36, 37, 38})
        if (!is_held_sonorant(f) || options.held_sonorants)
            make_held_stretch(b, f, log);
    make_shared_releases(b, analysed, options, log);

    std::vector<char> done(static_cast<std::size_t>(42 * 42), 0);
    lay_out_rendered_pairs(out, b, analysed, options, done, log);
    // The pause after a pause: the silence at the end of a phrase.
    for (int k = 0; k < 3; ++k) {
        out.units[static_cast<std::size_t>(k)] = b.silence(650);
        out.units[static_cast<std::size_t>(k)].description = "phrase-final silence";
        out.units[static_cast<std::size_t>(k)].rendered = true;
    }
    done[0] = 1;

    std::vector<std::pair<int, int>> rendered_pairs;
    for (int p = 1; p < 42 * 42; ++p)
        if (done[static_cast<std::size_t>(p)])
            rendered_pairs.push_back({p / 42, p % 42});
    const int filled = fill_unrendered_pairs(out, b, counts, done, rendered_pairs);

    for (const auto &[kind, n] : b.pool.blocks) {
        const char *name = kind == material::period ? "periods" : kind == material::noise ? "noise" : "releases";
        log(std::string("pool ") + name + ": " + std::to_string(n.first) + " blocks, " +
            std::to_string(n.second) + " samples");
    }
    log("periods shared with a near-identical one: " + std::to_string(b.pool.shared_periods));
    log("pairs rendered: " + std::to_string(rendered_pairs.size() + 1) + ", filled from related pairs: " +
        std::to_string(filled));
    write_tables(out, b, log);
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
