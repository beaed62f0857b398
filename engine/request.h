// One phrase request over a context: the whole pipeline, in a fixed order,
// from a Windows-1250 text to a WAV image in the context's output.
#pragma once

#include <cstdint>

#include "core/engine_context.h"
#include "pronunciation/user_dictionary.h"
#include "prosody/phrase_melody.h"

namespace orvena {

// Speaks the first phrase of text (NUL-terminated, Windows-1250) with the
// context's voice into context.output. Returns 0, or -1 when the context
// has no voice, the text is null, nothing could be spoken, or the text
// before the phrase's end is too long to be counted in an int. A failed
// request leaves the output as it was.
//
// With melody, the phrase is spoken with the whole-text engine's phrase
// melody instead of the plain end contour, and melody carries what it
// keeps to the next phrase; without it (as speak() asks) every byte is
// that of the plain contour.
//
// With pronounce, the phoneme string goes through the pronunciation stage
// (its user dictionary may be null) before stress and intonation.
struct pronunciation_request {
    const user_dictionary *dictionary;
};
int speak_request(engine_context &context, const char *text, int32_t rate, int32_t pitch, int32_t volume,
                  phrase_melody *melody = nullptr, const pronunciation_request *pronounce = nullptr);

} // namespace orvena
