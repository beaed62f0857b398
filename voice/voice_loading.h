// Loading a voice into a context: five raw tables read straight into the
// context's voice, from files or from memory.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/engine_context.h"

namespace orvena {

// Reads the five files of the directory (with or without a trailing
// slash) in their read order; sets database_loaded to 1 when all five were
// read in full and every unit lies inside the pool. Records the reason of
// a failure in last_load. A load that fails leaves the context without a
// voice, since its tables may hold parts of two voices.
void load_voice_from_directory(engine_context &context, const char *directory);

// The same from five buffers in the read order, each at least as long as
// its table.
void load_voice_from_memory(engine_context &context, const void *const data[voice_file_count],
                            const std::size_t sizes[voice_file_count]);

// The default context's load: from the directory of data_directory().
void load_voice_database(engine_context &context);

} // namespace orvena
