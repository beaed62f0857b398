// Speaking at a tempo: which engine rate and which time scale give it.
//
// The engine's own rate comes first, as far as it goes: the fastest rate
// that is not faster than the tempo (engine_rate_speeds.h), and the time
// scaler (time_scale.h) makes up the rest. So up to twice the speed the
// voice is the engine's own but for a small correction, and beyond it the
// scaler takes out periods.
#pragma once

#include <cstdint>

namespace orvena {

// Tempo, in thousandths of the speed at rate 0.
constexpr uint32_t slowest_tempo = 500;
constexpr uint32_t fastest_tempo = 6000;

struct tempo_plan {
    int32_t rate;                     // the engine's rate, -10 to 10
    uint32_t time_scale_permille;     // the scaler's speed; 1000 when the rate alone gives the tempo
};

// The plan for tempo_permille, clamped to slowest..fastest_tempo.
tempo_plan plan_tempo(uint32_t tempo_permille);

} // namespace orvena
