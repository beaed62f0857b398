#include "prosody/phrase_intonation.h"

namespace orvena {

void apply_phrase_intonation(const byte *, int32_t) {}

} // namespace orvena
