#include "carriers.h"

#include <algorithm>
#include <cmath>

#include "sound_codes.h"

namespace voice_builder {

namespace {

// The cut starts this many samples before the excitation peak: enough for
// the period's own onset to sit inside the envelope's rising tenth.
constexpr int cut_before_peak = 20;
constexpr int energy_hop = 14;  // 1 ms frames

bool fuses(const std::string &previous, const std::string &next)
{
    static const char *const pairs[][2] = {{"t", "s"}, {"t", "S"}, {"t", "S;"}, {"t", "s;"},
                                           {"d", "z"}, {"d", "Z"}, {"d", "Z;"}};
    for (const auto &p : pairs)
        if (previous == p[0] && next == p[1])
            return true;
    return false;
}

} // namespace

carrier make_carrier(int left, int right, int bar_stop)
{
    carrier c;
    std::vector<int> &s = c.codes;
    s = {lead_in_voiceless_stop, code_t, code_a};
    if (left == code_pause) {
        s.push_back(code_pause);
    } else if (is_vowel(left)) {
        s.insert(s.end(), {lead_in_voiceless_stop, code_t, left});
    } else if (is_lead_in(left)) {
        s.push_back(left);
    } else {
        const int lead = lead_in_for(left);
        if (lead >= 0)
            s.push_back(lead);
        s.push_back(left);
    }
    c.left_position = static_cast<int>(s.size()) - 1;
    if (right == code_pause) {
        s.insert(s.end(), {code_pause, lead_in_voiceless_stop, code_t, code_a});
    } else if (is_lead_in(right)) {
        const int follow = right == lead_in_voiceless_stop ? code_t
                           : right == lead_in_voiced     ? bar_stop
                                                         : code_s;
        s.insert(s.end(), {right, follow, code_a});
    } else if (is_vowel(right)) {
        s.insert(s.end(), {right, lead_in_voiceless_stop, code_t, code_a});
    } else {
        s.insert(s.end(), {right, code_a});
    }
    // Stress the pair's own vowel, else the next vowel, else the one before.
    const int l = c.left_position;
    for (int i : {l, l + 1})
        if (is_vowel(s[static_cast<std::size_t>(i)]) && c.stressed < 0)
            c.stressed = i;
    for (int i = l + 2; c.stressed < 0 && i < static_cast<int>(s.size()); ++i)
        if (is_vowel(s[static_cast<std::size_t>(i)]))
            c.stressed = i;
    for (int i = l; c.stressed < 0 && i >= 0; --i)
        if (is_vowel(s[static_cast<std::size_t>(i)]))
            c.stressed = i;
    return c;
}

std::string to_espeak_phonemes(const std::vector<int> &codes, int stressed)
{
    std::string out, previous;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::string &p = espeak_phoneme(codes[i]);
        if (p.empty())
            continue;
        if (fuses(previous, p))
            out += ' ';
        if (static_cast<int>(i) == stressed)
            out += '\'';
        out += p;
        previous = p;
    }
    return out;
}

namespace {

// One interval per spoken code, from its phoneme's event to the next one's.
// espeak-ng adds pauses of its own at the ends: the expected phonemes are
// matched in order and the rest passed over.
bool line_up_phonemes(const std::vector<int> &codes, const rendering &r, std::vector<interval> &iv,
                      std::string &error)
{
    const std::size_t n = codes.size();
    std::vector<double> at(n, -1.0);
    std::vector<std::size_t> spoken;
    for (std::size_t i = 0; i < n; ++i)
        if (!espeak_phoneme(codes[i]).empty())
            spoken.push_back(i);
    std::size_t j = 0;
    double last_matched = -1;
    for (const phoneme_event &e : r.events) {
        if (j < spoken.size() && espeak_phoneme_matches(e.name, codes[spoken[j]])) {
            at[spoken[j]] = e.position;
            last_matched = e.position;
            ++j;
        }
    }
    if (j != spoken.size()) {
        error = "phonemes do not line up:";
        for (const phoneme_event &e : r.events)
            error += " " + e.name;
        return false;
    }
    double last_end = static_cast<double>(r.samples.size());
    for (const phoneme_event &e : r.events)
        if (e.position > last_matched) {
            last_end = e.position;
            break;
        }
    iv.assign(n, interval{});
    for (std::size_t k = 0; k < spoken.size(); ++k) {
        const std::size_t i = spoken[k];
        const double end = k + 1 < spoken.size() ? at[spoken[k + 1]] : last_end;
        iv[i] = {static_cast<int>(std::lround(at[i])), static_cast<int>(std::lround(end))};
    }
    return true;
}

// The closure of the lead-in at i: the quiet stretch at the end of the
// previous interval.
void cut_closure(const std::vector<int> &codes, std::size_t i, const signal &energy, double threshold,
                 std::vector<interval> &iv)
{
    interval &next = iv[i + 1];
    interval *prev = i > 0 ? &iv[i - 1] : nullptr;
    const int s = next.begin;
    const int low = prev != nullptr ? prev->begin : 0;
    int k = s / energy_hop - 3;
    while (k > low / energy_hop && k < static_cast<int>(energy.size()) &&
           energy[static_cast<std::size_t>(k)] < threshold)
        --k;
    int start = std::min(s, (k + 2) * energy_hop);
    if (prev != nullptr && codes[i - 1] == code_pause)
        start = std::max(prev->begin + (s - prev->begin) / 2, s - 560);
    iv[i] = {start, s};
    if (prev != nullptr)
        prev->end = start;
}

// The voice bar of the lead-in at i: from the stop's event up to its
// burst, the first 5 ms window, 10 ms or more in, whose zero-crossing rate
// rises.
void cut_voice_bar(const signal &y, std::size_t i, std::vector<interval> &iv)
{
    interval &next = iv[i + 1];
    const int s = next.begin, e = next.end;
    int burst = -1;
    for (int q = s + 140; q < e - 70; q += 14) {
        if (zero_crossing_rate(y, static_cast<std::size_t>(q), 70) > 0.2) {
            burst = q;
            break;
        }
    }
    if (burst < 0)
        burst = s + 2 * (e - s) / 3;
    iv[i] = {s, burst};
    next.begin = burst;
}

// The lead-in codes get the closure or voice bar cut off the neighbouring
// intervals.
bool cut_lead_ins(const std::vector<int> &codes, const signal &y, std::vector<interval> &iv, std::string &error)
{
    const std::size_t n = codes.size();
    const signal energy = frame_rms(y, energy_hop, 28);
    const double threshold = 0.02 * percentile(std::vector<double>(energy.begin(), energy.end()), 99);
    for (std::size_t i = 0; i < n; ++i) {
        const int c = codes[i];
        if (!is_lead_in(c))
            continue;
        if (i + 1 >= n) {
            error = "lead-in at the end of a carrier";
            return false;
        }
        const bool after_release = i > 0 && is_stop_or_affricate(codes[i - 1]);
        const bool closure = (c != lead_in_voiced && !is_voiceless_fricative(codes[i + 1])) ||
                             (c == lead_in_voiceless && after_release);
        if (closure)
            cut_closure(codes, i, energy, threshold, iv);
        else if (c == lead_in_voiceless)
            iv[i] = {iv[i + 1].begin, iv[i + 1].begin};  // before a fricative: nothing of its own
        else
            cut_voice_bar(y, i, iv);
    }
    return true;
}

} // namespace

