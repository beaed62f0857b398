// How the speech interface's settings become the engine's: the voice's
// rate (-10..10) plus a fragment's adjustment, the voice's volume (0..100)
// scaled by a fragment's, and a fragment's middle pitch (-10..10). Shared
// by the engine and the hosts that compute what it should have said.
#ifndef ORVENA_SAPI_SPEECH_SETTINGS_H
#define ORVENA_SAPI_SPEECH_SETTINGS_H

#include <orvena/orvena_text.h>

namespace orvena_sapi {

inline long clamp_setting(long value, long low, long high)
{
    return value < low ? low : (value > high ? high : value);
}

// The engine's rate runs over the same -10..10 as the interface's, from
// slow to fast; one step of the interface is one step of the engine.
inline orvena_settings engine_settings(long voice_rate, unsigned long voice_volume, long rate_adjustment,
                                       unsigned long fragment_volume, long pitch_adjustment)
{
    orvena_settings settings;
    settings.rate = static_cast<int>(clamp_setting(voice_rate + clamp_setting(rate_adjustment, -10, 10), -10, 10));
    settings.pitch = static_cast<int>(clamp_setting(pitch_adjustment, -10, 10));
    const unsigned long volume = (voice_volume > 100 ? 100 : voice_volume) *
                                 (fragment_volume > 100 ? 100 : fragment_volume) / 100;
    settings.volume = static_cast<int>(volume);
    return settings;
}

} // namespace orvena_sapi

#endif
