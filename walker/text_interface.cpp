// The whole-text interface of <orvena/orvena_text.h> over the walk.
#include <orvena/orvena_text.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include <orvena/orvena_ext.h>

#include "voice/voice_catalogue.h"
#include "voice/voice_loading.h"
#include "pronunciation/user_dictionary.h"
#include "walker/dictionary_file.h"
#include "walker/engine_messages.h"
#include "walker/engine.h"
#include "walker/engine_state.h"
#include "walker/input_feed.h"
#include "walker/ssml_speech.h"
#include "walker/text_walk.h"
#include "walker/voice_choice.h"

using orvena::engine_call;
using orvena::clear_message;
using orvena::fail;
using orvena::feed_result;
namespace holds = orvena::engine_holds;

namespace {

constexpr std::size_t carry_capacity = sizeof(orvena_engine::stream_carry);
static_assert(carry_capacity >= 2 * orvena::longest_kept_units, "the carry takes what a part keeps back");

// A call refused before it took the engine leaves the engine as it was,
// message included, since that belongs to whoever holds the engine; the
// reason is kept for the thread refused, and orvena_engine_message() gives
// it there until that thread's next call on the engine.
thread_local const orvena_engine *refused_engine = nullptr;
thread_local char refusal[320];

// What a call needs of the engine's stream.
enum class stream_rule { none_open, open };

// The engine held by one call: taken at once or refused, given back (or
// destroyed, when destroy came meanwhile) when the call returns.
class engine_hold {
public:
    engine_hold(orvena_engine *engine, engine_call call, stream_rule rule) : engine_(engine)
    {
        if (engine == nullptr) {
            refused_ = ORVENA_ERROR_ARGUMENT;
            return;
        }
        const char *name = orvena::call_name(call);
        const uint32_t mine = holds::in_call | (static_cast<uint32_t>(call) << holds::call_shift);
        uint32_t state = engine->state.load(std::memory_order_acquire);
        for (;;) {
            if ((state & holds::in_call) != 0) {
                const char *running = orvena::call_name(orvena::running_call(state));
                if (orvena::in_callback_of(engine))
                    std::snprintf(refusal, sizeof refusal,
                                  "%s was called from a callback of %s: a callback may not call its own engine",
                                  name, running);
                else
                    std::snprintf(refusal, sizeof refusal, "%s: the engine is busy with %s in another thread", name,
                                  running);
                refuse(ORVENA_ERROR_BUSY);
                return;
            }
            const uint32_t open = state & holds::stream_open;
            if (rule == stream_rule::none_open && open != 0) {
                std::snprintf(refusal, sizeof refusal,
                              "%s: a stream is %sopen on the engine; end it with orvena_stream_end first", name,
                              call == engine_call::stream_begin ? "already " : "");
                refuse(ORVENA_ERROR_BUSY);
                return;
            }
            if (rule == stream_rule::open && open == 0) {
                std::snprintf(refusal, sizeof refusal, "%s: no stream has been begun", name);
                refuse(ORVENA_ERROR_ARGUMENT);
                return;
            }
            if (engine->state.compare_exchange_weak(state, mine | open, std::memory_order_acq_rel,
                                                    std::memory_order_acquire))
                break;
        }
        held_ = true;
        stream_open_ = (state & holds::stream_open) != 0;
        if (refused_engine == engine)
            refused_engine = nullptr;
    }

    ~engine_hold()
    {
        if (!held_)
            return;
        // A refusal inside this call (from one of its callbacks) is older
        // than the call's own result.
        if (refused_engine == engine_)
            refused_engine = nullptr;
        const uint32_t next = stream_open_ ? holds::stream_open : 0u;
        uint32_t state = engine_->state.load(std::memory_order_acquire);
        for (;;) {
            if ((state & holds::destroy_asked) != 0) {
                end_engine(engine_);
                return;
            }
            if (engine_->state.compare_exchange_weak(state, next, std::memory_order_acq_rel,
                                                     std::memory_order_acquire))
                return;
        }
    }

