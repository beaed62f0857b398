// Generated test signals at 14000 samples per second, and what the tests
// measure on them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvena_test {

using samples = std::vector<int16_t>;

// Pulses every period samples: a short decaying ring, like a voiced glottal train.
samples pulse_train(int period, std::size_t count);
// A sine from low_hz to high_hz, its frequency rising linearly.
samples sine_sweep(double low_hz, double high_hz, std::size_t count, double amplitude = 12000.0);
// White noise from a fixed seed.
samples noise(std::size_t count, uint32_t seed = 1u);
// A square wave at full scale, -32768 and 32767.
samples full_scale_square(int period, std::size_t count);

// The fundamental period of samples[start .. start + frame), by normalised
// autocorrelation over lags 28 to 280; 0 when the frame is not periodic.
double autocorrelation_period(const samples &s, std::size_t start, std::size_t frame);
// The median period of the periodic frames of s (frames of 840, hop 280).
double median_period(const samples &s);
// The largest |s[i] - s[i - 1]|.
int max_jump(const samples &s);

} // namespace orvena_test
