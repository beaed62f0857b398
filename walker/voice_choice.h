// A voice for an engine: the status and message a load leaves, and a voice
// chosen by its name under a voices directory.
#pragma once

#include "walker/text_walk.h"

namespace orvena {

// After a voice was loaded: ORVENA_OK with the message cleared when the
// engine has its voice, else ORVENA_ERROR_VOICE with a message naming the
// file and what is wrong with it.
int voice_result(orvena_engine &engine);

// Loads the voice of that name from its directory under voices_directory
// (nullptr: the library's voices); returns what
// orvena_engine_load_named_voice returns.
int load_named_voice(orvena_engine &engine, const char *voices_directory, const char *name);

} // namespace orvena
