/*
 * Settles the voice folder from the environment or the checkout, then passes it on through
 * ORVENA_DATA or loads it into one engine that all callers share.
 */
#include "bench_voice.h"

#include <cstdlib>
#include <stdexcept>

namespace orvena_bench {

namespace {

constexpr const char checkout_voice[] = ORVENA_SOURCE_DIR "/voices/default/";

} // namespace

void use_bench_voice()
{
    if (std::getenv("ORVENA_DATA") == nullptr)
        setenv("ORVENA_DATA", checkout_voice, 1);
}

orvena_engine *bench_engine()
{
    static orvena_engine *e = [] {
        orvena_engine *made = orvena_engine_create();
        const char *voice = std::getenv("ORVENA_DATA");
        // A failed load throws, which leaves e unset, so the next call tries again.
        if (orvena_engine_load_voice(made, voice != nullptr ? voice : checkout_voice) != ORVENA_OK)
            throw std::runtime_error(orvena_engine_message(made));
        return made;
    }();
    return e;
}

} // namespace orvena_bench
