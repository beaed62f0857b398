// Readable labels for phoneme codes (kept here until the engine's table is
// available).
#pragma once

#include "engine/bytes.h"

namespace orvena {

const char *phoneme_label(byte code);

} // namespace orvena
