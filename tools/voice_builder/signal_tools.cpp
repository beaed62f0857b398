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

struct biquad {
    double b0, b1, b2, a1, a2;
};

// Butterworth sections of order 4: Q of the two pole pairs.
constexpr double section_q[2] = {0.54119610014619698, 1.3065629648763766};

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
        const std::size_t end = std::min(x.size(), begin + static_cast<std::size_t>(window));
        double sum = 0;
        for (std::size_t i = begin; i < end; ++i)
            sum += x[i] * x[i];
        e[k] = end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0.0;
    }
    return e;
}

double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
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
    int crossings = 0;
    for (std::size_t i = begin; i + 1 < begin + length; ++i)
        if (x[i] * x[i + 1] < 0)
            ++crossings;
    return static_cast<double>(crossings) / static_cast<double>(length - 1);
}

} // namespace voice_builder
