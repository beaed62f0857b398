// The WebAssembly module's side of the JavaScript package: speech
// descriptions whose callbacks hand each phrase's audio and events to the
// page's script, plus the library facts the script needs (voice file names),
// so they are not written down a second time in JavaScript.
//
// Everything else the script calls is the whole-text interface itself
// (orvena_phoneme_label among it).
#include <cstdint>
#include <cstdlib>

#include <emscripten/emscripten.h>
#include <orvena/orvena_text.h>

#include "core/engine_context.h"

// The script keeps one listener per speech, found by the handle it chose.
// Sizes and sample positions cross as doubles: exact up to 2^53, where a
// 64-bit integer would need BigInt on the script's side.
//
// A phrase's audio may hold the call until the script wants the next
// phrase: the listener then answers with a function that keeps the wake-up
// the module hands it, and the call sleeps (the module is built with
// asyncify) until the script calls that wake-up with the callback's result.
// The listener's suspended() is given, once per call, the promise of what the
// call returns in the end. When the sleeping call is woken, this function is
// entered again to take the result, and the listener is not asked twice.
EM_JS(int, orvena_js_audio, (int handle, const short *samples, double count), {
    if (Asyncify.state === Asyncify.State.Rewinding)
        return Asyncify.handleSleep(function() {});
    var listener = Module.orvenaListeners.get(handle);
    var answer = listener.audio(samples, count);
    if (typeof answer === 'number')
        return answer;
    var result = Asyncify.handleSleep(answer);
    if (Asyncify.currData && !Asyncify.asyncPromiseHandlers)
        listener.suspended(Asyncify.whenDone());
    return result;
});
EM_JS(int, orvena_js_event,
      (int handle, int type, double offset, double length, double first, double end, const char *name,
       const unsigned char *phonemes, double phoneme_count),
      {
          return Module.orvenaListeners.get(handle).event(type, offset, length, first, end, name, phonemes,
                                                      phoneme_count);
      });

namespace {

int handle_of(void *user) { return static_cast<int>(reinterpret_cast<intptr_t>(user)); }

int forward_audio(void *user, const short *samples, size_t count)
{
    return orvena_js_audio(handle_of(user), samples, static_cast<double>(count));
}

int forward_event(void *user, const orvena_event *e)
{
    return orvena_js_event(handle_of(user), e->type, static_cast<double>(e->text_offset),
                           static_cast<double>(e->text_length), static_cast<double>(e->first_sample),
                           static_cast<double>(e->end_sample), e->name, e->phonemes,
                           static_cast<double>(e->phoneme_count));
}

} // namespace

extern "C" {

// A speech description whose callbacks reach the listener the script keeps
// under handle; NULL when out of memory. Made once per engine, before any
// text is spoken, so no request allocates.
EMSCRIPTEN_KEEPALIVE orvena_speech *orvena_web_speech_create(int handle)
{
    auto *speech = static_cast<orvena_speech *>(std::malloc(sizeof(orvena_speech)));
    if (speech == nullptr)
        return nullptr;
    *speech = ORVENA_SPEECH_DEFAULTS;
    speech->on_audio = forward_audio;
    speech->on_event = forward_event;
    speech->user = reinterpret_cast<void *>(static_cast<intptr_t>(handle));
    return speech;
}

EMSCRIPTEN_KEEPALIVE void orvena_web_speech_destroy(orvena_speech *speech) { std::free(speech); }

// What the next call reads; the settings may change between two phrases.
EMSCRIPTEN_KEEPALIVE void orvena_web_speech_set(orvena_speech *speech, int input, unsigned int flags, int rate,
                                                int pitch, int volume, int tempo)
{
    speech->input = input;
    speech->flags = flags;
    speech->settings.rate = rate;
    speech->settings.pitch = pitch;
    speech->settings.volume = volume;
    speech->settings.tempo = tempo;
}

EMSCRIPTEN_KEEPALIVE int orvena_web_voice_file_count(void) { return orvena::voice_file_count; }

// The name of the voice file orvena_engine_load_voice_from_memory takes in
// place index (0 to 4).
EMSCRIPTEN_KEEPALIVE const char *orvena_web_voice_file_name(int index)
{
    return index >= 0 && index < orvena::voice_file_count ? orvena::voice_file_names[index] : "";
}

} // extern "C"
