#include "prosody/word_stress.h"

namespace orvena {

void apply_word_stress(const byte *, const byte *, int32_t) {}

} // namespace orvena
