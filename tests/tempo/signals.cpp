#include "signals.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orvena_test {

namespace {
constexpr double rate = 14000.0;
constexpr double pi = 3.14159265358979323846;
} // namespace

samples pulse_train(int period, std::size_t count)
{
    samples s(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i % static_cast<std::size_t>(period));
        s[i] = static_cast<int16_t>(std::lround(14000.0 * std::exp(-t / 12.0) * std::cos(2.0 * pi * t / 18.0)));
    }
    return s;
}

samples sine_sweep(double low_hz, double high_hz, std::size_t count, double amplitude)
{
    samples s(count);
    const double duration = static_cast<double>(count) / rate;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double phase = 2.0 * pi * (low_hz * t + (high_hz - low_hz) * t * t / (2.0 * duration));
        s[i] = static_cast<int16_t>(std::lround(amplitude * std::sin(phase)));
    }
    return s;
}

samples noise(std::size_t count, uint32_t seed)
{
    samples s(count);
    uint32_t state = seed;
    for (std::size_t i = 0; i < count; ++i) {
        state = state * 1664525u + 1013904223u;
        s[i] = static_cast<int16_t>(static_cast<int32_t>(state >> 16u) - 32768);
    }
    return s;
}

samples full_scale_square(int period, std::size_t count)
{
    samples s(count);
    for (std::size_t i = 0; i < count; ++i)
        s[i] = (i % static_cast<std::size_t>(period)) < static_cast<std::size_t>(period / 2) ? int16_t{32767}
                                                                                           : int16_t{-32768};
    return s;
}

double autocorrelation_period(const samples &s, std::size_t start, std::size_t frame)
{
    auto at = [&](std::size_t i) { return static_cast<double>(s[start + i]); };
    double energy = 0.0;
    for (std::size_t i = 0; i < frame; ++i)
        energy += at(i) * at(i);
    if (energy < 1e3 * static_cast<double>(frame))
        return 0.0;
    std::vector<double> r(281, 0.0);
    for (std::size_t lag = 28; lag <= 280; ++lag) {
        double sum = 0.0, e0 = 0.0, e1 = 0.0;
        for (std::size_t i = 0; i + lag < frame; ++i) {
            sum += at(i) * at(i + lag);
            e0 += at(i) * at(i);
            e1 += at(i + lag) * at(i + lag);
        }
        r[lag] = sum / std::sqrt(e0 * e1 + 1.0);
    }
    // The first peak close to the highest, refined by a parabola.
    const double highest = *std::max_element(r.begin() + 28, r.end());
    if (highest < 0.6)
        return 0.0;
    for (std::size_t lag = 29; lag < 280; ++lag)
        if (r[lag] >= 0.9 * highest && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            const double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            const double d = a - 2.0 * b + c;
            return static_cast<double>(lag) + (d != 0.0 ? 0.5 * (a - c) / d : 0.0);
        }
    return 0.0;
}

double median_period(const samples &s)
{
    std::vector<double> periods;
    for (std::size_t start = 0; start + 840 <= s.size(); start += 280) {
        const double p = autocorrelation_period(s, start, 840);
        if (p > 0.0)
            periods.push_back(p);
    }
    if (periods.empty())
        return 0.0;
    std::sort(periods.begin(), periods.end());
    return periods[periods.size() / 2];
}

int max_jump(const samples &s)
{
    int jump = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
        jump = std::max(jump, std::abs(static_cast<int>(s[i]) - static_cast<int>(s[i - 1])));
    return jump;
}

} // namespace orvena_test
