// Speaking an SSML document through the walk: its text as plain text, its
// elements as the walk's controls (phrase ends, pauses, marks, settings).
#pragma once

#include <cstddef>

#include "walker/text_walk.h"

namespace orvena {

// Checks the whole document, then speaks it. Returns ORVENA_OK,
// ORVENA_STOPPED or ORVENA_ERROR_SSML (with the engine's message and
// error offset set, and nothing spoken).
int speak_ssml(orvena_engine &engine, const void *text, std::size_t length, int input);

} // namespace orvena
