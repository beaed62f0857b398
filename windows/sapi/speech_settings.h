// How the speech interface's settings become the engine's: the voice's
// rate (-10..10) plus a fragment's adjustment, as a tempo; the voice's
// volume (0..100) scaled by a fragment's; a fragment's middle pitch
// (-10..10). Shared by the engine and the hosts that compute what it
// should have said.
#ifndef ORVENA_SAPI_SPEECH_SETTINGS_H
#define ORVENA_SAPI_SPEECH_SETTINGS_H

#include <orvena/orvena_text.h>

namespace orvena_sapi {

inline long clamp_setting(long value, long low, long high)
{
    return value < low ? low : (value > high ? high : value);
}

// The interface's rate r asks for 3^(r/10) times the normal tempo: +10
// three times as fast, -10 a third. The engine's rate is not a tempo
// factor; these are the engine rates whose tempo comes nearest (by ratio)
// to the one asked for, rates -10 to 10. The engine's tempo per rate,
// measured on the shipped voice over Polish sayings, normal = 1000:
//   -10: 421  -9: 447  -8: 476  -7: 510  -6: 548  -5: 593  -4: 645
//    -3: 708  -2: 784  -1: 879   0: 1000  1: 1160  2: 1305  3: 1434
//     4: 1498  5: 1514  6: 2014  7: 2017  8: 2022  9: 2022  10: 2022
// so the slowest and the fastest end where the engine does.
constexpr int conventional_engine_rates[21] = {
    -10, -10, -10, -8, -7, -5, -4, -3, -2, -1, 0, 1, 2, 3, 5, 5, 6, 10, 10, 10, 10,
};

// The engine's rate for the interface's: by the convention, or, where the
// user asks for it, one step for one step over the engine's whole range.
inline int engine_rate(long rate, bool linear)
{
    const long clamped = clamp_setting(rate, -10, 10);
    return linear ? static_cast<int>(clamped) : conventional_engine_rates[clamped + 10];
}

inline orvena_settings engine_settings(long voice_rate, unsigned long voice_volume, long rate_adjustment,
                                       unsigned long fragment_volume, long pitch_adjustment, bool linear_rate)
{
    orvena_settings settings;
    settings.rate = engine_rate(voice_rate + clamp_setting(rate_adjustment, -10, 10), linear_rate);
    settings.pitch = static_cast<int>(clamp_setting(pitch_adjustment, -10, 10));
    const unsigned long volume = (voice_volume > 100 ? 100 : voice_volume) *
                                 (fragment_volume > 100 ? 100 : fragment_volume) / 100;
    settings.volume = static_cast<int>(volume);
    return settings;
}

} // namespace orvena_sapi

#endif
