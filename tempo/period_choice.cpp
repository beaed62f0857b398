#include "tempo/period_choice.h"

namespace orvena {

namespace {

// How much more a kind of period is shortened than a sound's other periods, in tenths.
int32_t weight_tenths(const period_mark &mark)
{
    if (mark.kind == period_kind::silence)
        return 20;
    return mark.steady ? 15 : 10;
}

// Periods of these weights are chosen apart, so that each kind is thinned
// evenly along the phrase on its own.
int32_t weight_class(const period_mark &mark)
{
    if (mark.kind == period_kind::silence)
        return 0;
    return mark.steady ? 1 : 2;
}
constexpr int32_t weight_classes = 3;

// The last period of a sound: the next period recorded belongs to another.
bool ends_sound(const period_track &track, int32_t i)
{
    for (int32_t j = i + 1; j < track.count; ++j)
        if (track.marks[j].length > 0)
            return track.marks[j].sound != track.marks[i].sound;
    return true;
}

// A period that may be left out: one of the phrase's, not a sound's last.
bool removable(const period_track &track, int32_t i)
{
    return track.marks[i].length > 0 && !ends_sound(track, i);
}

// The share of a period left out, in millionths, when a period of weight
// one loses scale millionths: scale times its weight, at most the whole.
uint64_t share_of(const period_mark &mark, uint64_t scale)
{
    const uint64_t share = scale * static_cast<uint64_t>(weight_tenths(mark)) / 10u;
    return share < 1000000u ? share : 1000000u;
}

// The samples left out at scale, in millionths of a sample.
uint64_t removed_at(const period_track &track, uint64_t scale)
{
    uint64_t sum = 0;
    for (int32_t i = 0; i < track.count; ++i)
        if (removable(track, i))
            sum += share_of(track.marks[i], scale) * static_cast<uint64_t>(track.marks[i].length);
    return sum;
}

// The least scale that leaves out the samples asked (or all it can), then
// error diffusion along the phrase: a period is left out each time the
// share owed by its class reaches half a period.
void shorten(period_track &track, uint64_t removed)
{
    const uint64_t wanted = removed * 1000000u;
    uint64_t low = 0;
    uint64_t high = 1000000;
    while (low < high) {
        const uint64_t middle = (low + high) / 2;
        if (removed_at(track, middle) < wanted)
            low = middle + 1;
        else
            high = middle;
    }
    int64_t owed[weight_classes] = {};
    for (int32_t i = 0; i < track.count; ++i) {
        if (!removable(track, i))
            continue;
        period_mark &mark = track.marks[i];
        const int64_t length = static_cast<int64_t>(mark.length) * 1000000;
        int64_t &o = owed[weight_class(mark)];
        o += static_cast<int64_t>(share_of(mark, low)) * mark.length;
        if (2 * o >= length) {
            mark.times = 0;
            o -= length;
        }
    }
}

void lengthen(period_track &track, uint64_t added, uint64_t weighted_total)
{
    int64_t owed[weight_classes] = {};
    for (int32_t i = 0; i < track.count; ++i) {
        period_mark &mark = track.marks[i];
        if (mark.length <= 0)
            continue;
        // In 1/10 of a sample: added * weight / weighted_total of the period's length.
        int64_t &o = owed[weight_class(mark)];
        o += static_cast<int64_t>(added * static_cast<uint64_t>(weight_tenths(mark)) *
                                  static_cast<uint64_t>(mark.length) * 10u / weighted_total);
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
    uint64_t total = 0;
    uint64_t weighted = 0;
    for (int32_t i = 0; i < track.count; ++i) {
        period_mark &mark = track.marks[i];
        mark.times = 1;
        if (mark.length > 0) {
            total += static_cast<uint64_t>(mark.length);
            weighted += static_cast<uint64_t>(mark.length) * static_cast<uint64_t>(weight_tenths(mark));
        }
    }
    if (tempo_permille == 0 || total == 0)
        return;
    const uint64_t target = (total * 1000u + tempo_permille / 2u) / tempo_permille;
    if (target < total)
        shorten(track, total - target);
    else if (target > total)
        lengthen(track, target - total, weighted);
}

void choose_periods_for_tempo(period_track &track, void *user)
{
    choose_periods(track, *static_cast<const uint32_t *>(user));
}

} // namespace orvena
