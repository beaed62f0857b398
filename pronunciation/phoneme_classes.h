// What the pronunciation rules need to know of each sound code: voicing and
// its partner, the lead-in the letter-to-sound rules write in front of it.
#pragma once

#include "core/bytes.h"
#include "phonetics/phoneme_codes.h"

namespace orvena {

// The obstruent of the other voicing (b and p, w and f, ż and sz, ...), or
// the code itself for a sound without one (ch, sonorants, vowels).
constexpr byte voicing_partner(byte code)
{
    switch (code) {
    case code_b: return code_p;
    case code_p: return code_b;
    case code_d: return code_t;
    case code_t: return code_d;
    case code_g: return code_k;
    case code_k: return code_g;
    case code_dz: return code_c;
    case code_c: return code_dz;
    case code_dz_soft: return code_c_soft;
    case code_c_soft: return code_dz_soft;
    case code_dz_hard: return code_c_hard;
    case code_c_hard: return code_dz_hard;
    case code_w: return code_f;
    case code_f: return code_w;
    case code_z: return code_s;
    case code_s: return code_z;
    case code_z_soft: return code_s_soft;
    case code_s_soft: return code_z_soft;
    case code_z_hard: return code_s_hard;
    case code_s_hard: return code_z_hard;
    default: return code;
    }
}

constexpr bool is_voiced_obstruent(byte code)
{
    return (code >= code_b && code <= code_g) || (code >= code_dz && code <= code_z_hard);
}

constexpr bool is_voiceless_obstruent(byte code)
{
    return (code >= code_p && code <= code_k) || (code >= code_c && code <= code_ch);
}

constexpr bool is_obstruent(byte code) { return is_voiced_obstruent(code) || is_voiceless_obstruent(code); }

constexpr bool is_lead_in(byte code) { return code >= lead_in_voiceless_stop && code <= lead_in_affricate; }

// A sound the rules speak: vowels and consonants, not lead-ins or silence.
constexpr bool is_spoken_sound(byte code)
{
    return code >= code_a && code <= code_n_soft && code != code_unused_12 && code != code_unused_23;
}

// The lead-in written in front of a consonant, 0 for none.
constexpr byte lead_in_of(byte code)
{
    switch (code) {
    case code_p: case code_t: case code_k:
        return lead_in_voiceless_stop;
    case code_b: case code_d: case code_g: case code_dz: case code_dz_soft: case code_dz_hard:
        return lead_in_voiced;
    case code_c: case code_c_soft: case code_c_hard: case code_f: case code_s: case code_s_soft: case code_s_hard:
    case code_ch:
        return lead_in_affricate;
    default:
        return 0;
    }
}

} // namespace orvena
