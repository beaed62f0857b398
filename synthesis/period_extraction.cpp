#include "synthesis/period_extraction.h"

#include "core/bytes.h"
#include "core/engine_context.h"

namespace orvena {
namespace {

// A stored value times a weight, as the signal takes it: the low 16 bits
// of the 32-bit product.
int16_t weighted_sample(int16_t stored, int32_t weight)
{
    return low16(wrapping_mul32(static_cast<int32_t>(stored) - sample_bias, weight));
}

} // namespace

// Callers keep 0 <= i < m <= period_capacity, so no product leaves 32 bits.
int32_t envelope(int32_t i, int32_t m, int32_t w)
{
    if (i <= m / 10)
        return (w * 10 * i) / m;
    if (i <= (8 * m) / 10)
        return w;
    return 5 * w - (5 * w * i) / m;
}

namespace {

// The quotient (step * i) / m, truncated toward zero, for i = first,
// first + 1, ... in turn, with neither a division nor a branch per
// sample: |step| * i times 2^40 / m rounded up, kept as a running sum,
// shifted down by 40. With |step| * i below 2^29 and m below 2^11 the
// error of the rounded reciprocal stays below 1 / m, so the shift gives
// the truncated quotient exactly; the sum stays below 2^59.
constexpr int reciprocal_shift = 40;

struct envelope_reciprocals {
    uint64_t of[period_capacity + 1];
};

constexpr envelope_reciprocals reciprocals_of_envelope_lengths()
{
    envelope_reciprocals r{};
    for (int32_t m = 1; m <= period_capacity; ++m)
        r.of[m] = reciprocal_for_division(static_cast<uint64_t>(m), reciprocal_shift);
    return r;
}

// Worked out when the library is compiled: a period would otherwise cost
// a 64-bit division before its first sample.
constexpr envelope_reciprocals envelope_reciprocal = reciprocals_of_envelope_lengths();

// 0 < m <= period_capacity.
uint64_t reciprocal_of(int32_t m) { return envelope_reciprocal.of[m]; }

class stepped_quotient {
public:
    // m > 0, reciprocal = reciprocal_of(m); |step| * first stays inside 32 bits.
    stepped_quotient(int32_t step, uint64_t reciprocal, int32_t first)
        : negative_(step < 0),
          increment_(static_cast<uint64_t>(step < 0 ? -static_cast<int64_t>(step) : step) * reciprocal),
          sum_(increment_ * static_cast<uint64_t>(first))
    {
    }

    int32_t value() const
    {
        const auto quotient = static_cast<int32_t>(sum_ >> reciprocal_shift);
        return negative_ ? -quotient : quotient;
    }

