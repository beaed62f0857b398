// The word lists of the stress stage, as constant Windows-1250 byte
// strings. Each entry is preceded by "$" and the list ends with "$"; a
// word belongs to a list when it occurs anywhere in the list's bytes.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

constexpr int32_t preposition_list_length = 91;
constexpr int32_t clitic_list_length = 72;

// Words that lean on the word after them. NUL-terminated. "za" stands in
// the list twice; the second entry changes nothing.
inline constexpr byte preposition_list[preposition_list_length + 1] =
    "$przede$przeze$przed$beze$nade$pode$nie$bez$przy$nad$pod$ode"
    "$na$po$do$za$od$we$za$co$o$w$z$";

// Words that lean on the word before them. NUL-terminated:
// $mnie$się$jej$nam$wam$mie$ci\xA9$nas$was$by$mi$ci$mu$im$go$ją$je$ich$to$no$
// The byte 0xA9 behind the first "ci" is no letter, so no word of a letter
// string can match through it; the list is kept byte for byte.
inline constexpr byte clitic_list[clitic_list_length + 1] =
    "$mnie$si\xEA$jej$nam$wam$mie$ci\xA9"
    "$nas$was$by$mi$ci$mu$im$go$j\xB9$je$ich$to$no$";

// A literal that came out short would be padded with NULs silently.
static_assert(preposition_list[preposition_list_length - 1] == '$', "preposition_list length");
static_assert(clitic_list[clitic_list_length - 1] == '$', "clitic_list length");

} // namespace orvena
