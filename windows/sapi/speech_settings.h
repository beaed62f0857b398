// How the speech interface's settings become the engine's: the voice's
// rate (-10..10) plus a fragment's adjustment, as a rate or tempo; the voice's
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

// The interface's rate r asks for 3^(r/10) times the normal speed: +10
// three times as fast, -10 a third. Slower than normal, the engine's own
// rate steps, each the one whose speed comes nearest (by ratio) to the one
// asked for, as measured on the shipped voice over Polish sayings
// (tests/windows/test_speech_settings.cpp measures them and checks the table).
// Normal and faster, the engine's tempo (the speech of rate 0 shortened
// period by period to the speed, the pitch kept), in thousandths.
// Where the user asks for the fastest speech, +10 is the engine's fastest
// tempo, six times as fast: 6^(r/10).
constexpr int slow_engine_rates[10] = {-10, -10, -8, -7, -6, -4, -3, -2, -1, -1};
constexpr int conventional_tempi[11] = {1000, 1116, 1246, 1390, 1552, 1732, 1933, 2158, 2408, 2688, 3000};
constexpr int fastest_tempi[11] = {1000, 1196, 1431, 1712, 2048, 2449, 2930, 3505, 4193, 5016, 6000};

// Sets the engine's rate and tempo for the interface's rate.
inline void apply_rate(orvena_settings &settings, long rate, bool fastest)
{
    const long r = clamp_setting(rate, -10, 10);
    if (r < 0) {
        settings.rate = slow_engine_rates[r + 10];
        settings.tempo = 0;
    } else {
        settings.rate = 0;
        settings.tempo = (fastest ? fastest_tempi : conventional_tempi)[r];
    }
}

inline orvena_settings engine_settings(long voice_rate, unsigned long voice_volume, long rate_adjustment,
                                       unsigned long fragment_volume, long pitch_adjustment, bool fastest_rate)
{
    orvena_settings settings{0, 0, 100, 0};
    apply_rate(settings, voice_rate + clamp_setting(rate_adjustment, -10, 10), fastest_rate);
    settings.pitch = static_cast<int>(clamp_setting(pitch_adjustment, -10, 10));
    const unsigned long volume = (voice_volume > 100 ? 100 : voice_volume) *
                                 (fragment_volume > 100 ? 100 : fragment_volume) / 100;
    settings.volume = static_cast<int>(volume);
    return settings;
}

} // namespace orvena_sapi

#endif
