// Small signal-processing helpers of the voice builder. Every function is
// deterministic: the same input gives the same bits on every run.
#pragma once

#include <cstddef>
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

// Zero-crossing rate of x[begin, begin+length): the share of neighbouring
// samples with opposite signs.
double zero_crossing_rate(const signal &x, std::size_t begin, std::size_t length);

} // namespace voice_builder
