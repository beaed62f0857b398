#include "tempo/time_scale.h"

#include <cstring>

namespace orvena {

namespace {

constexpr uint32_t unchanged = 1000;

std::size_t held_count(const time_scaler &s) { return s.held_end - s.held_start; }
const int16_t *held_samples(const time_scaler &s) { return s.held + s.held_start; }

// floor(k * 1000 / speed) without overflow for any k.
uint64_t nominal_output(uint64_t k, uint32_t speed)
{
    return k / speed * unchanged + (k % speed) * unchanged / speed;
}

// The weighted mean (a * (length - i) + b * i) / length: a at i = 0,
// moving toward b. It lies between a and b, so it fits 16 bits.
int16_t fade(int16_t a, int16_t b, int32_t i, int32_t length)
{
    const int32_t sum = static_cast<int32_t>(a) * (length - i) + static_cast<int32_t>(b) * i;
    return static_cast<int16_t>(sum / length);
}

bool flush(time_scaler &s, scaled_sink out, void *user)
{
    const std::size_t count = s.output_count;
    s.output_count = 0;
    return count == 0 || out(user, s.output, count);
}

// Room for count more output samples (count <= the output's capacity).
bool make_room(time_scaler &s, std::size_t count, scaled_sink out, void *user)
{
    return s.output_count + count <= time_scale_output_capacity || flush(s, out, user);
}

bool emit(time_scaler &s, const int16_t *samples, std::size_t count, scaled_sink out, void *user)
{
    while (count > 0) {
        if (!make_room(s, 1, out, user))
            return false;
        std::size_t take = time_scale_output_capacity - s.output_count;
        if (take > count)
            take = count;
        std::memcpy(s.output + s.output_count, samples, take * sizeof(int16_t));
        s.output_count += take;
        s.produced += take;
        samples += take;
        count -= take;
    }
    return true;
}

void use_held(time_scaler &s, std::size_t count)
{
    s.held_start += count;
    s.consumed += count;
}

// Leaves out one period: fades from the held samples into those one period
// later, over as many samples as brings the output back to its nominal
// length (at most one period; the rest of that length then passes through).
bool splice_faster(time_scaler &s, int32_t longest, scaled_sink out, void *user)
{
    const int16_t *x = held_samples(s);
    const int32_t period = find_period(x, longest);
    // The least L with produced + L >= floor((consumed + period + L) * 1000 / speed).
    const int64_t behind = static_cast<int64_t>((s.consumed + static_cast<uint64_t>(period)) * unchanged) -
                           static_cast<int64_t>((s.produced + 1u) * s.speed_permille);
    const int64_t length = behind < 0 ? 1 : behind / static_cast<int64_t>(s.speed_permille - unchanged) + 1;
    const int32_t faded = length < period ? static_cast<int32_t>(length) : period;

    if (!make_room(s, static_cast<std::size_t>(faded), out, user))
        return false;
    int16_t *y = s.output + s.output_count;
    for (int32_t i = 0; i < faded; ++i)
        y[i] = fade(x[i], x[period + i], i, faded);
    s.output_count += static_cast<std::size_t>(faded);
    s.produced += static_cast<uint64_t>(faded);
    use_held(s, static_cast<std::size_t>(period + faded));
    s.pass_left = static_cast<uint64_t>(length - faded);
    return true;
}

// Hears one period twice: the period, then the next period fading back
// into the first, after which the speech goes on from the next period.
bool splice_slower(time_scaler &s, int32_t longest, scaled_sink out, void *user)
{
    const int16_t *x = held_samples(s);
    const int32_t period = find_period(x, longest);
    if (!make_room(s, static_cast<std::size_t>(2 * period), out, user))
        return false;
    int16_t *y = s.output + s.output_count;
    for (int32_t i = 0; i < period; ++i) {
        y[i] = x[i];
        y[period + i] = fade(x[period + i], x[i], i, period);
    }
    s.output_count += static_cast<std::size_t>(2 * period);
    s.produced += static_cast<uint64_t>(2 * period);
    use_held(s, static_cast<std::size_t>(period));
    // The least C with (produced + C) * speed <= (consumed + C) * 1000.
    const int64_t ahead = static_cast<int64_t>(s.produced * s.speed_permille) -
                          static_cast<int64_t>(s.consumed * unchanged);
    const int64_t slack = static_cast<int64_t>(unchanged - s.speed_permille);
    s.pass_left = ahead <= 0 ? 0u : static_cast<uint64_t>((ahead + slack - 1) / slack);
    return true;
}

// Passes through and splices while the held samples allow: a splice needs
// two of the longest periods, or at the end of the stream two of whatever
// period the rest can hold.
bool process(time_scaler &s, bool finishing, scaled_sink out, void *user)
{
    for (;;) {
        const std::size_t count = held_count(s);
        if (s.pass_left > 0) {
            if (count == 0)
                return true;
            const std::size_t take = s.pass_left < count ? static_cast<std::size_t>(s.pass_left) : count;
            if (!emit(s, held_samples(s), take, out, user))
                return false;
            use_held(s, take);
            s.pass_left -= take;
            continue;
        }
        if (count < 2 * static_cast<std::size_t>(finishing ? shortest_period : longest_period))
            return true;
        const int32_t longest = count >= 2 * static_cast<std::size_t>(longest_period)
                                    ? longest_period
                                    : static_cast<int32_t>(count / 2);
        const bool done = s.speed_permille > unchanged ? splice_faster(s, longest, out, user)
                                                       : splice_slower(s, longest, out, user);
        if (!done)
            return false;
    }
}

void compact_held(time_scaler &s)
{
    const std::size_t count = held_count(s);
    std::memmove(s.held, held_samples(s), count * sizeof(int16_t));
    s.held_start = 0;
    s.held_end = count;
}

} // namespace

void start_time_scale(time_scaler &scaler, uint32_t speed_permille)
{
    if (speed_permille < slowest_time_scale)
        speed_permille = slowest_time_scale;
    if (speed_permille > fastest_time_scale)
        speed_permille = fastest_time_scale;
    scaler.speed_permille = speed_permille;
    scaler.consumed = 0;
    scaler.produced = 0;
    scaler.pass_left = 0;
    scaler.held_start = 0;
    scaler.held_end = 0;
    scaler.output_count = 0;
}

bool scale_samples(time_scaler &scaler, const int16_t *in, std::size_t n, scaled_sink out, void *user)
{
    if (n == 0)
        return true;
    if (scaler.speed_permille == unchanged) {
        scaler.consumed += n;
        scaler.produced += n;
        return out(user, in, n);
    }
    while (n > 0) {
        compact_held(scaler);
        std::size_t take = time_scale_held_capacity - scaler.held_end;
        if (take > n)
            take = n;
        std::memcpy(scaler.held + scaler.held_end, in, take * sizeof(int16_t));
        scaler.held_end += take;
        in += take;
        n -= take;
        if (!process(scaler, false, out, user))
            return false;
    }
    return flush(scaler, out, user);
}

bool finish_time_scale(time_scaler &scaler, scaled_sink out, void *user)
{
    if (!process(scaler, true, out, user))
        return false;
    // Fewer samples than two short periods are left: as many of them as the
    // nominal length still asks for end the stream.
    const uint64_t wanted = nominal_output(scaler.consumed + held_count(scaler), scaler.speed_permille);
    uint64_t tail = wanted > scaler.produced ? wanted - scaler.produced : 0u;
    if (tail > held_count(scaler))
        tail = held_count(scaler);
    if (!emit(scaler, held_samples(scaler), static_cast<std::size_t>(tail), out, user))
        return false;
    scaler.consumed += held_count(scaler);
    scaler.held_start = scaler.held_end;
    return flush(scaler, out, user);
}

uint64_t scaled_position(const time_scaler &scaler, uint64_t input_sample)
{
    return nominal_output(input_sample, scaler.speed_permille);
}

} // namespace orvena
