// Prepositions read with the word behind them.
//
// A preposition is said as one word with the word it governs: its final
// obstruent takes the voicing of the obstruent that starts that word and
// keeps its own before a vowel, a sonorant or w ("pod oknem" p o d o,
// "nad Wartą" n a d w, "od ściany" o t ś), where the last obstruent of any
// other word is voiceless (the Warsaw norm: "róg ulicy" r u k u). The
// letter-to-sound rules end every word voiceless, so the stage writes these
// prepositions' own sounds and tells the post-lexical rules that the word
// boundary behind them is inside a word.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The sounds (NUL-terminated phoneme codes, without lead-ins) of the lower
// case Windows-1250 word of length letters when it is a preposition ending
// in a voiced obstruent (bez, nad, od, pod, przed, przez, ...), otherwise
// null.
const byte *preposition_sounds(const byte *word, int32_t length);

} // namespace orvena
