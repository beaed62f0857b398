// Who holds an engine, in one atomic word: a call of the interface (and
// which one), the caller's callback inside that call, a stream open between
// its calls, and a destroy waiting for the call to return. A call takes the
// engine only from a word without a call in it, with one compare-and-swap,
// so a second thread, or a callback calling its own engine, is refused at
// once instead of running over the call in progress.
#pragma once

#include <atomic>
#include <cstdint>

namespace orvena {

using engine_state = std::atomic<uint32_t>;

namespace engine_holds {
constexpr uint32_t in_call = 1u;        // a call of the interface runs on the engine
constexpr uint32_t in_callback = 2u;    // that call is in one of the caller's callbacks
constexpr uint32_t stream_open = 4u;    // a stream has begun and not yet ended
constexpr uint32_t destroy_asked = 8u;  // destroy came during the call: done as it returns
constexpr unsigned call_shift = 8;      // the engine_call running, above the flags
} // namespace engine_holds

// The calls that take the engine, for the messages of a refusal.
enum class engine_call : uint32_t {
    none,
    speak_text,
    stream_begin,
    stream_write,
    stream_end,
    load_voice,
    load_default_voice,
    load_voice_from_memory,
    load_named_voice,
    load_dictionary,
    load_dictionary_file,
};

// The function's name, as the header spells it.
const char *call_name(engine_call call);

inline engine_call running_call(uint32_t state)
{
    return static_cast<engine_call>(state >> engine_holds::call_shift);
}

// Marks the engine as in a callback for as long as the scope lasts, on
// this thread too, so that a refusal can say a callback called its own
// engine rather than that another thread did.
class callback_scope {
public:
    callback_scope(engine_state &state, const void *engine);
    ~callback_scope();
    callback_scope(const callback_scope &) = delete;
    callback_scope &operator=(const callback_scope &) = delete;
    // Ends the scope; false when the engine was destroyed meanwhile (the
    // walk then stops).
    bool leave();

private:
    friend bool in_callback_of(const void *engine);
    engine_state &state_;
    const void *engine_;
    const callback_scope *outer_;
    bool left_ = false;
};

// Whether this thread is inside a callback of engine.
bool in_callback_of(const void *engine);

} // namespace orvena
