// The default context as the stage tests use it: the context behind
// speak(), with the exported objects as its output, so that a stage called
// on its own writes where a request would.
#pragma once

#include <orvena/orvena.h>

#include "core/engine_context.h"

namespace orvena_test {

inline orvena::engine_context &default_engine()
{
    orvena::engine_context &context = orvena::default_context;
    context.output = {sygnal_wyj, indeksy, &liczba_slow, &wielkosc_sygn};
    return context;
}

} // namespace orvena_test
