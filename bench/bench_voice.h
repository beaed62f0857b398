// The voice every benchmark speaks with: the one in ORVENA_DATA, else the
// checkout's default voice.
#pragma once

#include <orvena/orvena_text.h>

namespace orvena_bench {

// Sets ORVENA_DATA to that voice for speak() when it is not set.
void use_bench_voice();

// An engine of the whole-text interface with that voice, made once.
orvena_engine *bench_engine();

} // namespace orvena_bench
