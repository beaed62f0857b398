// The message an engine keeps of its last call: written with the status of
// a fault, cleared by a call that succeeds.
#pragma once

#include <cstddef>
#include <cstdio>

#include "walker/engine.h"

namespace orvena {

// Keeps the fault's message and offset in the engine; returns status.
inline int fail(orvena_engine &engine, int status, const char *message, std::size_t offset = 0)
{
    std::snprintf(engine.message, sizeof engine.message, "%s", message);
    engine.error_offset = offset;
    return status;
}

inline void clear_message(orvena_engine &engine)
{
    engine.message[0] = '\0';
    engine.error_offset = 0;
}

} // namespace orvena
