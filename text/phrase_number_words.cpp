// Windows-1250 bytes: ą B9, ć E6, ę EA, ó F3, ś 9C. A literal is split where
// an escape is followed by a hex digit. A list with escapes has its words
// in a comment above it as they read.
#include "text/phrase_number_words.h"

namespace orvena {

const byte minus_word[] = "minus ";
const byte plus_word[] = "plus ";

// "zero jeden dwa trzy cztery pięć sześć siedem osiem dziewięć "
const byte unit_words[] =
    "zero jeden dwa trzy cztery pi\xEA\xE6 sze\x9C\xE6 siedem osiem dziewi\xEA\xE6 ";

// "dziesięć jedenaście dwanaście trzynaście czternaście piętnaście
//  szesnaście siedemnaście osiemnaście dziewiętnaście "
const byte teen_words[] =
    "dziesi\xEA\xE6 jedena\x9C" "cie dwana\x9C" "cie trzyna\x9C" "cie czterna\x9C" "cie "
    "pi\xEAtna\x9C" "cie szesna\x9C" "cie siedemna\x9C" "cie osiemna\x9C" "cie "
    "dziewi\xEAtna\x9C" "cie ";

// " dwadzieścia trzydzieści czterdzieści pięćdziesiąt sześćdziesiąt
//  siedemdziesiąt osiemdziesiąt dziewięćdziesiąt "
const byte tens_words[] =
    " dwadzie\x9C" "cia trzydzie\x9C" "ci czterdzie\x9C" "ci pi\xEA\xE6" "dziesi\xB9t "
    "sze\x9C\xE6" "dziesi\xB9t siedemdziesi\xB9t osiemdziesi\xB9t dziewi\xEA\xE6" "dziesi\xB9t ";

// "sto dwieście trzysta czterysta pięćset sześćset siedemset osiemset
//  dziewięćset "
const byte hundreds_words[] =
    "sto dwie\x9C" "cie trzysta czterysta pi\xEA\xE6set sze\x9C\xE6set siedemset osiemset "
    "dziewi\xEA\xE6set ";

// " tysiąc tysiące tysiące tysiące tysięcy "
const byte thousand_forms[] =
    " tysi\xB9" "c tysi\xB9" "ce tysi\xB9" "ce tysi\xB9" "ce tysi\xEA" "cy ";
// " milion miliony miliony miliony milionów "
const byte million_forms[] = " milion miliony miliony miliony milion\xF3w ";
// " miliard miliardy miliardy miliardy miliardów "
const byte milliard_forms[] = " miliard miliardy miliardy miliardy miliard\xF3w ";
// " bilion biliony biliony biliony bilionów "
const byte billion_forms[] = " bilion biliony biliony biliony bilion\xF3w ";

} // namespace orvena
