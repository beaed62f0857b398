/*
 * Measures pitch contours, held as one value in Hz per frame with 0 or less meaning unvoiced, and
 * compares them. Smoothing and outlier removal return contours of the same length, so frame
 * indices stay valid. Distances are in semitones, 12 per doubling of frequency. time_normalised
 * brings contours to a common number of points, the form in which correlation can pair them index
 * by index.
 */
#include "contour_measures.h"

#include <algorithm>
#include <cmath>

#include "signal_tools.h"

namespace melody_evaluation {
namespace {

std::vector<double> voiced(const contour &hz)
{
    std::vector<double> out;
    for (double v : hz)
        if (v > 0)
            out.push_back(v);
    return out;
}

} // namespace

contour median_smoothed(const contour &hz)
{
    contour out(hz.size(), 0.0);
    for (std::size_t f = 0; f < hz.size(); ++f) {
        // Unvoiced frames stay 0; smoothing never fills a gap.
        if (hz[f] <= 0)
            continue;
        std::vector<double> near;
        // The window is two frames either side, cut at the ends; the test on f keeps the unsigned
        // subtraction from wrapping. Frame f is voiced, so near is never empty.
        for (std::size_t g = f >= 2 ? f - 2 : 0; g <= f + 2 && g < hz.size(); ++g)
            if (hz[g] > 0)
                near.push_back(hz[g]);
        out[f] = voice_builder::percentile(near, 50);
    }
    return out;
}

contour without_outliers(const contour &hz, double limit)
{
    // The median includes the outliers themselves. With a median of 200 Hz and a limit of 12,
    // frames from 100 to 400 Hz stay, both ends included.
    const contour st = semitones_from_median(hz);
    contour out = hz;
    for (std::size_t f = 0; f < hz.size(); ++f)
        if (hz[f] > 0 && std::fabs(st[f]) > limit)
            out[f] = 0;
    return out;
}

contour semitones_from_median(const contour &hz)
{
    const std::vector<double> v = voiced(hz);
    // Unvoiced frames get 0, as does a frame exactly at the median, so callers must look at hz to
    // tell them apart.
    contour out(hz.size(), 0.0);
    if (v.empty())
        return out;
    const double median = voice_builder::percentile(v, 50);
    for (std::size_t f = 0; f < hz.size(); ++f)
        if (hz[f] > 0)
            out[f] = 12.0 * std::log2(hz[f] / median);
    return out;
}

double pitch_range(const contour &hz)
{
    const std::vector<double> v = voiced(hz);
    if (v.size() < 2)
        return 0.0;
    // Percentiles instead of the extremes keep a few stray frames from setting the range.
    return 12.0 * std::log2(voice_builder::percentile(v, 95) / voice_builder::percentile(v, 5));
}

double largest_step_in_words(const contour &hz, const std::vector<frame_span> &words)
{
    double largest = 0;
    for (const frame_span &w : words)
        for (std::size_t f = w.first; f + 1 < w.end && f + 1 < hz.size(); ++f)
            if (hz[f] > 0 && hz[f + 1] > 0)
                largest = std::max(largest, std::fabs(12.0 * std::log2(hz[f + 1] / hz[f])));
    return largest;
}

// points must be 0 or at least 2, since the step divides by points - 1.
std::vector<double> time_normalised(const contour &hz, std::size_t points)
{
    const contour st = semitones_from_median(hz);
    std::size_t first = 0, last = hz.size();
    while (first < hz.size() && hz[first] <= 0)
        ++first;
    while (last > first && hz[last - 1] <= 0)
        --last;
    std::vector<double> out(points, 0.0);
    // Fewer than two frames remain, or none was voiced: the result is all zeros.
    if (last <= first + 1)
        return out;
    // Fill the unvoiced gaps between voiced frames straight across.
    std::vector<double> filled(st.begin() + static_cast<std::ptrdiff_t>(first),
                               st.begin() + static_cast<std::ptrdiff_t>(last));
    // The last voiced frame seen. Trimming made both ends voiced, so each gap has two ends: from 0
    // at frame 2 to 3 at frame 5, frames 3 and 4 become 1 and 2.
    std::size_t before = 0;
    for (std::size_t f = 1; f < filled.size(); ++f) {
        if (hz[first + f] <= 0)
            continue;
        for (std::size_t g = before + 1; g < f; ++g)
            filled[g] = filled[before] + (filled[f] - filled[before]) * static_cast<double>(g - before) /
                                             static_cast<double>(f - before);
        before = f;
    }
    for (std::size_t k = 0; k < points; ++k) {
        // Spreads the points from first to last frame: 5 frames and 3 points give t = 0, 2, 4.
        const double t = static_cast<double>(k) * static_cast<double>(filled.size() - 1) /
                         static_cast<double>(points - 1);
        const std::size_t i = static_cast<std::size_t>(t);
        const double frac = t - static_cast<double>(i);
        out[k] = i + 1 < filled.size() ? filled[i] * (1 - frac) + filled[i + 1] * frac : filled[i];
    }
    return out;
}

double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    // Values beyond the shorter series are ignored, in the means too.
    const std::size_t n = std::min(a.size(), b.size());
    if (n < 2)
        return 0.0;
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= static_cast<double>(n);
    mb /= static_cast<double>(n);
    double sab = 0, saa = 0, sbb = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    // A constant series has no spread; 0 is returned instead of dividing by zero.
    return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0.0;
}

double warped_correlation(const std::vector<double> &a, const std::vector<double> &b, std::size_t band)
{
    const std::size_t n = a.size(), m = b.size();
    if (n < 2 || m < 2)
        return 0.0;
    std::vector<double> x, y;
    const auto squared = [&](std::size_t i, std::size_t j) { return (a[i] - b[j]) * (a[i] - b[j]); };
    // The path may repeat an index, so x and y can outgrow a and b, but they stay equally long.
    for (const auto &[i, j] : voice_builder::warping_path(n, m, squared, band)) {
        x.push_back(a[i]);
        y.push_back(b[j]);
    }
    return correlation(x, y);
}

} // namespace melody_evaluation
