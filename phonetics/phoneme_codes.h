// The phoneme code set: one byte per position of the phoneme string.
//
//   0 .. 41  sound codes; a pair of neighbouring codes selects voice units
//   42 "*"   pause marker
//   43 "+"   word boundary marker
//   0xFF     terminator (read as -1 by readers that take bytes as signed)
//
// The numbers are fixed: the rule table and the voice database are built on
// them. Codes 0, 12 and 23 exist in the voice database but no rule writes
// them; the letters in the names are those of the context-free rule.
#pragma once

#include "core/bytes.h"

namespace orvena {

constexpr byte code_silence = 0;

// Vowels, the syllable nuclei that stress and intonation count.
constexpr byte code_a = 1;
constexpr byte code_e = 2;
constexpr byte code_e_nasal = 3; // ę
constexpr byte code_i = 4;
constexpr byte code_o = 5;
constexpr byte code_o_nasal = 6; // ą
constexpr byte code_u = 7;
constexpr byte code_y = 8;

// Consonants.
constexpr byte code_b = 9;
constexpr byte code_d = 10;
constexpr byte code_g = 11;
constexpr byte code_unused_12 = 12;
constexpr byte code_dz = 13;
constexpr byte code_dz_soft = 14; // dź
constexpr byte code_dz_hard = 15; // dż
constexpr byte code_w = 16;
constexpr byte code_z = 17;
constexpr byte code_z_soft = 18; // ź
constexpr byte code_z_hard = 19; // ż, rz
constexpr byte code_p = 20;
constexpr byte code_t = 21;
constexpr byte code_k = 22;
constexpr byte code_unused_23 = 23;
constexpr byte code_c = 24;
constexpr byte code_c_soft = 25; // ć
constexpr byte code_c_hard = 26; // cz
constexpr byte code_f = 27;
constexpr byte code_s = 28;
constexpr byte code_s_soft = 29; // ś
constexpr byte code_s_hard = 30; // sz
constexpr byte code_ch = 31;     // ch, h
constexpr byte code_j = 32;
constexpr byte code_l = 33;
constexpr byte code_l_stroke = 34; // ł
constexpr byte code_r = 35;
constexpr byte code_m = 36;
constexpr byte code_n = 37;
constexpr byte code_n_soft = 38; // ń

// Lead-in sounds the rules write immediately in front of certain consonants.
constexpr byte lead_in_voiceless_stop = 39; // before p, t, k
constexpr byte lead_in_voiced = 40;         // before b, d, dz, dź, dż and most g
constexpr byte lead_in_affricate = 41;      // before c, ć, cz, f, s, ś, sz, ch

constexpr byte last_sound_code = lead_in_affricate;
constexpr byte pause_marker = 42;          // '*'
constexpr byte word_boundary_marker = 43;  // '+'
constexpr byte phoneme_terminator = 0xFF;

constexpr bool is_vowel_code(byte code) { return code >= code_a && code <= code_y; }
constexpr bool is_sound_code(byte code) { return code <= last_sound_code; }

} // namespace orvena
