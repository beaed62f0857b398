// The rules that run on the phoneme string of a whole phrase, once every
// word has its sounds: how neighbouring sounds change one another.
//
// - nasal vowels: ę and ą before p, b become e, o and m; before t, d, c,
//   dz, cz, dż, k, g e, o and n; before ć, dź e, o and ń; before l, ł the
//   plain vowel; ę at the end of a word is e. Where a word spelled with ę
//   or ą already has the nasal consonant, it takes the place of the stop
//   behind it ("mąka": o n k), and the d ź the rules read in its ndzi is
//   ń dź ("wędzić").
// - voicing: an obstruent takes the voicing of the obstruent behind it,
//   inside a word and across the words of a phrase ("jakże": g ż, "nasz
//   bar": ż b, "w polu": f p); w does not pass its voicing on, and behind a
//   voiceless obstruent inside a word w and ż lose theirs ("kwiat", "twój").
// - final devoicing: an obstruent at the end of a word is voiceless before
//   a pause, a vowel or a sonorant of the next word (the norm of Warsaw;
//   "chleb i masło": p i), and so is one before the sonorants that end a
//   word ("bóbr": p r, but "-izm" keeps its z); a lone w or z (the prepositions) keeps its voicing
//   before a vowel or sonorant ("w oknie").
//
// Lead-ins in front of a changed consonant follow it; the pause and word
// boundary markers stay where they are.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// What the rules changed, one bit a rule.
enum postlexical_rule : uint32_t {
    rule_nasal_vowels = 1u << 0,
    rule_voicing_in_word = 1u << 1,
    rule_voicing_across_words = 1u << 2,
    rule_final_devoicing = 1u << 3,
};

// Rewrites positions 0 to count of phoneme_string (its terminator at count
// + 1) and returns the new count, which the string's capacity bounds; a
// phrase that would outgrow it is left as it was. nasal_spelling, when
// given, marks each position of a word spelled with ę or ą. changed, when
// given, gets the bits of the rules that changed something. joined, when
// given, marks the word boundaries behind a preposition: the rules treat
// them as inside a word, so the preposition's last obstruent keeps its
// voicing before a vowel, a sonorant or w ("pod oknem").
int32_t apply_postlexical_rules(byte *phoneme_string, int32_t count, const bool *nasal_spelling,
                                uint32_t *changed = nullptr, const bool *joined = nullptr);

} // namespace orvena
