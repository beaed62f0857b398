// Letter groups no Polish word has, read the way a Polish reader reads the
// English (or other foreign) word they come from. Words the lexicon lists
// are read as it says; this covers the rest, one named group at a time:
//
// - foreign letters: sh as sz, th as t, ph as f, a final ck as k, wh at the
//   start of a word as ł, y before a vowel at the start of a word or behind
//   a vowel as j ("Yale", "Toyota", "Shakira", "Smith"), c before l or r as
//   k ("Clinton", "Crawford"; not "kanclerz"), and in a word with another
//   foreign group c before a, o, u and ck as k ("Cardiff", "Costello",
//   "Jackson"); tch is Polish too ("natchnienie");
// - a double consonant: ll, rr, tt, pp, ff, gg, bb and a final ss are one
//   sound ("Ferrari", "Metallica", "hobby", "boss"); nn, kk, dd, zz, cc, mm, jj
//   and ss but at the end stay, as Polish words have them ("panna",
//   "lekko", "oddać", "ssak", "Dereccy");
// - German spelling: sch at the end of a word as sz, tsch at the end or
//   before e as cz ("Bosch", "Deutsch", "Nitsche"), tz as c, tzsch as cz
//   ("Moritz", "nietzscheański"), -stein as sztajn with its ei as aj
//   ("Einstein", "Wittgenstein"; not "cysteina");
// - English spelling: ight as ajt, eigh as ej ("Brighton", "copyright",
//   "Leighton"), Mc at the start as mak ("McDonald"; not "mchu",
//   "mceński"), oo before the one or two consonants that end a word as u
//   ("Bloom", "Facebook"; not "zoo", "Alkinoos"), and in a word with
//   another foreign group ee as i, oo as u ("Sheeran", "football"), a
//   final lly, bby as li, bi ("Kelly", "lobby");
// - French (and Spanish) spelling: a final eau, eaux as o ("Rousseau",
//   "Bordeaux"), a final ou as u ("Pompidou"; not the Chinese "Hangzhou",
//   "Yingkou"), gue before another letter as ge ("Miguel", "Rodriguez",
//   "Marguerite"; not "unguent");
// - Italian spelling: cci before a vowel as cz, at the end or before n, m as
//   czi, ggi before a vowel as dż ("focaccia", "Gucci", "Puccini", "Baggio"),
//   cch and gh before i, e as k, g ("gnocchi", "spaghetti", "Lamborghini";
//   not "Hughes", "egghead"); no Polish word has cci, ggi, cch or gh there.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// The groups of respell_foreign, one bit each.
enum foreign_group : uint32_t {
    foreign_letters = 1u << 0,
    foreign_double_consonant = 1u << 1,
    foreign_german_spelling = 1u << 2,
    foreign_english_spelling = 1u << 3,
    foreign_french_spelling = 1u << 4,
    foreign_italian_spelling = 1u << 5,
};

// The respelling of the lower case Windows-1250 word (length letters) into
// out (size bytes, NUL-terminated); true when it differs from the word.
// groups, when given, gets the bits of the groups that changed it.
bool respell_foreign(const byte *word, int32_t length, byte *out, int32_t size, uint32_t *groups = nullptr);

} // namespace orvena
