// Loading the voice database: five raw files read straight into the
// voice tables of the engine state, once, by the first request that
// finds them all.
#pragma once

#include <cstdint>

namespace orvena {

// Reads the five files in their read order; sets database_loaded to 1
// when all five were read in full and every unit lies inside the pool.
// Records the reason of a failure in engine.last_load.
void load_voice_database();

// Entry number of segment 0-2 of the pair (left, right), codes 0-41.
constexpr int32_t unit_index(int32_t left, int32_t right, int32_t segment)
{
    return (left * 42 + right) * 3 + segment;
}

} // namespace orvena
