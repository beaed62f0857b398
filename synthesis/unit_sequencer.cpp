#include "synthesis/unit_sequencer.h"

#include "engine/engine_state.h"

namespace orvena {

int32_t sequence_units(const byte *, int32_t) { return engine.output_position; }

} // namespace orvena
