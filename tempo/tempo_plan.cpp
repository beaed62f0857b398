#include "tempo/tempo_plan.h"

#include "tempo/engine_rate_speeds.h"

namespace orvena {

tempo_plan plan_tempo(uint32_t tempo_permille)
{
    if (tempo_permille < slowest_tempo)
        tempo_permille = slowest_tempo;
    if (tempo_permille > fastest_tempo)
        tempo_permille = fastest_tempo;

    // The fastest rate not faster than the tempo; of rates that speak
    // equally fast, the lowest. Below the slowest rate, the slowest.
    int32_t rate = slowest_rate;
    for (int32_t r = slowest_rate + 1; r <= fastest_rate; ++r) {
        const uint32_t speed = engine_rate_speeds[r - slowest_rate];
        if (speed <= tempo_permille && speed > engine_rate_speeds[rate - slowest_rate])
            rate = r;
    }
    const uint32_t speed = engine_rate_speeds[rate - slowest_rate];
    const uint32_t scale = (tempo_permille * 1000u + speed / 2u) / speed;
    return {rate, scale};
}

} // namespace orvena