    void next() { sum_ += increment_; }

private:
    bool negative_;
    uint64_t increment_;
    uint64_t sum_;
};

// How a period reaches its buffer: written over what is there, or added
// onto it (a crossfade's second period onto its first), the sum truncated
// to 16 bits as the two periods' mix.
struct written {
    static void put(int16_t &out, int16_t sample) { out = sample; }
    static void silence(int16_t *out, int32_t from, int32_t to)
    {
        for (int32_t i = from; i < to; ++i)
            out[i] = 0;
    }
};

struct added {
    static void put(int16_t &out, int16_t sample) { out = low16(static_cast<int32_t>(out) + sample); }
    static void silence(int16_t *, int32_t, int32_t) {}
};

// The least of a and b.
int32_t least(int32_t a, int32_t b) { return a < b ? a : b; }

// out[i] takes the stored value i weighted by envelope(i, m, w), for i
// below m and below wanted. The rise and the fall step their quotients
// along; the middle holds w.
template <typename store>
void weigh_enveloped(int16_t *out, const int16_t *stored, int32_t m, int32_t w, int32_t wanted)
{
    const int32_t rise_end = m / 10;       // last sample of the rise
    const int32_t hold_end = (8 * m) / 10; // last sample at full weight
    const int32_t rise_stop = least(rise_end + 1, wanted);
    const int32_t hold_stop = least(hold_end + 1, wanted);
    const int32_t fall_stop = least(m, wanted);
    const uint64_t reciprocal = reciprocal_of(m);
    int32_t i = 0;
    for (stepped_quotient rise(w * 10, reciprocal, 0); i < rise_stop; ++i, rise.next())
        store::put(out[i], weighted_sample(stored[i], rise.value()));
    for (; i < hold_stop; ++i)
        store::put(out[i], weighted_sample(stored[i], w));
    for (stepped_quotient fall(5 * w, reciprocal, i); i < fall_stop; ++i, fall.next())
        store::put(out[i], weighted_sample(stored[i], 5 * w - fall.value()));
}

// out[i] takes the first material's value i at the first weight plus the
// second's at the second, both enveloped over m: the two periods of a
// crossfade mixed in one pass.
void weigh_two_enveloped(int16_t *out, const int16_t *first, int32_t first_weight, const int16_t *second,
                         int32_t second_weight, int32_t m, int32_t wanted)
{
    const auto mixed = [](int16_t a, int16_t b) { return low16(static_cast<int32_t>(a) + b); };
    const int32_t rise_end = m / 10;
    const int32_t hold_end = (8 * m) / 10;
    const int32_t rise_stop = least(rise_end + 1, wanted);
    const int32_t hold_stop = least(hold_end + 1, wanted);
    const int32_t fall_stop = least(m, wanted);
    const uint64_t reciprocal = reciprocal_of(m);
    int32_t i = 0;
    stepped_quotient first_rise(first_weight * 10, reciprocal, 0);
    stepped_quotient second_rise(second_weight * 10, reciprocal, 0);
    for (; i < rise_stop; ++i, first_rise.next(), second_rise.next())
        out[i] = mixed(weighted_sample(first[i], first_rise.value()), weighted_sample(second[i], second_rise.value()));
    for (; i < hold_stop; ++i)
        out[i] = mixed(weighted_sample(first[i], first_weight), weighted_sample(second[i], second_weight));
    stepped_quotient first_fall(5 * first_weight, reciprocal, i);
    stepped_quotient second_fall(5 * second_weight, reciprocal, i);
    for (; i < fall_stop; ++i, first_fall.next(), second_fall.next())
        out[i] = mixed(weighted_sample(first[i], 5 * first_weight - first_fall.value()),
                       weighted_sample(second[i], 5 * second_weight - second_fall.value()));
}

// How much of a unit's material a period of length samples envelopes
// (the rest of the period is silence); -1 for a long unit's flat window.
int32_t enveloped_length(int16_t stored_length, int32_t length)
{
    if (stored_length > length && stored_length >= long_unit_threshold)
        return -1;
    const int32_t stored = stored_length > 0 ? stored_length : 0;
    return stored < length ? stored : length;
}

template <typename store>
void take_period(engine_context &context, int16_t *out, int32_t start, int16_t stored_length, int16_t target,
                 int16_t weight, int32_t wanted)
{
    advance_noise_offset(context, stored_length, target);

    const int32_t length = least(least(target, period_capacity), wanted);
    if (length <= 0)
        return;
    if (weight == 0) {
        store::silence(out, 0, length);
        return;
    }

    const int16_t *pool = context.voice.sample_pool;
    const int32_t enveloped = enveloped_length(stored_length, least(target, period_capacity));
    if (enveloped < 0) {
        // A long unit: a window of flat weight at the running offset,
        // which keeps the window inside the stored material.
        const int16_t *window = pool + start + context.noise_offset;
        for (int32_t i = 0; i < length; ++i)
            store::put(out[i], weighted_sample(window[i], weight));
        return;
    }

    // The stored material enveloped over the target length, or when it is
    // not longer, the whole of it enveloped over its own length and then
    // silence up to the target length.
    if (enveloped > 0)
        weigh_enveloped<store>(out, pool + start, enveloped, weight, length);
    store::silence(out, enveloped, length);
}

} // namespace

// The offset after each crossfade period depends only on the offset before
// it, and takes few distinct values (it is 0 or grows in steps of 100 up to
// a stored length). So the sequence soon repeats: find the cycle (Brent's
// method) and jump over whole turns of it.
void advance_noise_offset_repeatedly(engine_context &context, int16_t first_length, int16_t second_length, int16_t target,
                                     int32_t count)
{
    if (count <= 0)
        return;
    const int32_t first_limit = first_length - target;
    const int32_t second_limit = second_length - target;
    const auto one_period = [&](int32_t offset) {
        return next_noise_offset(next_noise_offset(offset, first_limit), second_limit);
    };

    int32_t earlier = context.noise_offset;
    int32_t offset = one_period(earlier);
    int32_t done = 1;
    int32_t power = 1;
    int32_t cycle = 1;
    while (done < count && offset != earlier) {
        if (power == cycle) {
            earlier = offset;
            power *= 2;
            cycle = 0;
        }
        offset = one_period(offset);
        ++cycle;
        ++done;
    }
    // Here offset has come back to a value it had cycle periods ago.
    if (done < count) {
        for (int32_t rest = (count - done) % cycle; rest > 0; --rest)
            offset = one_period(offset);
    }
    context.noise_offset = offset;
}

void extract_period(engine_context &context, int16_t *out, int32_t start, int16_t stored_length, int16_t target,
                    int16_t weight, int32_t wanted)
{
    take_period<written>(context, out, start, stored_length, target, weight, wanted);
}

void add_period(engine_context &context, int16_t *out, int32_t start, int16_t stored_length, int16_t target,
                int16_t weight, int32_t wanted)
{
    take_period<added>(context, out, start, stored_length, target, weight, wanted);
}

void extract_mixed_periods(engine_context &context, int16_t *out, const period_source &first,
                           const period_source &second, int16_t target, int32_t wanted)
{
    const int32_t length = target < period_capacity ? target : period_capacity;
    const int32_t enveloped = enveloped_length(first.stored_length, length);
    if (length <= 0 || enveloped <= 0 || enveloped != enveloped_length(second.stored_length, length)) {
        extract_period(context, out, first.start, first.stored_length, target, first.weight, wanted);
        add_period(context, out, second.start, second.stored_length, target, second.weight, wanted);
        return;
    }
    // Neither window reads the running offset, so it moves for both first.
    advance_noise_offset(context, first.stored_length, target);
    advance_noise_offset(context, second.stored_length, target);
    const int16_t *pool = context.voice.sample_pool;
    weigh_two_enveloped(out, pool + first.start, first.weight, pool + second.start, second.weight, enveloped,
                        wanted);
    written::silence(out, enveloped, least(length, wanted));
}

} // namespace orvena
