#include "phonetics/rule_matcher.h"

namespace orvena {

int32_t letters_to_phonemes(const byte *, byte *) { return -1; }

} // namespace orvena
