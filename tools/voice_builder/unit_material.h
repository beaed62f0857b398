// The stored material of the unit design: the analysed carrier of a pair,
// and the builder that cuts periods, noise, voice bars, held stretches and
// releases from it into the sample pool, with the periods and crossfade
// counts the engine plays them with.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "carriers.h"
#include "espeak_source.h"
#include "sample_pool_packing.h"
#include "sound_codes.h"
#include "synthesis/period_extraction.h"
#include "unit_design.h"

namespace voice_builder {

// r and the nasals m n n' (codes 35 to 38), held as long stretches like the voiced fricatives
inline bool is_held_sonorant(int code) { return code >= 35 && code <= 38; }
// Noise cut from each pair's own carrier: the voiceless fricatives, w and z,
// whose context shapes it most; z' z. and the nasals stay shared held
// stretches (the pool has no room for their own ones as well)
inline bool own_carrier_noise(int code) { return is_voiceless_fricative(code) || code == code_w || code == code_z; }

// The held voiced sounds: stretches whose voicing follows the pitch
inline bool is_held_voiced(int code) { return is_voiced_fricative(code) || is_held_sonorant(code); }

// b d g
inline bool is_voiced_stop(int code) { return code >= 9 && code <= 11; }

// The engine plays a unit's period less the pitch value, which is -2 at
// the default setting: a voiced unit's period is the glottal period less 2.
constexpr int default_pitch_lengthening = 2;
// how far the engine moves its window over a held stretch each time it reads one
constexpr int noise_step = orvena::noise_step;
inline int voiced_period() { return glottal_period() - default_pitch_lengthening; }
constexpr int fade_into_silence = 3;   // crossfade periods from a voiced sound into a long silence
// A held stretch starts this much before the phase where periods are cut,
// so that its windows, which always start at that point, hold the glottal
// pulse 33 samples in. For the default voice (100 samples) a window of 49
// samples (the shortest period the engine plays) still reaches past it, one
// of 130 (pitch -10) ends before the peak of the next pulse, with only the
// first few samples of its rise; for a period of 70 the windows run from 40
// samples (pitch +10) to 100 (pitch -10), the next pulse at 103. By
// measurement on the default voice: among leads of 0 to 25 samples, 10 to
// 14 give the lowest distances (the figures move by 0.01 dB from one lead
// to the next).
constexpr int held_cut_lead = 13;
constexpr int release_pad = 30;        // silence kept in front of a burst for the envelope's rise
constexpr int long_unit = 600;

// The longest release of the code, in samples.
int release_cap(int code);

// The crossfade periods that fill a span of voicing after its first period.
int crossfades_for(double span);

// The stored length of every held voiced stretch.
int held_stretch_length();

// Whole glottal periods of x from begin on, as blocks of noise_step
// samples read at the same phase (see unit_material.cpp).
signal held_blocks(const signal &x, int begin, int periods);

// A pair's carrier, rendered and cut into one interval per code.
struct analysed_pair {
    int left = 0, right = 0;
    carrier c;
    std::string phonemes;
    rendering r;
    std::vector<interval> iv;
    std::vector<int> phase;
    double scale_left = 1, scale_right = 1;
    bool ok = false;
    std::string error;
};

struct builder {
    pool_packing pool;
    double gain = 1;
    std::map<int, signal> held;                // one stretch per shared held voiced sound
    std::map<int, voice_unit> release;         // one shared release per stop and affricate

    std::vector<int16_t> quantise(const signal &x, std::size_t begin, std::size_t count) const;
    voice_unit silence(double period, int transitions = 0) const;
    voice_unit period_at(const analysed_pair &a, double t, int transitions, bool from_t);
    voice_unit own_noise(const analysed_pair &a, int code, double from, double length, double first, double last);
    voice_unit voice_bar(const analysed_pair &a, double from, double to, double length);
    voice_unit noise_unit(int code, double duration);
    static void held_voicing(voice_unit &u, double duration);
};

} // namespace voice_builder
