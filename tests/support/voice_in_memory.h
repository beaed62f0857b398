// A fixture voice loaded into a context straight from its tables, as the
// engine takes a voice it is handed in memory: no files, no ORVENA_DATA.
// For tests that link the engine's objects.
#pragma once

#include <cstddef>

#include "core/engine_context.h"
#include "voice/voice_loading.h"
#include "voice_fixture.h"

namespace orvena_test {

// Loads the five tables in their read order; database_loaded says whether
// the context took the voice.
inline void load_fixture_voice(orvena::engine_context &context, const fixture_voice &voice)
{
    const void *const data[orvena::voice_file_count] = {voice.sample_pool.data(), voice.unit_start.data(),
                                                        voice.unit_transitions.data(), voice.unit_length.data(),
                                                        voice.unit_period.data()};
    const std::size_t sizes[orvena::voice_file_count] = {
        voice.sample_pool.size() * sizeof voice.sample_pool[0], voice.unit_start.size() * sizeof voice.unit_start[0],
        voice.unit_transitions.size() * sizeof voice.unit_transitions[0],
        voice.unit_length.size() * sizeof voice.unit_length[0], voice.unit_period.size() * sizeof voice.unit_period[0]};
    orvena::load_voice_from_memory(context, data, sizes);
}

} // namespace orvena_test
