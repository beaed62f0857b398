// Speaks a list of text fragments into an engine site: the fragments that
// share one rate, volume and pitch are written, in order, into one stream
// of the whole-text engine, so a sentence cut into fragments sounds as it
// would as one text; silences and bookmarks end the stream where they
// stand. Words and sentences are reported at their place in the caller's
// text, with the byte of the output they start at. The site's actions are
// read after every phrase: abort, skip forward by sentences, a new rate or
// volume for the phrases that follow. A pronounced fragment is read as the
// Polish spelling of its phones where they have one, else as its text.
#ifndef ORVENA_SAPI_FRAGMENT_SPEECH_H
#define ORVENA_SAPI_FRAGMENT_SPEECH_H

#include <stdint.h>

#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "engine_interfaces.h"
#include "resampler.h"

namespace orvena_sapi {

// Where a piece of a fragment's text stands in the current stream and in
// the caller's text: the same text unit for unit, or words standing for
// all of it (a letter's spelled name, a pronunciation's spelling).
struct fragment_span {
    size_t stream_start;
    size_t stream_length;
    ULONG source_start;
    ULONG source_length;
    bool replaced;
};

// What one Speak call keeps. The vectors keep their capacity from one
// call to the next.
struct fragment_speech {
    orvena_engine *engine = nullptr;
    ISpTTSEngineSite *site = nullptr;
    ULONGLONG interest = 0;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;

    long voice_rate = 0;
    USHORT voice_volume = 100;
    SPVSTATE stream_state = {};
    bool stream_open = false;
    size_t stream_length = 0;        // units written into the stream
    uint64_t stream_samples = 0;     // samples the stream has delivered
    uint64_t written_samples = 0;    // engine samples passed on to the site
    uint32_t output_rate = ORVENA_SAMPLE_RATE;
    bool linear_rate = false;        // the user's choice of rate scale
    resampler resampling;
    ULONG source_end = 0;            // one past the last fragment written
    bool apart = false;              // the next fragment is a word of its own
    std::vector<fragment_span> spans;
    size_t span_cursor = 0;

    long skip_requested = 0;
    long skip_remaining = 0;
    bool stopped = false;            // aborted, or the skip ran past the text
    HRESULT failure = S_OK;
    std::vector<WCHAR> bookmark;
    std::wstring pronunciation;      // a pronounced fragment's phones, spelled
};

// Speaks the fragments at speaking.output_rate (the engine's rate, or one
// it resamples to); S_OK when spoken or aborted, the site's error when
// it refused audio or events, E_FAIL when the engine could not speak.
HRESULT speak_fragments(fragment_speech &speaking, const SPVTEXTFRAG *fragments);

} // namespace orvena_sapi

#endif
