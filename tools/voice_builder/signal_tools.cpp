/*
 * Resampling, filtering, framewise level and pitch, time alignment and simple statistics for
 * sampled signals. The functions keep no state between calls. Frame k starts at k * hop in both
 * frame_rms and frame_f0, so their results can be matched by index, though frame_f0 stops at the
 * last whole window and may return fewer frames.
 */
#include "signal_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include <soxr.h>

namespace voice_builder {

signal resample_to_voice_rate(const std::vector<short> &input)
{
    // soxr picks SIMD code paths by the CPU unless told not to; the scalar
    // path keeps the voice bytes the same on every machine.
    setenv("SOXR_USE_SIMD", "0", 1);
    std::vector<double> in(input.begin(), input.end());
    // An estimate with 64 samples to spare: 22050 input samples give room for 14064. The count
    // soxr reports in done sets the final length.
    signal out(in.size() * voice_rate / source_rate + 64);
    std::size_t done = 0;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT64_I, SOXR_FLOAT64_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_VHQ, SOXR_LINEAR_PHASE);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1);
    soxr_error_t error = soxr_oneshot(source_rate, voice_rate, 1, in.data(), in.size(), nullptr,
                                      out.data(), out.size(), &done, &io, &quality, &runtime);
    if (error != nullptr)
        throw std::runtime_error(std::string("soxr: ") + error);
    out.resize(done);
    return out;
}

namespace {

// Coefficients already divided by a0, so the recursion needs no division.
struct biquad {
    double b0, b1, b2, a1, a2;
};

// Butterworth sections of order 4: Q of the two pole pairs.
constexpr double section_q[2] = {0.54119610014619698, 1.3065629648763766};

// Second-order section by the bilinear transform, with unity gain at 0 Hz for the low-pass and at
// half the rate for the high-pass. The cutoff must lie between 0 and half the rate.
biquad design(bool lowpass, double cutoff, double rate, double q)
{
    const double w = 2.0 * M_PI * cutoff / rate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    biquad f{};
    if (lowpass) {
        f.b0 = (1.0 - c) / 2.0 / a0;
        f.b1 = (1.0 - c) / a0;
        f.b2 = f.b0;
    } else {
        f.b0 = (1.0 + c) / 2.0 / a0;
        f.b1 = -(1.0 + c) / a0;
        f.b2 = f.b0;
    }
    f.a1 = -2.0 * c / a0;
    f.a2 = (1.0 - alpha) / a0;
    return f;
}

signal run(const signal &x, bool lowpass, double cutoff, double rate)
{
    signal y = x;
    // The second section filters the first one's output in place. Each starts from its own zero
    // history, and x1 takes the input sample before v is overwritten.
    for (double q : section_q) {
        const biquad f = design(lowpass, cutoff, rate, q);
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (double &v : y) {
            const double out = f.b0 * v + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = out;
            v = out;
        }
    }
    return y;
}

} // namespace

signal butterworth_lowpass(const signal &x, double cutoff_hz, double rate_hz)
{
    return run(x, true, cutoff_hz, rate_hz);
}

signal butterworth_highpass(const signal &x, double cutoff_hz, double rate_hz)
{
    return run(x, false, cutoff_hz, rate_hz);
}

signal frame_rms(const signal &x, int hop, int window)
{
    const std::size_t frames = x.size() / static_cast<std::size_t>(hop);
    signal e(frames, 0.0);
    for (std::size_t k = 0; k < frames; ++k) {
        const std::size_t begin = k * static_cast<std::size_t>(hop);
        // Windows that run past the end are shortened and averaged over the samples they have.
        // With 700 samples, hop 70 and window 350 there are 10 frames, the last covering only 70
        // samples.
        const std::size_t end = std::min(x.size(), begin + static_cast<std::size_t>(window));
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i)
            sum += x[i] * x[i];
        e[k] = end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
    }
    return e;
}

std::vector<std::pair<std::size_t, std::size_t>> warping_path(std::size_t n, std::size_t m,
                                                              const cell_distance &distance, std::size_t band)
{
    const double inf = std::numeric_limits<double>::infinity();
    const auto inside = [&](std::size_t i, std::size_t j) {
        if (band == std::numeric_limits<std::size_t>::max())
            return true;
        // The diagonal is scaled to the two lengths: for n = 5 and m = 9, row 2 is centred on
        // column 4, and a band of 1 admits columns 3 to 5.
        const double diagonal =
            n < 2 ? 0.0 : static_cast<double>(i) * static_cast<double>(m - 1) / static_cast<double>(n - 1);
        return std::fabs(static_cast<double>(j) - diagonal) <= static_cast<double>(band);
    };
    // Cells outside the band keep infinite cost, so no cheaper route leads through them.
    std::vector<double> cost(n * m, inf);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < m; ++j) {
            if (!inside(i, j))
                continue;
            // Only the first cell may start from nothing; the others must extend a neighbour.
            // Going row by row, all three predecessors are already final here.
            double best = i == 0 && j == 0 ? 0.0 : inf;
            if (i > 0)
                best = std::min(best, cost[(i - 1) * m + j]);
            if (j > 0)
                best = std::min(best, cost[i * m + j - 1]);
            if (i > 0 && j > 0)
                best = std::min(best, cost[(i - 1) * m + j - 1]);
            cost[i * m + j] = best + distance(i, j);
        }
    std::vector<std::pair<std::size_t, std::size_t>> path;
    // Walks back from the far corner, choosing the cheapest predecessor again from the costs, so
    // no step directions need storing. On the first row or column only one direction is left.
    std::size_t i = n - 1, j = m - 1;
    for (;;) {
        path.emplace_back(i, j);
        if (i == 0 && j == 0)
            break;
        if (i == 0)
            --j;
        else if (j == 0)
            --i;
        else {
            const double diag = cost[(i - 1) * m + j - 1], up = cost[(i - 1) * m + j], left = cost[i * m + j - 1];
            if (diag <= up && diag <= left)
                --i, --j;
            else if (up <= left)
                --i;
            else
                --j;
        }
    }
    return path;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and p = 50 the rank is 1.5, halfway between 20 and 30, giving 25. At p =
    // 100 the upper index is clamped to the last value.
    const double rank = p / 100.0 * static_cast<double>(values.size() - 1);
    const std::size_t low = static_cast<std::size_t>(std::floor(rank));
    const std::size_t high = std::min(values.size() - 1, low + 1);
    const double frac = rank - static_cast<double>(low);
    return values[low] + (values[high] - values[low]) * frac;
}

