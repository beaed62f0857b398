// Walking the phoneme string as a chain of phoneme pairs, joining their
// units and recording where each word starts.
//
// Reads the three tracks, whose values at each pair's position are handed
// to that pair's joins; writes noise_offset and the word starts, word count
// and size of the context's output image.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "core/engine_context.h"

namespace orvena {

// Returns the final output_position. With a period track in the context
// the phrase is walked twice, measured and then written as the track
// chooses (synthesis/period_track.h).
int32_t sequence_units(engine_context &context, const byte *phoneme_string, int32_t count);

} // namespace orvena
