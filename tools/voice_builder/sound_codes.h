// The engine's 42 sound codes as the voice builder sees them: how each is
// rendered by espeak-ng's Polish and how its material is cut into units.
#pragma once

#include <string>

#include "phonetics/phoneme_codes.h"

namespace voice_builder {

constexpr int sound_code_count = 42;

// The engine's names for the codes the builder treats specially. The
// lead-ins render as the closure before p t k (39), the voice bar before
// b d g dz dź dż (40), and the closure before c ć cz or next to nothing
// before f s ś sz ch (41).
constexpr int code_pause = orvena::code_silence;
constexpr int code_a = orvena::code_a;
constexpr int code_t = orvena::code_t;
constexpr int code_b = orvena::code_b;
constexpr int code_d = orvena::code_d;
constexpr int code_g = orvena::code_g;
constexpr int code_s = orvena::code_s;
constexpr int code_w = orvena::code_w;
constexpr int code_z = orvena::code_z;
constexpr int code_r = orvena::code_r;
constexpr int lead_in_voiceless_stop = orvena::lead_in_voiceless_stop;
constexpr int lead_in_voiced = orvena::lead_in_voiced;
constexpr int lead_in_voiceless = orvena::lead_in_affricate;

// How the material of a code is stored.
enum class sound_kind {
    voiced,   // periodic: vowels, sonorants, voiced fricatives, the voice bar
    noise,    // voiceless fricatives: long stretches of noise
    silence,  // pause and closures
    release,  // stops and affricates: the burst with what follows it
    none      // codes no rule writes
};

bool is_vowel(int code);
bool is_voiced_fricative(int code);
bool is_voiceless_fricative(int code);
bool is_stop_or_affricate(int code);
bool is_lead_in(int code);
sound_kind kind_of(int code);

// The lead-in code the rules write in front of a code, or -1.
int lead_in_for(int code);

// espeak-ng's Polish phoneme for a code; "" for the lead-ins (no phoneme of
// their own) and the unused codes; "_" for the pause.
const std::string &espeak_phoneme(int code);

// Whether an espeak-ng phoneme reported for a code is acceptable: itself,
// or its voicing counterpart (espeak-ng assimilates voicing inside words).
bool espeak_phoneme_matches(const std::string &reported, int code);

// A short readable label ("a", "sz", "lead-in 39").
std::string code_label(int code);

} // namespace voice_builder
