#include "tempo/period_search.h"

namespace orvena {

namespace {

// Lags are first compared on the signal at a quarter of the rate (the mean
// of each four samples, 3500 per second, which still holds the fundamental
// of any voice), at every fourth lag; the best of those is then refined on
// the signal itself two lags either side. Both loops run over contiguous
// samples, which the compiler turns into vector code.
constexpr int32_t coarse_step = 4;
constexpr int32_t refine_reach = coarse_step / 2;
constexpr int32_t coarse_count = (longest_period - shortest_period) / coarse_step + 1;
static_assert(shortest_period % coarse_step == 0, "the coarse lags fall on the reduced signal's samples");

uint32_t magnitude(int32_t value) { return static_cast<uint32_t>(value < 0 ? -value : value); }

// The sum of |samples[i] - samples[i + lag]| for i below window: at most
// 280 terms of at most 65535, so it fits 32 bits. The window is the same for every lag and as long as the longest period,
// so that it always holds a whole period: a short window could find two
// stretches of the closed phase of a low voice alike, and taking out one
// of them would raise the pitch.
uint32_t difference(const int16_t *samples, int32_t lag, int32_t window)
{
    uint32_t sum = 0;
    for (int32_t i = 0; i < window; ++i)
        sum += magnitude(static_cast<int32_t>(samples[i]) - static_cast<int32_t>(samples[i + lag]));
    return sum;
}

} // namespace

int32_t find_period(const int16_t *samples, int32_t longest)
{
    if (longest > longest_period)
        longest = longest_period;
    if (longest <= shortest_period)
        return shortest_period;

    int16_t reduced[2 * longest_period / coarse_step];
    for (int32_t i = 0; i < 2 * longest / coarse_step; ++i) {
        const int16_t *four = samples + coarse_step * i;
        reduced[i] = static_cast<int16_t>((static_cast<int32_t>(four[0]) + four[1] + four[2] + four[3]) / 4);
    }

    uint32_t scores[coarse_count];
    int32_t count = 0;
    int32_t least = 0;
    for (int32_t lag = shortest_period; lag <= longest; lag += coarse_step, ++count) {
        scores[count] = difference(reduced, lag / coarse_step, longest / coarse_step);
        if (scores[count] < scores[least])
            least = count;
    }

    // The first local minimum within an eighth of the least wins.
    int32_t chosen = least;
    const uint64_t near_least = static_cast<uint64_t>(scores[least]) * 9u / 8u;
    for (int32_t k = 0; k < least; ++k) {
        const bool local_minimum = (k == 0 || scores[k] <= scores[k - 1]) && scores[k] <= scores[k + 1];
        if (local_minimum && scores[k] <= near_least) {
            chosen = k;
            break;
        }
    }

    const int32_t centre = shortest_period + chosen * coarse_step;
    int32_t best = centre;
    uint32_t best_score = difference(samples, centre, longest);
    for (int32_t lag = centre - refine_reach; lag <= centre + refine_reach; ++lag) {
        if (lag == centre || lag < shortest_period || lag > longest)
            continue;
        const uint32_t score = difference(samples, lag, longest);
        if (score < best_score) {
            best = lag;
            best_score = score;
        }
    }
    return best;
}

} // namespace orvena
