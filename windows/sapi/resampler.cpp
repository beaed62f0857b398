/*
 * Converts a stream of 16-bit samples from one rate to another, holding back one input sample so
 * that each output can be interpolated between two neighbours. resampler_start must come first,
 * then resample for any number of pieces, then resample_finish once. The running counts of input
 * and output samples carry the position across calls, and finished samples gather in the state's
 * buffer until a block is full.
 */
#include "resampler.h"

namespace orvena_sapi {

namespace {

// The nearest integer to value / divisor (divisor > 0), halves away from
// zero.
int64_t rounded_quotient(int64_t value, int64_t divisor)
{
    // Integer division cuts towards zero, so a negative value is negated, rounded and negated
    // back: 7 / 2 gives 4 and -7 / 2 gives -4.
    return value >= 0 ? (value + divisor / 2) / divisor : -((-value + divisor / 2) / divisor);
}

bool emit(resampler &state, int16_t sample, resampler_sink sink, void *user)
{
    constexpr size_t capacity = sizeof state.buffer / sizeof state.buffer[0];
    state.buffer[state.buffered++] = sample;
    ++state.produced;
    if (state.buffered < capacity)
        return true;
    // Emptied before the sink is called, so a refused block is not handed over again.
    state.buffered = 0;
    return sink(user, state.buffer, capacity);
}

} // namespace

void resampler_start(resampler &state, uint32_t from, uint32_t to)
{
    // Both rates are divisors later on, so a zero becomes 1.
    state.from = from == 0 ? 1 : from;
    state.to = to == 0 ? 1 : to;
    state.consumed = 0;
    state.produced = 0;
    state.previous = 0;
    state.buffered = 0;
}

bool resample(resampler &state, const int16_t *samples, size_t count, resampler_sink sink, void *user)
{
    const uint64_t from = state.from;
    const uint64_t to = state.to;
    for (size_t n = 0; n < count; ++n) {
        const int16_t next = samples[n];
        // Sample k arrived: every output between input k - 1 and k.
        if (state.consumed > 0) {
            // Positions are compared multiplied by from * to, which avoids fractions. From 14000
            // to 16000, output 1 stands at 14000 between inputs at 0 and 16000, so offset is
            // 14000: with samples 0 and 800 it becomes 800 * 14000 / 16000 = 700.
            const uint64_t left = (state.consumed - 1) * to;
            while (state.produced * from < state.consumed * to) {
                const auto offset = static_cast<int64_t>(state.produced * from - left);
                const int64_t value = static_cast<int64_t>(state.previous) * static_cast<int64_t>(to) +
                                      (static_cast<int64_t>(next) - state.previous) * offset;
                if (!emit(state, static_cast<int16_t>(rounded_quotient(value, static_cast<int64_t>(to))), sink, user))
                    return false;
            }
        }
        state.previous = next;
        ++state.consumed;
    }
    return true;
}

bool resample_finish(resampler &state, resampler_sink sink, void *user)
{
    // Behind the last input sample there is nothing to move towards: it is
    // held.
    while (state.produced * state.from < state.consumed * state.to)
        if (!emit(state, state.previous, sink, user))
            return false;
    const size_t rest = state.buffered;
    state.buffered = 0;
    return rest == 0 || sink(user, state.buffer, rest);
}

uint64_t resampled_position(const resampler &state, uint64_t position)
{
    // At 14000 to 16000, input sample 1 falls at 1.14 and gives output sample 2.
    return (position * state.to + state.from - 1) / state.from;
}

} // namespace orvena_sapi
