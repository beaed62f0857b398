// Accessors beside the exported interface, for tools that walk a whole text.
#include <orvena/orvena_ext.h>

#include "engine/engine_state.h"

using orvena::engine;

extern "C" {

int orvena_input_consumed(void) { return engine.input_consumed; }
const unsigned char *orvena_phoneme_string(void) { return engine.phoneme_string; }
int orvena_phoneme_count(void) { return engine.phoneme_count; }
int orvena_load_status(void) { return engine.last_load.status; }
const char *orvena_load_file(void) { return engine.last_load.path; }
int orvena_load_unit(void) { return engine.last_load.unit; }

} // extern "C"
