// The library's whole-text interface with arbitrary text.
//   byte 0     bit 0: Windows-1250 (else UTF-8); bit 1: UTF-16 instead;
//              bit 2: an SSML document; bits 3-6: where the stream is cut
//              (for SSML, bit 3 also asks for lenient reading);
//              bit 7: the event callback stops the speech after (bits 3-6)
//              + 1 events
//   the rest   the text (UTF-16: pairs of bytes in the machine's order)
// The text is spoken whole with orvena_speak_text and once more through the
// stream functions in parts cut at places the input chooses. Checks: the status is one the interface documents; a phrase
// event opens each phrase at the audio handed out so far and its other
// events lie inside it (a mark after the phrase's audio, behind a pause,
// belongs to no phrase); sample positions never decrease; word and sentence
// spans lie inside the input; the end event comes last, at the end of the
// audio; nothing is called after a stop; the stream gives what the whole
// call gives (SSML read strictly: a stream speaks what stands before a fault
// and reports it at the offset the whole call does). And the engine refuses misuse: a call from a callback, and a
// second call or stream while a stream is open, are ORVENA_ERROR_BUSY and
// change nothing.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "voice_fixture.h"

namespace {

orvena_engine *engine = nullptr;

[[noreturn]] void violation(const std::string &what)
{
    std::fprintf(stderr, "text interface contract violated: %s\n", what.c_str());
    std::abort();
}

struct heard_event {
    int type;
    std::size_t offset, length;
    uint64_t first, end;
    bool operator==(const heard_event &o) const
    {
        return type == o.type && offset == o.offset && length == o.length && first == o.first && end == o.end;
    }
};

struct listener {
    std::size_t units = 0;          // the input's length
    std::size_t stop_after = 0;     // 0: never stop
    std::vector<int16_t> audio;
    std::vector<heard_event> events;
    uint64_t phrase_end = 0;       // one past the last sample of the phrase announced last
    bool in_phrase = false;        // a phrase has been announced and its audio is still to come
    bool ended = false;
    bool stopped = false;
    bool tried_nesting = false;    // a callback has tried to call the engine
};

// A callback calling its own engine is refused, whatever it calls.
void try_nested_calls(listener &l)
{
    if (l.tried_nesting)
        return;
    l.tried_nesting = true;
    orvena_speech inner = ORVENA_SPEECH_DEFAULTS;
    const int refused[] = {
        orvena_speak_text(engine, "Ala", 3, &inner),
        orvena_stream_begin(engine, &inner),
        orvena_stream_write(engine, "Ala", 3),
        orvena_stream_end(engine),
        orvena_engine_load_dictionary(engine, "", 0),
    };
    for (const int status : refused)
        if (status != ORVENA_ERROR_BUSY)
            violation("a call from a callback gave " + std::to_string(status) + ", not ORVENA_ERROR_BUSY");
    if (std::strstr(orvena_engine_message(engine), "callback") == nullptr)
        violation(std::string("a call from a callback was refused with \"") + orvena_engine_message(engine) + "\"");
}

void check_event(listener &l, const orvena_event &e)
{
    const uint64_t heard = l.audio.size();
    if (l.ended || l.stopped)
        violation("an event after the end or a stop");
    if (e.name == nullptr)
        violation("an event without a name");
    if (e.end_sample < e.first_sample)
        violation("an event ending before it starts");
    if (e.first_sample < heard)
        violation("an event at " + std::to_string(e.first_sample) + " behind the audio handed out (" +
                  std::to_string(heard) + ")");
    if (!l.events.empty() && e.first_sample < l.events.back().first)
        violation("sample positions going back");
    switch (e.type) {
    case ORVENA_EVENT_PHRASE:
        if (e.first_sample != heard)
            violation("a phrase starting at " + std::to_string(e.first_sample) + " with " + std::to_string(heard) +
                      " samples handed out");
        if (e.phonemes == nullptr || e.phoneme_count == 0)
            violation("a phrase without phonemes");
        for (std::size_t i = 0; i < e.phoneme_count; ++i)
            if (e.phonemes[i] > 43)
                violation("phoneme code " + std::to_string(e.phonemes[i]));
        l.in_phrase = true;
        l.phrase_end = e.end_sample;
        break;
    case ORVENA_EVENT_WORD:
    case ORVENA_EVENT_SENTENCE:
        if (!l.in_phrase || e.end_sample > l.phrase_end)
            violation("a word or sentence outside its phrase");
        if (e.text_length == 0 || e.text_offset > l.units || e.text_length > l.units - e.text_offset)
            violation("a span " + std::to_string(e.text_offset) + "+" + std::to_string(e.text_length) +
                      " outside the input of " + std::to_string(l.units));
        break;
    case ORVENA_EVENT_MARK:
        if (l.in_phrase && e.end_sample > l.phrase_end)
            violation("a mark behind its phrase");
        break;
    case ORVENA_EVENT_END:
        if (e.first_sample != heard)
            violation("the end before the last audio");
        l.ended = true;
        break;
    default:
        violation("event type " + std::to_string(e.type));
    }
}

int on_event(void *user, const orvena_event *e)
{
    listener &l = *static_cast<listener *>(user);
    check_event(l, *e);
    try_nested_calls(l);
    l.events.push_back({e->type, e->text_offset, e->text_length, e->first_sample, e->end_sample});
    if (l.stop_after != 0 && l.events.size() == l.stop_after) {
        l.stopped = true;
        return 1;
    }
    return 0;
}

int on_audio(void *user, const short *samples, std::size_t count)
{
    listener &l = *static_cast<listener *>(user);
    if (l.ended || l.stopped)
        violation("audio after the end or a stop");
    if (count == 0)
        violation("an empty audio callback");
    // A phrase's audio comes whole; silence between phrases may come in parts.
    if (l.audio.size() < l.phrase_end && l.audio.size() + count != l.phrase_end)
        violation("other audio than the phrase announced");
    l.audio.insert(l.audio.end(), samples, samples + count);
    if (l.audio.size() >= l.phrase_end)
        l.in_phrase = false;
    return 0;
}

void check_status(const listener &l, int status)
{
    switch (status) {
    case ORVENA_OK:
    case ORVENA_NOTHING_TO_SPEAK:
        if (!l.ended || l.stopped)
            violation("finished without the end event, or after a stop");
        break;
    case ORVENA_STOPPED:
        if (!l.stopped)
            violation("stopped without a callback asking");
        break;
    case ORVENA_ERROR_ENCODING:
    case ORVENA_ERROR_SSML:
        if (l.ended)
            violation("an error after the end event");
        if (orvena_engine_error_offset(engine) > l.units)
            violation("an error offset outside the input");
        if (orvena_engine_message(engine)[0] == '\0')
            violation("an error without a message");
        break;
    default:
        violation("status " + std::to_string(status));
    }
}

// Up to 8 cut points in [0, units], from the pattern.
std::vector<std::size_t> cuts_of(unsigned pattern, std::size_t units)
{
    std::vector<std::size_t> cuts;
    uint32_t state = pattern * 2654435761u + 12345u;
    for (unsigned k = 0; k < pattern % 9; ++k) {
        state = state * 1103515245u + 12345u;
        cuts.push_back(units == 0 ? 0 : (state >> 8) % (units + 1));
    }
    std::sort(cuts.begin(), cuts.end());
    return cuts;
}

// The stream, through parts cut where the pattern says, with the calls it
// must refuse while it is open; its status.
int speak_in_parts(orvena_speech &speech, const unsigned char *text, std::size_t unit, std::size_t units,
                   unsigned pattern)
{
    int status = orvena_stream_begin(engine, &speech);
    if (status != ORVENA_OK)
        violation("the stream did not begin: " + std::to_string(status));
    // While the stream is open the engine takes no other text.
    if (orvena_speak_text(engine, "Ala", 3, &speech) != ORVENA_ERROR_BUSY ||
        orvena_stream_begin(engine, &speech) != ORVENA_ERROR_BUSY)
        violation("a second text accepted while a stream is open");
    std::size_t at = 0;
    for (const std::size_t cut : cuts_of(pattern, units)) {
        status = orvena_stream_write(engine, text + at * unit, cut - at);
        at = cut;
        if (status != ORVENA_OK)
            break;
    }
    if (status == ORVENA_OK)
        status = orvena_stream_write(engine, text + at * unit, units - at);
    if (status == ORVENA_OK)
        status = orvena_stream_end(engine);
    else if (orvena_stream_end(engine) != status)
        violation("the end of a failed stream gave another status");
    return status;
}

// What the stream gave against what the whole call gave (whole_error: the
// whole call's error offset).
void compare_with_whole(bool ssml, const listener &whole, int whole_status, std::size_t whole_error,
                        const listener &streamed, int status)
{
    // The whole call refuses malformed text before it speaks; a stream
    // speaks its parts as they come, and a callback may stop it before the
    // malformed part.
    if (status == ORVENA_STOPPED && whole_status == ORVENA_ERROR_ENCODING)
        return;
    // The whole call checks the encoding first; a stream of SSML meets an
    // earlier fault in the markup first, and may be stopped before a fault.
    if (ssml && whole_status == ORVENA_ERROR_ENCODING && status == ORVENA_ERROR_SSML) {
        if (orvena_engine_error_offset(engine) >= whole_error)
            violation("the stream found a fault in the markup behind the encoding error");
        return;
    }
    if (ssml && whole_status == ORVENA_ERROR_SSML && status == ORVENA_STOPPED)
        return;
    if (status != whole_status)
        violation("the stream ended with " + std::to_string(status) + ", the whole call with " +
                  std::to_string(whole_status));
    if (status == ORVENA_ERROR_ENCODING || status == ORVENA_ERROR_SSML) {
        if (orvena_engine_error_offset(engine) != whole_error)
            violation("the stream found the error at " + std::to_string(orvena_engine_error_offset(engine)) +
                      ", the whole call at " + std::to_string(whole_error));
        return;
    }
    if (streamed.audio != whole.audio)
        violation("the stream gave other audio than the whole call");
    if (!(streamed.events == whole.events))
        violation("the stream gave other events than the whole call");
    if (orvena_stream_write(engine, "Ala", 3) != ORVENA_ERROR_ARGUMENT)
        violation("a write after the stream's end was accepted");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static const orvena_test::fixture_voice voice = orvena_test::make_varied_voice(1);
    const void *const data[5] = {voice.sample_pool.data(), voice.unit_start.data(), voice.unit_transitions.data(),
                                 voice.unit_length.data(), voice.unit_period.data()};
    const size_t sizes[5] = {voice.sample_pool.size() * 2, voice.unit_start.size() * 4,
                             voice.unit_transitions.size() * 2, voice.unit_length.size() * 2,
                             voice.unit_period.size() * 2};
    engine = orvena_engine_create();
    if (engine == nullptr || orvena_engine_load_voice_from_memory(engine, data, sizes) != ORVENA_OK) {
        std::fprintf(stderr, "the generated voice does not load: %s\n", orvena_engine_message(engine));
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return -1;
    const unsigned mode = data[0];
    const int input = (mode & 2) != 0 ? ORVENA_INPUT_UTF16 : (mode & 1) != 0 ? ORVENA_INPUT_CP1250 : ORVENA_INPUT_UTF8;
    const bool ssml = (mode & 4) != 0;
    const unsigned pattern = (mode >> 3) & 15;
    const bool stopping = (mode & 128) != 0;
    const std::size_t unit = input == ORVENA_INPUT_UTF16 ? 2 : 1;
    // A copy of its own, aligned for 16-bit units.
    std::vector<uint16_t> storage((size - 1) / 2 + 1);
    std::memcpy(storage.data(), data + 1, size - 1);
    const unsigned char *text = reinterpret_cast<const unsigned char *>(storage.data());
    const std::size_t units = (size - 1) / unit;

    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = input;
    speech.flags = ssml ? ORVENA_SSML | ((pattern & 1) != 0 ? ORVENA_SSML_LENIENT : 0u) : 0u;
    speech.on_audio = on_audio;
    speech.on_event = on_event;

    listener whole;
    whole.units = units;
    whole.stop_after = stopping ? pattern + 1 : 0;
    speech.user = &whole;
    const int whole_status = orvena_speak_text(engine, text, units, &speech);
    check_status(whole, whole_status);
    const std::size_t whole_error = orvena_engine_error_offset(engine);

    listener streamed;
    streamed.units = units;
    streamed.stop_after = whole.stop_after;
    speech.user = &streamed;
    const int status = speak_in_parts(speech, text, unit, units, pattern);
    check_status(streamed, status);
    compare_with_whole(ssml, whole, whole_status, whole_error, streamed, status);
    return 0;
}