    engine_hold(const engine_hold &) = delete;
    engine_hold &operator=(const engine_hold &) = delete;

    explicit operator bool() const { return held_; }
    // What the call returns when the engine was not taken.
    int refusal_status() const { return refused_; }
    bool stream_open() const { return stream_open_; }
    void open_stream() { stream_open_ = true; }
    void close_stream() { stream_open_ = false; }

    // The memory of an engine destroyed: freed when create made it; an
    // engine in the caller's memory is left idle, its voice kept.
    static void end_engine(orvena_engine *engine)
    {
        if (engine->allocated)
            std::free(engine);
        else
            engine->state.store(0, std::memory_order_release);
    }

private:
    // Refused, the reason written into refusal.
    void refuse(int status)
    {
        refused_ = status;
        refused_engine = engine_;
    }

    orvena_engine *engine_;
    bool held_ = false;
    bool stream_open_ = false;
    int refused_ = ORVENA_OK;
};

// What every speaking call checks once it holds the engine.
int check_speech(orvena_engine &engine, const orvena_speech *speech)
{
    if (speech == nullptr)
        return fail(engine, ORVENA_ERROR_ARGUMENT, "no speech description was given");
    if (speech->input < ORVENA_INPUT_UTF8 || speech->input > ORVENA_INPUT_CP1250)
        return fail(engine, ORVENA_ERROR_ARGUMENT, "unknown input encoding");
    if ((speech->flags & ~(ORVENA_SSML | ORVENA_SSML_LENIENT | ORVENA_LITERAL | ORVENA_FLAT_MELODY)) != 0)
        return fail(engine, ORVENA_ERROR_ARGUMENT, "unknown flags");
    if (engine.context.database_loaded != 1)
        return fail(engine, ORVENA_ERROR_NO_VOICE, "no voice has been loaded");
    clear_message(engine);
    return ORVENA_OK;
}

int dictionary_fault(orvena_engine &engine, const orvena::dictionary_result &r, const char *source)
{
    std::snprintf(engine.message, sizeof engine.message, "%.1000s, line %zu: %s", source, r.line, r.why);
    engine.error_offset = 0;
    return ORVENA_ERROR_DICTIONARY;
}

int encoding_error(orvena_engine &engine, int input, std::size_t offset)
{
    char message[128];
    std::snprintf(message, sizeof message, "the text is not valid %s at offset %zu",
                  input == ORVENA_INPUT_UTF16 ? "UTF-16" : "UTF-8", offset);
    return fail(engine, ORVENA_ERROR_ENCODING, message, offset);
}

// A stream that failed stays failed: later writes return the same.
int end_stream_with(orvena_engine &engine, int status)
{
    engine.stream_status = status;
    return status;
}

int finish(orvena_engine &engine, int status)
{
    if (status == ORVENA_NOTHING_TO_SPEAK)
        fail(engine, status, "nothing to speak: the text holds no letters or digits");
    else if (status == ORVENA_STOPPED)
        fail(engine, status, "stopped by a callback");
    return status;
}

// A character split between parts: the units kept and the start of this
// part, decoded together until nothing is kept; taken counts the units of
// this part decoded. A fault of the encoding ends the stream.
int feed_carried(orvena_engine &engine, const unsigned char *bytes, std::size_t length, std::size_t &taken)
{
    const int input = engine.walk.speech->input;
    const std::size_t size = orvena::unit_size(input);
    int status = ORVENA_OK;
    while (status == ORVENA_OK && engine.stream_carry_length > 0 && taken < length) {
        unsigned char joined[carry_capacity * 2];
        const std::size_t kept = engine.stream_carry_length;
        std::size_t added = (carry_capacity * 2 - kept) / size;
        if (added > length - taken)
            added = length - taken;
        std::memcpy(joined, engine.stream_carry, kept);
        std::memcpy(joined + kept, bytes + taken * size, added * size);
        const std::size_t units = kept / size + added;
        const feed_result fed = orvena::feed_text(engine, joined, units, input, engine.stream_offset, false);
        status = fed.status;
        engine.stream_offset += fed.consumed;
        if (status == ORVENA_ERROR_ENCODING)
            return end_stream_with(engine, encoding_error(engine, input, fed.error_offset));
        if (status != ORVENA_OK) {
            // Stopped: nothing more of this stream is spoken.
            engine.stream_carry_length = 0;
            break;
        }
        if (fed.consumed * size >= kept) {
            taken += fed.consumed - kept / size;
            engine.stream_carry_length = 0;
        } else {
            const std::size_t rest = units - fed.consumed;
            std::memmove(engine.stream_carry, joined + fed.consumed * size, rest * size);
            engine.stream_carry_length = rest * size;
            taken += added;
        }
    }
    return status;
}

// The rest of the part from taken on, its last few units kept for the
// next part. A fault of the encoding ends the stream.
int feed_uncarried(orvena_engine &engine, const unsigned char *bytes, std::size_t length, std::size_t taken)
{
    const int input = engine.walk.speech->input;
    const std::size_t size = orvena::unit_size(input);
    const feed_result fed =
        orvena::feed_text(engine, bytes + taken * size, length - taken, input, engine.stream_offset, false);
    engine.stream_offset += fed.consumed;
    if (fed.status == ORVENA_ERROR_ENCODING)
        return end_stream_with(engine, encoding_error(engine, input, fed.error_offset));
    const std::size_t rest = fed.status == ORVENA_OK ? length - taken - fed.consumed : 0;
    std::memcpy(engine.stream_carry, bytes + (taken + fed.consumed) * size, rest * size);
    engine.stream_carry_length = rest * size;
    return fed.status;
}

// After a part was fed: the phrases it completed are spoken; a stream that
// stopped or failed stays so.
int part_spoken(orvena_engine &engine, int status)
{
    if (status == ORVENA_OK && !orvena::speak_complete_phrases(engine))
        status = ORVENA_STOPPED;
    if (status != ORVENA_OK)
        engine.stream_status = finish(engine, status);
    return status;
}

} // namespace