double zero_crossing_rate(const signal &x, std::size_t begin, std::size_t length)
{
    if (length < 2 || begin + length > x.size())
        return 0.0;
    // A sample of exactly zero makes the product zero, so 1, 0, -1 counts no crossing.
    int crossings = 0;
    for (std::size_t i = begin; i + 1 < begin + length; ++i)
        if (x[i] * x[i + 1] < 0)
            ++crossings;
    return static_cast<double>(crossings) / static_cast<double>(length - 1);
}

signal frame_f0(const signal &x, double rate_hz, int hop, int window, double lowest_hz, double highest_hz,
                double voicing)
{
    // At 14000 Hz, limits of 400 and 70 Hz give lags 35 to 200. highest_hz must not exceed
    // rate_hz, or the lag below the shortest would be negative.
    const int shortest = static_cast<int>(std::floor(rate_hz / highest_hz));
    const int longest = static_cast<int>(std::ceil(rate_hz / lowest_hz));
    const std::size_t w = static_cast<std::size_t>(window);
    signal out;
    for (std::size_t start = 0; start + w <= x.size(); start += static_cast<std::size_t>(hop)) {
        const double *f = x.data() + start;
        // r[lag]: the frame against the signal lag samples later
        std::vector<double> r(static_cast<std::size_t>(longest) + 2, 0.0);
        // One extra lag at either end gives the peak test and the parabola their neighbours. Near
        // the end of the signal fewer sample pairs remain, and the normalisation uses just those.
        for (int lag = shortest - 1; lag <= longest + 1; ++lag) {
            double s = 0, a = 0, b = 0;
            for (std::size_t i = 0; i < w && start + i + static_cast<std::size_t>(lag) < x.size(); ++i) {
                const double u = f[i], v = f[i + static_cast<std::size_t>(lag)];
                s += u * v;
                a += u * u;
                b += v * v;
            }
            r[static_cast<std::size_t>(lag)] = s / std::sqrt(a * b + 1e-12);
        }
        // The strict comparison keeps the shorter lag on a tie.
        int best_lag = shortest;
        for (int lag = shortest; lag <= longest; ++lag)
            if (r[static_cast<std::size_t>(lag)] > r[static_cast<std::size_t>(best_lag)])
                best_lag = lag;
        const double best = r[static_cast<std::size_t>(best_lag)];
        double hz = 0;
        if (best >= voicing) {
            // A whole fraction of the best lag that correlates almost as
            // well is the period; the best lag spans several of them.
            int lag = best_lag;
            // Tries the smallest fraction first, so the shortest acceptable period wins. With a
            // best lag of 200 and a true period of 100, centres 50 and 67 should fail and 100 be
            // taken. A centre more than 3 below the shortest lag yields no candidate.
            for (int parts = 4; parts >= 2; --parts) {
                const int centre = static_cast<int>(std::lround(static_cast<double>(best_lag) / parts));
                int found = -1;
                for (int l = std::max(shortest, centre - 3); l <= std::min(longest, centre + 3); ++l)
                    if (found < 0 || r[static_cast<std::size_t>(l)] > r[static_cast<std::size_t>(found)])
                        found = l;
                // The neighbour comparisons reject a lag that is merely on the slope of another
                // peak.
                if (found >= 0 && r[static_cast<std::size_t>(found)] >= 0.9 * best &&
                    r[static_cast<std::size_t>(found)] >= r[static_cast<std::size_t>(found - 1)] &&
                    r[static_cast<std::size_t>(found)] >= r[static_cast<std::size_t>(found + 1)]) {
                    lag = found;
                    break;
                }
            }
            const double c = r[static_cast<std::size_t>(lag)], left = r[static_cast<std::size_t>(lag - 1)],
                         right = r[static_cast<std::size_t>(lag + 1)];
            // The vertex of the parabola through three points: 0.8, 0.9 and 0.85 around lag 100
            // shift it by 0.17, giving 139.8 Hz at 14000 Hz instead of 140.
            const double d = left - 2 * c + right;
            const double shift = d != 0 ? 0.5 * (left - right) / d : 0.0;
            hz = rate_hz / (lag + shift);
        }
        out.push_back(hz);
    }
    return out;
}

} // namespace voice_builder
