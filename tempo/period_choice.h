// Which of a phrase's periods are heard at a tempo (synthesis/period_track.h).
//
// The phrase as the engine speaks it at rate 0 lasts N samples; at tempo t
// it is to last N / t. Faster, whole periods are left out, spread evenly
// along every sound, and windows of noise and pauses (which have no
// period), plosives' releases and held windows longer than any period are
// cut short. Every kind keeps a share of itself: if a sound's voiced
// periods keep the share k (and so do the windows of a held voiced sound
// and the releases), the steady ones (a crossfade between two periods of
// one voiced sound) keep k^1.5, and noise and pauses k^2, so that pauses,
// noise and steady stretches shorten first and none vanishes. The last
// whole period of every sound is always kept. Slower, periods are
// repeated in the same proportions. The length reached is N / t to within
// about one period, unless the periods a phrase always keeps are more
// than that. The choice is exact in integers (a square root taken in
// floating point is put right): every platform chooses the same periods.
#pragma once

#include <cstdint>

#include "synthesis/period_track.h"

namespace orvena {

// Tempo, in thousandths of the speed at rate 0.
constexpr uint32_t slowest_tempo = 500;
constexpr uint32_t fastest_tempo = 6000;

// Sets the times of every mark of the track for tempo_permille (thousandths
// of rate 0's speed; 1000 keeps every period once).
void choose_periods(period_track &track, uint32_t tempo_permille);

// choose_periods as a track's choose function: user points to the tempo, a uint32_t.
void choose_periods_for_tempo(period_track &track, void *user);

} // namespace orvena
