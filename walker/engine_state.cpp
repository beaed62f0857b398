#include "walker/engine_state.h"

namespace orvena {

namespace {

// The callbacks this thread is in, innermost first (a callback of one
// engine may speak through another).
thread_local const callback_scope *innermost = nullptr;

} // namespace

const char *call_name(engine_call call)
{
    switch (call) {
    case engine_call::speak_text: return "orvena_speak_text";
    case engine_call::stream_begin: return "orvena_stream_begin";
    case engine_call::stream_write: return "orvena_stream_write";
    case engine_call::stream_end: return "orvena_stream_end";
    case engine_call::load_voice: return "orvena_engine_load_voice";
    case engine_call::load_default_voice: return "orvena_engine_load_default_voice";
    case engine_call::load_voice_from_memory: return "orvena_engine_load_voice_from_memory";
    case engine_call::load_named_voice: return "orvena_engine_load_named_voice";
    case engine_call::load_dictionary: return "orvena_engine_load_dictionary";
    case engine_call::load_dictionary_file: return "orvena_engine_load_dictionary_file";
    case engine_call::none: break;
    }
    return "a call";
}

callback_scope::callback_scope(engine_state &state, const void *engine)
    : state_(state), engine_(engine), outer_(innermost)
{
    state_.fetch_or(engine_holds::in_callback, std::memory_order_acq_rel);
    innermost = this;
}

callback_scope::~callback_scope() { leave(); }

bool callback_scope::leave()
{
    if (left_)
        return true;
    left_ = true;
    innermost = outer_;
    const uint32_t was = state_.fetch_and(~engine_holds::in_callback, std::memory_order_acq_rel);
    return (was & engine_holds::destroy_asked) == 0;
}

bool in_callback_of(const void *engine)
{
    for (const callback_scope *s = innermost; s != nullptr; s = s->outer_)
        if (s->engine_ == engine)
            return true;
    return false;
}

} // namespace orvena
