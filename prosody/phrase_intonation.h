// The contour at the end of a phrase: a full stop falls, a question mark
// dips, rises and slows down.
//
// Reads the context's phrase_terminator; adds to its pitch_track and
// rate_track.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/engine_context.h"

namespace orvena {

void apply_phrase_intonation(engine_context &context, const byte *phoneme_string, int32_t count);

} // namespace orvena
