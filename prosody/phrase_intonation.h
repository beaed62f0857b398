// The contour at the end of a phrase: a full stop falls, a question mark
// dips, rises and slows down.
//
// Reads engine.phrase_terminator; adds to engine.pitch_track and
// engine.rate_track.
#pragma once

#include <cstdint>

#include "engine/bytes.h"

namespace orvena {

void apply_phrase_intonation(const byte *phoneme_string, int32_t count);

} // namespace orvena
