#include "tempo/period_choice.h"

#include <cmath>

namespace orvena {

namespace {

constexpr uint64_t whole = 1000000;  // shares are in millionths

// How fast a kind of period shortens: the power of the voiced periods'
// share it keeps, in halves.
int32_t power_halves(const period_mark &mark)
{
    switch (mark.kind) {
    case period_kind::silence:
    case period_kind::noise:
        return 4;
    case period_kind::release:
    case period_kind::held:
        return 2;
    case period_kind::voiced:
        break;
    }
    return mark.steady ? 3 : 2;
}

// Noise, pauses, releases and held windows longer than any voice's period
// (a stretch of the sound rather than one of its periods) have no period:
// each is cut to its share.
bool cut_to_share(const period_mark &mark)
{
    return mark.kind == period_kind::noise || mark.kind == period_kind::silence ||
           mark.kind == period_kind::release ||
           (mark.kind == period_kind::held && mark.length >= shortest_stretch);
}

// Each kind of period is thinned (or repeated) apart, evenly along the
// phrase: the voiced periods, the steady ones, and each kind of window.
int32_t kind_class(const period_mark &mark)
{
    if (mark.kind == period_kind::voiced && mark.steady)
        return 0;
    return 1 + static_cast<int32_t>(mark.kind);
}
constexpr int32_t kind_classes = 6;

// The square root of n < 2^42, rounded down: the floating-point root,
// exact to within one for such n, put right in integers, so that every
// platform has the same.
uint64_t square_root(uint64_t n)
{
    auto root = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    while (root * root > n)
        --root;
    while ((root + 1) * (root + 1) <= n)
        ++root;
    return root;
}

// The share each power keeps when the voiced periods keep k (all in
// millionths): k, k^1.5 and k^2.
struct power_shares {
    uint64_t by_power[3];
};

power_shares shares_at(uint64_t k)
{
    const uint64_t root_k = square_root(k * whole);
    return {{k, k * root_k / whole, k * k / whole}};
}

bool removable(const period_mark &mark) { return mark.length > 0 && !mark.sound_end; }

// The samples of the phrase by the power they shorten with: those that
// are always kept, and those that keep k, k^1.5 and k^2 of themselves.
struct phrase_lengths {
    uint64_t always;
    uint64_t by_power[3];
};

// Every mark heard once and whole, every sound's last whole period marked
// (a sound is a run of periods of one sound code; one of noise and pauses
// alone has none, its windows are only cut), and the phrase's samples
// summed by power: one pass, from the end.
phrase_lengths prepare(period_track &track)
{
    phrase_lengths sums{};
    int32_t sound = -1;
    bool found = false;
    for (int32_t i = track.count - 1; i >= 0; --i) {
        period_mark &mark = track.marks[i];
        mark.times = 1;
        mark.heard = mark.length;
        mark.sound_end = false;
        if (mark.length <= 0)
            continue;
        if (mark.sound != sound) {
            sound = mark.sound;
            found = false;
        }
        if (!found && !cut_to_share(mark)) {
            mark.sound_end = true;
            found = true;
        }
        if (mark.sound_end)
            sums.always += static_cast<uint64_t>(mark.length);
        else
            sums.by_power[power_halves(mark) - 2] += static_cast<uint64_t>(mark.length);
    }
    return sums;
}

uint64_t total_of(const phrase_lengths &sums)
{
    return sums.always + sums.by_power[0] + sums.by_power[1] + sums.by_power[2];
}

// The samples of a window cut to share (in millionths), rounded.
int16_t cut_length(const period_mark &mark, uint64_t share)
{
    return static_cast<int16_t>((static_cast<uint64_t>(mark.length) * share + whole / 2) / whole);
}

// The samples kept, in millionths of a sample, when the voiced periods
// keep k (the cut windows' rounding aside).
uint64_t kept_at(const phrase_lengths &sums, uint64_t k)
{
    const power_shares shares = shares_at(k);
    return sums.always * whole + sums.by_power[0] * shares.by_power[0] + sums.by_power[1] * shares.by_power[1] +
           sums.by_power[2] * shares.by_power[2];
}

// The greatest k that keeps no more than the target (or the least there
// is); windows of noise and pauses are cut to their share, and of whole
// periods one is left out each time the share its kind owes reaches half
// a period (error diffusion).
void shorten(period_track &track, const phrase_lengths &sums, uint64_t target)
{
    const uint64_t wanted = target * whole;
    // k to within 1/65536 of the whole: the samples kept then move by
    // less than one in 65536.
    uint64_t low = 0;
    uint64_t high = whole;
    while (high - low > whole / 65536u) {
        const uint64_t middle = (low + high + 1) / 2;
        if (kept_at(sums, middle) <= wanted)
            low = middle;
        else
            high = middle - 1;
    }
    const power_shares shares = shares_at(low);
    int64_t owed[kind_classes] = {};
    for (int32_t i = 0; i < track.count; ++i) {
        period_mark &mark = track.marks[i];
        if (!removable(mark))
            continue;
        const uint64_t share = shares.by_power[power_halves(mark) - 2];
        if (cut_to_share(mark)) {
            mark.heard = cut_length(mark, share);
            if (mark.heard == 0)
                mark.times = 0;
            continue;
        }
        const int64_t length = static_cast<int64_t>(mark.length) * static_cast<int64_t>(whole);
        int64_t &o = owed[kind_class(mark)];
        o += static_cast<int64_t>(whole - share) * mark.length;
        if (2 * o >= length) {
            mark.times = 0;
            o -= length;
        }
    }
}

// Repeats in proportion to each kind's power: added samples spread over
// every period at length * power / the sum of length * power.
void lengthen(period_track &track, uint64_t added)
{
    uint64_t weighted = 0;
    for (int32_t i = 0; i < track.count; ++i)
        if (track.marks[i].length > 0)
            weighted += static_cast<uint64_t>(track.marks[i].length) *
                        static_cast<uint64_t>(power_halves(track.marks[i]));
    int64_t owed[kind_classes] = {};
    for (int32_t i = 0; i < track.count; ++i) {
        period_mark &mark = track.marks[i];
        if (mark.length <= 0)
            continue;
        // In tenths of a sample.
        int64_t &o = owed[kind_class(mark)];
        o += static_cast<int64_t>(added * static_cast<uint64_t>(power_halves(mark)) *
                                  static_cast<uint64_t>(mark.length) * 10u / weighted);
        const int64_t length = static_cast<int64_t>(mark.length) * 10;
        while (2 * o >= length && mark.times < 255) {
            ++mark.times;
            o -= length;
        }
    }
}

} // namespace

void choose_periods(period_track &track, uint32_t tempo_permille)
{
    const phrase_lengths sums = prepare(track);
    const uint64_t total = total_of(sums);
    if (tempo_permille == 0 || total == 0)
        return;
    const uint64_t target = (total * 1000u + tempo_permille / 2u) / tempo_permille;
    if (target < total)
        shorten(track, sums, target);
    else if (target > total)
        lengthen(track, target - total);
}

void choose_periods_for_tempo(period_track &track, void *user)
{
    choose_periods(track, *static_cast<const uint32_t *>(user));
}

} // namespace orvena
