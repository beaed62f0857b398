// Small signal-processing helpers of the voice builder. Every function is
// deterministic: the same input gives the same bits on every run.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace voice_builder {

constexpr int source_rate = 22050;  // espeak-ng's output rate
constexpr int voice_rate = 14000;   // the engine's output rate

using signal = std::vector<double>;

// 22050 Hz to 14000 Hz with soxr's very-high-quality linear-phase filter,
// delay compensated, SIMD off (so the result does not depend on the CPU).
signal resample_to_voice_rate(const std::vector<short> &input);

// Fourth-order Butterworth filters (two biquads), zero initial state.
signal butterworth_lowpass(const signal &x, double cutoff_hz, double rate_hz);
signal butterworth_highpass(const signal &x, double cutoff_hz, double rate_hz);

// Root-mean-square of frames x[k*hop, k*hop+window) for k < size/hop.
signal frame_rms(const signal &x, int hop, int window);

// The p-th percentile (0..100) with linear interpolation between ranks.
double percentile(std::vector<double> values, double p);

// Dynamic time warping: the path of least summed distance(i, j) from (0, 0)
// to (n - 1, m - 1) (n, m > 0), each step one along i, along j or both,
// through the cells within band of the diagonal only. Its cells from the
// last to the first; a tie goes to the step along both, then along i.
using cell_distance = std::function<double(std::size_t, std::size_t)>;
std::vector<std::pair<std::size_t, std::size_t>> warping_path(
    std::size_t n, std::size_t m, const cell_distance &distance,
    std::size_t band = std::numeric_limits<std::size_t>::max());

// Zero-crossing rate of x[begin, begin+length): the share of neighbouring
// samples with opposite signs.
double zero_crossing_rate(const signal &x, std::size_t begin, std::size_t length);

// The fundamental frequency of frames x[k*hop, k*hop+window) by
// normalised cross-correlation of each frame with the signal a lag later
// (so every lag compares the whole frame), for frames whose correlation peak between
// the lags of highest_hz and lowest_hz reaches voicing; 0 for the others.
// The highest peak's lag, or a half, third or quarter of it that peaks
// within 10 % as high (the peak spans several periods), refined by a
// parabola.
signal frame_f0(const signal &x, double rate_hz, int hop, int window, double lowest_hz, double highest_hz,
                double voicing = 0.5);

} // namespace voice_builder
