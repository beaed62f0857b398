// Speaking a phrase through the engine with the voice in ORVENA_DATA, as
// the evaluation listens to it.
#pragma once

#include <string>

#include "signal_tools.h"

namespace voice_builder {

// Makes the engine speak with the voice in directory from the next request
// on (ORVENA_DATA; a voice loaded before is loaded again from there).
void use_voice(const std::string &directory);

// The engine's rendering of text (UTF-8) at rate 0, volume 100 and the
// given pitch setting (-10 to 10), without the WAV header. Throws when the
// text holds a character Windows-1250 does not, or the engine refuses. The engine's phoneme string and tracks stay readable
// until the next request.
signal speak_through_engine(const std::string &text, int pitch);

} // namespace voice_builder
