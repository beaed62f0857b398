// Speaking a phrase through the engine with the voice in ORVENA_DATA, as
// the evaluation listens to it.
#pragma once

#include <string>

#include "signal_tools.h"

namespace voice_builder {

// The Polish letters of UTF-8 text as the engine reads them (Windows-1250);
// throws on a letter outside that code page.
std::string utf8_to_windows_1250(const std::string &s);

// The engine's rendering of text (UTF-8) at rate 0, volume 100 and the
// given pitch setting (-10 to 10), without the WAV header. Throws when the
// engine refuses. The engine's phoneme string and tracks stay readable
// until the next request.
signal speak_through_engine(const std::string &text, int pitch);

} // namespace voice_builder