bool segment_carrier(const std::vector<int> &codes, const rendering &r,
                     std::vector<interval> &iv, std::string &error)
{
    return line_up_phonemes(codes, r, iv, error) && cut_lead_ins(codes, r.samples, iv, error);
}

std::vector<int> cut_phase_map(const signal &y)
{
    const int P = glottal_period();
    const std::size_t period = static_cast<std::size_t>(P);
    const signal low = butterworth_lowpass(y, 900, voice_rate);
    const signal e = frame_rms(low, energy_hop, 56);
    const double threshold = 0.03 * percentile(std::vector<double>(e.begin(), e.end()), 99);
    std::vector<char> voiced(y.size(), 0);
    for (std::size_t k = 0; k < e.size(); ++k)
        if (e[k] > threshold)
            for (std::size_t i = k * energy_hop; i < std::min(y.size(), (k + 1) * energy_hop); ++i)
                voiced[i] = 1;
    std::vector<int> phase(y.size(), -1);
    std::size_t i = 0;
    while (i < y.size()) {
        if (!voiced[i]) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < y.size() && voiced[j])
            ++j;
        // Fold the squared first difference over the periods of the stretch:
        // its maximum is the excitation.
        std::size_t a = i, b = j;
        if (b - a < period)
            a = b >= period ? b - period : 0;
        const std::size_t periods = (b - a) / period;
        if (periods > 0) {
            std::vector<double> fold(period, 0.0);
            for (std::size_t k = 0; k < periods * period; ++k) {
                const std::size_t t = a + k;
                const double d = t > 0 ? y[t] - y[t - 1] : 0.0;
                fold[k % period] += d * d;
            }
            int best = 0;
            double best_value = -1;
            for (int p = 0; p < P; ++p) {
                double s = 0;
                for (int q = -2; q <= 2; ++q)
                    s += fold[static_cast<std::size_t>((p + q + P) % P)];
                if (s > best_value) {
                    best_value = s;
                    best = p;
                }
            }
            const int peak = static_cast<int>((a + static_cast<std::size_t>(best)) % period);
            const int cut = ((peak - cut_before_peak) % P + P) % P;
            for (std::size_t t = i; t < j; ++t)
                phase[t] = cut;
        }
        i = j;
    }
    return phase;
}

int period_start(const signal &y, const std::vector<int> &phase, double t, bool from_t)
{
    const int n = static_cast<int>(y.size());
    const int P = glottal_period();
    int ti = static_cast<int>(std::max(0.0, std::min(static_cast<double>(n - P - 1), t)));
    int p = phase[static_cast<std::size_t>(ti)];
    if (p < 0) {
        // the nearest voiced sample decides the phase
        int best = -1;
        for (int d = 1; d < n && best < 0; ++d) {
            if (ti - d >= 0 && phase[static_cast<std::size_t>(ti - d)] >= 0)
                best = ti - d;
            else if (ti + d < n && phase[static_cast<std::size_t>(ti + d)] >= 0)
                best = ti + d;
        }
        if (best < 0)
            return std::max(0, ti);
        p = phase[static_cast<std::size_t>(best)];
    }
    int c = ti - (((ti - p) % P) + P) % P;
    if (from_t && c < ti)
        c += P;
    return std::max(0, std::min(n - P, c));
}

} // namespace voice_builder
