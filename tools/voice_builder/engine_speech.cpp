#include "engine_speech.h"

#include <cstdlib>
#include <stdexcept>

#include "core/engine_context.h"
#include "orvena/orvena.h"
#include "windows1250.h"

namespace voice_builder {

namespace {

// The output image starts with a 44-byte WAV header: 22 samples.
constexpr int header_samples = 22;

} // namespace

void use_voice(const std::string &directory)
{
    setenv("ORVENA_DATA", directory.c_str(), 1);
    // the engine loads its voice with the first request that finds none
    orvena::default_context.database_loaded = 0;
}

signal speak_through_engine(const std::string &text, int pitch)
{
    std::string cp;
    std::size_t converted = 0;
    if (!orvena_test::try_to_windows1250(text, cp, converted))
        throw std::runtime_error("a phrase with a character outside Windows-1250: " + text);
    if (speak(cp.c_str(), 0, pitch, 100) != 0)
        throw std::runtime_error("the engine refused: " + text);
    const short *out = GetSygnalWyj();
    const int n = GetWielkoscSygn();
    signal s;
    for (int i = header_samples; i < n; ++i)
        s.push_back(out[i]);
    return s;
}

} // namespace voice_builder