extern "C" {

size_t orvena_engine_size(void) { return sizeof(orvena_engine); }

orvena_engine *orvena_engine_init(void *memory, size_t size)
{
    if (memory == nullptr || size < sizeof(orvena_engine) ||
        reinterpret_cast<uintptr_t>(memory) % alignof(orvena_engine) != 0)
        return nullptr;
    std::memset(memory, 0, sizeof(orvena_engine));
    return static_cast<orvena_engine *>(memory);
}

// An engine is plain data, all zero before its first voice, as
// orvena_engine_init makes one in the caller's memory.
static_assert(std::is_trivially_default_constructible<orvena_engine>::value &&
                  std::is_trivially_destructible<orvena_engine>::value,
              "an engine is made by zeroing its memory");

orvena_engine *orvena_engine_create(void)
{
    // calloc's zeroed pages of an allocation this large come fresh from
    // the system, so the megabytes a request never reaches are never
    // touched (a zeroing constructor writes them all at every start).
    auto *engine = static_cast<orvena_engine *>(std::calloc(1, sizeof(orvena_engine)));
    if (engine != nullptr)
        engine->allocated = true;
    return engine;
}

// Destroys at once when no call runs (an open stream is simply dropped);
// during a call (from its callback, or from another thread) marks the
// engine, and the call stops at its next callback and destroys it as it
// returns.
void orvena_engine_destroy(orvena_engine *engine)
{
    if (engine == nullptr)
        return;
    if (refused_engine == engine)
        refused_engine = nullptr;
    uint32_t state = engine->state.load(std::memory_order_acquire);
    for (;;) {
        if ((state & holds::in_call) == 0) {
            // Taken, so that no call can start on it while it goes.
            if (engine->state.compare_exchange_weak(state, holds::in_call, std::memory_order_acq_rel,
                                                    std::memory_order_acquire)) {
                engine_hold::end_engine(engine);
                return;
            }
        } else if ((state & holds::destroy_asked) != 0 ||
                   engine->state.compare_exchange_weak(state, state | holds::destroy_asked,
                                                       std::memory_order_acq_rel, std::memory_order_acquire)) {
            return;
        }
    }
}

int orvena_engine_load_voice(orvena_engine *engine, const char *directory)
{
    const engine_hold hold(engine, engine_call::load_voice, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    if (directory == nullptr)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no voice directory was given");
    orvena::load_voice_from_directory(engine->context, directory);
    return orvena::voice_result(*engine);
}

int orvena_engine_load_default_voice(orvena_engine *engine)
{
    const engine_hold hold(engine, engine_call::load_default_voice, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    orvena::load_voice_database(engine->context);
    return orvena::voice_result(*engine);
}

int orvena_engine_load_voice_from_memory(orvena_engine *engine, const void *const data[5], const size_t sizes[5])
{
    const engine_hold hold(engine, engine_call::load_voice_from_memory, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    if (data == nullptr || sizes == nullptr)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no voice data was given");
    for (int i = 0; i < 5; ++i)
        if (data[i] == nullptr)
            return fail(*engine, ORVENA_ERROR_ARGUMENT, "no voice data was given for one of the five files");
    orvena::load_voice_from_memory(engine->context, data, sizes);
    return orvena::voice_result(*engine);
}

int orvena_voices_directory(char *out, size_t size)
{
    if (out == nullptr || !orvena::voices_directory(out, size))
        return ORVENA_ERROR_ARGUMENT;
    return ORVENA_OK;
}

int orvena_list_voices(const char *voices_directory, orvena_voice_info *voices, size_t capacity)
{
    char directory[sizeof orvena_voice_info::directory];
    if (!orvena::given_or_library_voices(voices_directory, directory, sizeof directory))
        return ORVENA_ERROR_ARGUMENT;
    const int found = orvena::list_voices(directory, voices, capacity);
    return found < 0 ? ORVENA_ERROR_ARGUMENT : found;
}

int orvena_engine_load_named_voice(orvena_engine *engine, const char *voices_directory, const char *name)
{
    const engine_hold hold(engine, engine_call::load_named_voice, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    if (name == nullptr)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no voice name was given");
    return orvena::load_named_voice(*engine, voices_directory, name);
}

int orvena_engine_voice_status(const orvena_engine *engine)
{
    return engine == nullptr ? ORVENA_LOAD_MISSING : engine->context.last_load.status;
}

const char *orvena_engine_voice_file(const orvena_engine *engine)
{
    return engine == nullptr ? "" : engine->context.last_load.path;
}

int orvena_engine_voice_unit(const orvena_engine *engine)
{
    if (engine == nullptr || engine->context.last_load.status != ORVENA_LOAD_INVALID_UNIT)
        return -1;
    return engine->context.last_load.unit;
}

int orvena_engine_load_dictionary(orvena_engine *engine, const char *utf8, size_t length)
{
    const engine_hold hold(engine, engine_call::load_dictionary, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    if (utf8 == nullptr && length > 0)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no dictionary text was given");
    const orvena::dictionary_result r = orvena::load_dictionary(engine->dictionary, utf8, length);
    if (!r.ok)
        return dictionary_fault(*engine, r, "the dictionary");
    clear_message(*engine);
    return ORVENA_OK;
}

int orvena_engine_load_dictionary_file(orvena_engine *engine, const char *path)
{
    const engine_hold hold(engine, engine_call::load_dictionary_file, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    if (path == nullptr)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no dictionary file was given");
    char message[sizeof engine->message];
    const int status = orvena::read_dictionary_file(engine->dictionary, path, message, sizeof message);
    if (status != ORVENA_OK)
        return fail(*engine, status, message);
    clear_message(*engine);
    return ORVENA_OK;
}

const char *orvena_engine_message(const orvena_engine *engine)
{
    if (engine == nullptr)
        return "";
    return engine == refused_engine ? refusal : engine->message;
}

size_t orvena_engine_error_offset(const orvena_engine *engine)
{
    return engine == nullptr || engine == refused_engine ? 0 : engine->error_offset;
}

int orvena_speak_text(orvena_engine *engine, const void *text, size_t length, const orvena_speech *speech)
{
    const engine_hold hold(engine, engine_call::speak_text, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    const int checked = check_speech(*engine, speech);
    if (checked != ORVENA_OK)
        return checked;
    if (text == nullptr && length > 0)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no text was given");
    std::size_t bad = 0;
    if (!orvena::text_decodes(text, length, speech->input, bad))
        return encoding_error(*engine, speech->input, bad);

    orvena::begin_walk(*engine, speech);
    int status = ORVENA_OK;
    if ((speech->flags & ORVENA_SSML) != 0) {
        status = orvena::speak_ssml(*engine, text, length, speech->input,
                                    (speech->flags & ORVENA_SSML_LENIENT) != 0);
    } else {
        const feed_result fed = orvena::feed_text(*engine, text, length, speech->input, 0, true);
        status = fed.status;
    }
    if (status == ORVENA_OK)
        status = orvena::finish_walk(*engine);
    return finish(*engine, status);
}

int orvena_stream_begin(orvena_engine *engine, const orvena_speech *speech)
{
    engine_hold hold(engine, engine_call::stream_begin, stream_rule::none_open);
    if (!hold)
        return hold.refusal_status();
    const int checked = check_speech(*engine, speech);
    if (checked != ORVENA_OK)
        return checked;
    orvena::begin_walk(*engine, speech);
    if ((speech->flags & ORVENA_SSML) != 0)
        orvena::begin_ssml_stream(*engine, speech->input, (speech->flags & ORVENA_SSML_LENIENT) != 0);
    hold.open_stream();
    engine->stream_status = ORVENA_OK;
    engine->stream_offset = 0;
    engine->stream_carry_length = 0;
    return ORVENA_OK;
}

int orvena_stream_write(orvena_engine *engine, const void *text, size_t length)
{
    const engine_hold hold(engine, engine_call::stream_write, stream_rule::open);
    if (!hold)
        return hold.refusal_status();
    if (engine->stream_status != ORVENA_OK)
        return engine->stream_status;
    if (text == nullptr && length > 0)
        return fail(*engine, ORVENA_ERROR_ARGUMENT, "no text was given");

    if ((engine->walk.speech->flags & ORVENA_SSML) != 0)
        return part_spoken(*engine, orvena::write_ssml_stream(*engine, text, length));
    const auto *bytes = static_cast<const unsigned char *>(text);
    std::size_t taken = 0;  // units of this part decoded
    int status = feed_carried(*engine, bytes, length, taken);
    if (status == ORVENA_OK && taken < length)
        status = feed_uncarried(*engine, bytes, length, taken);
    if (status == ORVENA_ERROR_ENCODING)
        return status;
    return part_spoken(*engine, status);
}

int orvena_stream_end(orvena_engine *engine)
{
    engine_hold hold(engine, engine_call::stream_end, stream_rule::open);
    if (!hold)
        return hold.refusal_status();
    hold.close_stream();
    if (engine->stream_status != ORVENA_OK)
        return engine->stream_status;
    if ((engine->walk.speech->flags & ORVENA_SSML) != 0) {
        int status = orvena::end_ssml_stream(*engine);
        if (status == ORVENA_OK)
            status = orvena::finish_walk(*engine);
        return finish(*engine, status);
    }
    const int input = engine->walk.speech->input;
    const std::size_t size = orvena::unit_size(input);
    const feed_result fed = orvena::feed_text(*engine, engine->stream_carry, engine->stream_carry_length / size,
                                              input, engine->stream_offset, true);
    int status = fed.status;
    if (status == ORVENA_ERROR_ENCODING)
        return encoding_error(*engine, input, fed.error_offset);
    if (status == ORVENA_OK)
        status = orvena::finish_walk(*engine);
    return finish(*engine, status);
}

} // extern "C"
