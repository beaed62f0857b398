// Speaking an SSML document through the walk: its text as plain text, its
// elements as the walk's controls (phrase ends, pauses, marks, settings).
#pragma once

#include <cstddef>

#include "walker/text_walk.h"

namespace orvena {

// Speaks a whole document. Strict reading checks the whole document first:
// ORVENA_ERROR_SSML (with the engine's message and error offset set) comes
// with nothing spoken. Lenient reading speaks it in one pass, dropping what
// is malformed. Returns ORVENA_OK, ORVENA_STOPPED or ORVENA_ERROR_SSML.
int speak_ssml(orvena_engine &engine, const void *text, std::size_t length, int input, bool lenient);

// A document in parts: begun, written part by part (a part may end
// anywhere, inside a character or a tag), ended. Each speaks what its part
// completes; an error (ORVENA_ERROR_SSML or ORVENA_ERROR_ENCODING, message
// and offset set) comes after what stood before it has been spoken. The
// reader lives in the engine until the end, or a write that fails.
void begin_ssml_stream(orvena_engine &engine, int input, bool lenient);
int write_ssml_stream(orvena_engine &engine, const void *text, std::size_t count);
int end_ssml_stream(orvena_engine &engine);

} // namespace orvena
