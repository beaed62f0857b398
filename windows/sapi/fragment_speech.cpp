#include "fragment_speech.h"

#include "phone_spelling.h"
#include "speech_settings.h"
#include "normaliser/spoken_forms.h"

namespace orvena_sapi {

namespace {

constexpr int engine_sample_bytes = 2;

bool wants(const fragment_speech &speaking, SPEVENTENUM event)
{
    return (speaking.interest & (1ull << event)) != 0;
}

HRESULT add_event(fragment_speech &speaking, SPEVENTENUM type, SPEVENTLPARAMTYPE parameter_type,
                  uint64_t audio_offset, WPARAM wparam, LPARAM lparam)
{
    if (!wants(speaking, type))
        return S_OK;
    SPEVENT event = {};
    event.eEventId = type;
    event.elParamType = parameter_type;
    event.ullAudioStreamOffset = audio_offset;
    event.wParam = wparam;
    event.lParam = lparam;
    return speaking.site->AddEvents(&event, 1);
}

HRESULT write_bytes(fragment_speech &speaking, const void *bytes, ULONG size)
{
    const unsigned char *next = static_cast<const unsigned char *>(bytes);
    while (size > 0) {
        ULONG taken = 0;
        const HRESULT result = speaking.site->Write(next, size, &taken);
        if (FAILED(result))
            return result;
        // A site that takes nothing would hold the call for ever.
        if (taken == 0 || taken > size)
            return E_FAIL;
        next += taken;
        size -= taken;
    }
    return S_OK;
}

bool resampled_to_site(void *user, const int16_t *samples, size_t count)
{
    fragment_speech &speaking = *static_cast<fragment_speech *>(user);
    speaking.failure = write_bytes(speaking, samples, static_cast<ULONG>(count * engine_sample_bytes));
    return SUCCEEDED(speaking.failure);
}

bool resampling(const fragment_speech &speaking) { return speaking.output_rate != ORVENA_SAMPLE_RATE; }

// Engine samples to the site, at the site's rate.
HRESULT write_samples(fragment_speech &speaking, const short *samples, size_t count)
{
    speaking.written_samples += count;
    if (!resampling(speaking))
        return write_bytes(speaking, samples, static_cast<ULONG>(count * engine_sample_bytes));
    if (!resample(speaking.resampling, samples, count, resampled_to_site, &speaking))
        return FAILED(speaking.failure) ? speaking.failure : E_FAIL;
    return S_OK;
}

// The byte of the site's audio where engine sample position is heard.
uint64_t audio_offset(const fragment_speech &speaking, uint64_t position)
{
    const uint64_t at = resampling(speaking) ? resampled_position(speaking.resampling, position) : position;
    return at * engine_sample_bytes;
}

// The span a stream position is in, or the last one before it.
const fragment_span &span_at(fragment_speech &speaking, size_t stream_offset)
{
    std::vector<fragment_span> &spans = speaking.spans;
    size_t &cursor = speaking.span_cursor;
    if (cursor >= spans.size() || spans[cursor].stream_start > stream_offset)
        cursor = 0;
    while (cursor + 1 < spans.size() && spans[cursor + 1].stream_start <= stream_offset)
        ++cursor;
    return spans[cursor];
}

// How far into the span a position is; one before the first span counts
// as its start.
size_t within(const fragment_span &span, size_t stream_offset)
{
    return stream_offset < span.stream_start ? 0 : stream_offset - span.stream_start;
}

bool inside(const fragment_span &span, size_t stream_offset)
{
    return within(span, stream_offset) < span.stream_length;
}

// The caller's offset of a stream position: inside a fragment, its place
// there (inside words that stand for text, the start of that text); in a
// blank put between two fragments, the end of the first.
ULONG source_offset(fragment_speech &speaking, size_t stream_offset)
{
    if (speaking.spans.empty())
        return speaking.source_end;
    const fragment_span &span = span_at(speaking, stream_offset);
    if (!inside(span, stream_offset) || span.source_length == 0)
        return span.source_start + span.source_length;
    if (span.replaced)
        return span.source_start;
    const size_t at = within(span, stream_offset);
    return span.source_start + static_cast<ULONG>(at < span.source_length ? at : span.source_length - 1);
}

// The caller's text a stream range covers: its first unit to one past its
// last; a range ending inside words that stand for text covers that text.
void source_range(fragment_speech &speaking, size_t offset, size_t length, ULONG &start, ULONG &source_length)
{
    start = source_offset(speaking, offset);
    if (length == 0) {
        source_length = 0;
        return;
    }
    const size_t last = offset + length - 1;
    ULONG end = source_offset(speaking, last) + 1;
    if (!speaking.spans.empty()) {
        const fragment_span &span = span_at(speaking, last);
        if (span.replaced && inside(span, last))
            end = span.source_start + span.source_length;
    }
    source_length = end >= start ? end - start : 0;
}

void read_actions(fragment_speech &speaking);

int on_audio(void *user, const short *samples, size_t count)
{
    fragment_speech &speaking = *static_cast<fragment_speech *>(user);
    speaking.stream_samples += count;
    if (speaking.skip_remaining == 0) {
        const HRESULT result = write_samples(speaking, samples, count);
        if (FAILED(result)) {
            speaking.failure = result;
            return 1;
        }
    }
    read_actions(speaking);
    return speaking.stopped || FAILED(speaking.failure) ? 1 : 0;
}

int on_event(void *user, const orvena_event *event)
{
    fragment_speech &speaking = *static_cast<fragment_speech *>(user);
    SPEVENTENUM type;
    if (event->type == ORVENA_EVENT_WORD)
        type = SPEI_WORD_BOUNDARY;
    else if (event->type == ORVENA_EVENT_SENTENCE)
        type = SPEI_SENTENCE_BOUNDARY;
    else
        return 0;

    if (type == SPEI_SENTENCE_BOUNDARY && speaking.skip_remaining > 0) {
        --speaking.skip_remaining;
        if (speaking.skip_remaining == 0)
            speaking.site->CompleteSkip(speaking.skip_requested);
    }
    if (speaking.skip_remaining > 0)
        return 0;

    // The phrase's audio follows its events: its first sample is the next
    // one the site will be given.
    const uint64_t ahead = event->first_sample > speaking.stream_samples ? event->first_sample - speaking.stream_samples : 0;
    ULONG start = 0;
    ULONG length = 0;
    source_range(speaking, event->text_offset, event->text_length, start, length);
    const HRESULT result = add_event(speaking, type, SPET_LPARAM_IS_UNDEFINED,
                                     audio_offset(speaking, speaking.written_samples + ahead), length,
                                     static_cast<LPARAM>(start));
    if (FAILED(result)) {
        speaking.failure = result;
        return 1;
    }
    return 0;
}

void apply_settings(fragment_speech &speaking)
{
    const SPVSTATE &state = speaking.stream_state;
    speaking.speech.settings = engine_settings(speaking.voice_rate, speaking.voice_volume, state.RateAdj,
                                               state.Volume, state.PitchAdj.MiddleAdj, speaking.linear_rate);
}

void read_actions(fragment_speech &speaking)
{
    const DWORD actions = speaking.site->GetActions();
    if (actions & SPVES_ABORT) {
        speaking.stopped = true;
        return;
    }
    if (actions & SPVES_SKIP) {
        SPVSKIPTYPE type = SPVST_SENTENCE;
        long count = 0;
        if (SUCCEEDED(speaking.site->GetSkipInfo(&type, &count)) && type == SPVST_SENTENCE && count > 0 &&
            speaking.skip_remaining == 0) {
            speaking.skip_requested = count;
            speaking.skip_remaining = count;
        } else {
            // Back to this or an earlier sentence: the spoken audio is gone.
            speaking.site->CompleteSkip(0);
        }
    }
    if (actions & SPVES_RATE) {
        long rate = 0;
        if (SUCCEEDED(speaking.site->GetRate(&rate)))
            speaking.voice_rate = rate;
    }
    if (actions & SPVES_VOLUME) {
        USHORT volume = 100;
        if (SUCCEEDED(speaking.site->GetVolume(&volume)))
            speaking.voice_volume = volume;
    }
    if (actions & (SPVES_RATE | SPVES_VOLUME))
        apply_settings(speaking);
}

bool is_high_surrogate(WCHAR unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(WCHAR unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Parts of at most this many units: a stream stopped inside a part keeps
// the unread rest of it, and keeps no more than that.
constexpr size_t stream_part_units = 8;

int write_units(fragment_speech &speaking, const WCHAR *text, size_t length)
{
    int status = ORVENA_OK;
    for (size_t done = 0; done < length && status == ORVENA_OK; done += stream_part_units) {
        const size_t part = length - done < stream_part_units ? length - done : stream_part_units;
        speaking.stream_length += part;
        status = orvena_stream_write(speaking.engine, text + done, part);
    }
    return status;
}

// A fragment into the open stream. A surrogate without its partner
// becomes a blank, so that one stray unit does not silence the rest.
int write_fragment_text(fragment_speech &speaking, const WCHAR *text, size_t length)
{
    static const WCHAR blank = L' ';
    size_t run = 0;
    for (size_t i = 0; i < length; ++i) {
        const bool paired = (is_high_surrogate(text[i]) && i + 1 < length && is_low_surrogate(text[i + 1])) ||
                            (is_low_surrogate(text[i]) && i > 0 && is_high_surrogate(text[i - 1]));
        if (paired || !(is_high_surrogate(text[i]) || is_low_surrogate(text[i])))
            continue;
        int status = write_units(speaking, text + run, i - run);
        if (status < 0 || status == ORVENA_STOPPED)
            return status;
        status = write_units(speaking, &blank, 1);
        if (status < 0 || status == ORVENA_STOPPED)
            return status;
        run = i + 1;
    }
    return write_units(speaking, text + run, length - run);
}

const WCHAR blanks[16] = {L' ', L' ', L' ', L' ', L' ', L' ', L' ', L' ',
                          L' ', L' ', L' ', L' ', L' ', L' ', L' ', L' '};

// A spelled fragment: each letter and punctuation mark by its Polish
// name, each digit as itself, a word each; blanks and anything without a
// name are passed over.
int spell_fragment(fragment_speech &speaking, const SPVTEXTFRAG &fragment)
{
    int status = ORVENA_OK;
    bool first = true;
    for (ULONG i = 0; i < fragment.ulTextLen && status == ORVENA_OK; ++i) {
        WCHAR unit = fragment.pTextStart[i];
        WCHAR spoken[32];
        int length = 0;
        if (unit >= L'0' && unit <= L'9') {
            spoken[0] = unit;
            length = 1;
        } else if (!is_high_surrogate(unit) && !is_low_surrogate(unit)) {
            WCHAR lower = unit;
            if (LCMapStringW(LOCALE_INVARIANT, LCMAP_LOWERCASE, &unit, 1, &lower, 1) == 1)
                unit = lower;
            const char *name = orvena::letter_name(static_cast<char32_t>(unit));
            if (name == nullptr)
                name = orvena::punctuation_name(static_cast<char32_t>(unit));
            if (name != nullptr)
                length = MultiByteToWideChar(CP_UTF8, 0, name, -1, spoken, 32) - 1;
        }
        if (length <= 0)
            continue;
        if (!first)
            status = write_units(speaking, blanks, 1);
        first = false;
        if (status != ORVENA_OK)
            break;
        speaking.spans.push_back(fragment_span{speaking.stream_length, static_cast<size_t>(length),
                                               fragment.ulTextSrcOffset + i, 1, true});
        status = write_units(speaking, spoken, static_cast<size_t>(length));
    }
    // The last name's blank behind it maps to the fragment's end.
    speaking.spans.push_back(
        fragment_span{speaking.stream_length, 0, fragment.ulTextSrcOffset + fragment.ulTextLen, 0, false});
    return status;
}

bool same_settings(const SPVSTATE &a, const SPVSTATE &b)
{
    return a.RateAdj == b.RateAdj && a.Volume == b.Volume && a.PitchAdj.MiddleAdj == b.PitchAdj.MiddleAdj;
}

// The engine's answer as the call's result.
HRESULT stream_result(fragment_speech &speaking, int status)
{
    if (FAILED(speaking.failure))
        return speaking.failure;
    if (status == ORVENA_STOPPED || status >= 0)
        return S_OK;
    return E_FAIL;
}

HRESULT end_stream(fragment_speech &speaking)
{
    if (!speaking.stream_open)
        return S_OK;
    speaking.stream_open = false;
    const int status = orvena_stream_end(speaking.engine);
    // Samples count from the start of each stream.
    speaking.stream_samples = 0;
    return stream_result(speaking, status);
}

HRESULT begin_stream(fragment_speech &speaking, const SPVSTATE &state)
{
    speaking.stream_state = state;
    apply_settings(speaking);
    speaking.spans.clear();
    speaking.span_cursor = 0;
    speaking.stream_length = 0;
    speaking.stream_samples = 0;
    const int status = orvena_stream_begin(speaking.engine, &speaking.speech);
    if (status < 0)
        return E_FAIL;
    speaking.stream_open = true;
    return S_OK;
}

HRESULT speak_text(fragment_speech &speaking, const SPVTEXTFRAG &fragment)
{
    const bool pronounced = fragment.State.eAction == SPVA_Pronounce &&
                            spell_phones(fragment.State.pPhoneIds, speaking.pronunciation);
    if (!pronounced && (fragment.pTextStart == nullptr || fragment.ulTextLen == 0))
        return S_OK;
    if (speaking.stream_open && !same_settings(speaking.stream_state, fragment.State)) {
        const HRESULT ended = end_stream(speaking);
        if (FAILED(ended) || speaking.stopped)
            return ended;
    }
    if (!speaking.stream_open) {
        const HRESULT begun = begin_stream(speaking, fragment.State);
        if (FAILED(begun))
            return begun;
    }
    // Fragments apart in the caller's text stay apart as words: as many
    // blanks as units between them, up to a few, so that text cut at its
    // blanks reads as the text. A spelled or pronounced fragment is always
    // apart.
    const bool spelled = fragment.State.eAction == SPVA_SpellOut;
    const bool apart = spelled || pronounced;
    if (!speaking.spans.empty() &&
        (fragment.ulTextSrcOffset != speaking.source_end || speaking.apart || apart)) {
        const ULONG gap = fragment.ulTextSrcOffset > speaking.source_end ? fragment.ulTextSrcOffset - speaking.source_end : 1;
        const int status = write_units(speaking, blanks, gap < 16 ? gap : 16);
        if (status < 0 || status == ORVENA_STOPPED)
            return stream_result(speaking, status);
    }
    speaking.source_end = fragment.ulTextSrcOffset + fragment.ulTextLen;
    speaking.apart = apart;
    if (spelled)
        return stream_result(speaking, spell_fragment(speaking, fragment));
    int status;
    if (pronounced) {
        speaking.spans.push_back(fragment_span{speaking.stream_length, speaking.pronunciation.size(),
                                               fragment.ulTextSrcOffset, fragment.ulTextLen, true});
        status = write_units(speaking, speaking.pronunciation.data(), speaking.pronunciation.size());
    } else {
        speaking.spans.push_back(fragment_span{speaking.stream_length, fragment.ulTextLen, fragment.ulTextSrcOffset,
                                               fragment.ulTextLen, false});
        status = write_fragment_text(speaking, fragment.pTextStart, fragment.ulTextLen);
    }
    if (status < 0 || status == ORVENA_STOPPED)
        return stream_result(speaking, status);
    return S_OK;
}

HRESULT speak_silence(fragment_speech &speaking, ULONG milliseconds)
{
    static const short quiet[1400] = {};
    uint64_t remaining = static_cast<uint64_t>(milliseconds) * ORVENA_SAMPLE_RATE / 1000u;
    while (remaining > 0 && !speaking.stopped) {
        const uint64_t part = remaining < 1400 ? remaining : 1400;
        const HRESULT result = write_samples(speaking, quiet, static_cast<size_t>(part));
        if (FAILED(result))
            return result;
        remaining -= part;
        read_actions(speaking);
    }
    return S_OK;
}

// A bookmark's name goes out as a string; its number, when it starts with
// one, as the event's wparam.
HRESULT mark_bookmark(fragment_speech &speaking, const SPVTEXTFRAG &fragment)
{
    const size_t length = fragment.pTextStart == nullptr ? 0 : fragment.ulTextLen;
    speaking.bookmark.assign(fragment.pTextStart, fragment.pTextStart + length);
    speaking.bookmark.push_back(L'\0');
    const long number = wcstol(speaking.bookmark.data(), nullptr, 10);
    return add_event(speaking, SPEI_TTS_BOOKMARK, SPET_LPARAM_IS_STRING, audio_offset(speaking, speaking.written_samples),
                     static_cast<WPARAM>(number), reinterpret_cast<LPARAM>(speaking.bookmark.data()));
}

HRESULT speak_fragment(fragment_speech &speaking, const SPVTEXTFRAG &fragment)
{
    switch (fragment.State.eAction) {
    case SPVA_Speak:
    case SPVA_Pronounce:
    case SPVA_SpellOut:
        return speak_text(speaking, fragment);
    case SPVA_Silence: {
        const HRESULT ended = end_stream(speaking);
        if (FAILED(ended) || speaking.stopped)
            return ended;
        return speak_silence(speaking, fragment.State.SilenceMSecs);
    }
    case SPVA_Bookmark: {
        const HRESULT ended = end_stream(speaking);
        if (FAILED(ended) || speaking.stopped)
            return ended;
        return mark_bookmark(speaking, fragment);
    }
    default:
        return S_OK;
    }
}

} // namespace

HRESULT speak_fragments(fragment_speech &speaking, const SPVTEXTFRAG *fragments)
{
    speaking.speech.input = ORVENA_INPUT_UTF16;
    speaking.speech.flags = 0;
    speaking.speech.on_audio = on_audio;
    speaking.speech.on_event = on_event;
    speaking.speech.user = &speaking;
    speaking.stream_open = false;
    speaking.written_samples = 0;
    resampler_start(speaking.resampling, ORVENA_SAMPLE_RATE, speaking.output_rate);
    speaking.source_end = 0;
    speaking.apart = false;
    speaking.spans.clear();
    speaking.skip_requested = 0;
    speaking.skip_remaining = 0;
    speaking.stopped = false;
    speaking.failure = S_OK;
    if (FAILED(speaking.site->GetEventInterest(&speaking.interest)))
        speaking.interest = 0;
    if (FAILED(speaking.site->GetRate(&speaking.voice_rate)))
        speaking.voice_rate = 0;
    if (FAILED(speaking.site->GetVolume(&speaking.voice_volume)))
        speaking.voice_volume = 100;

    // An abort that came before the first word.
    read_actions(speaking);
    HRESULT result = S_OK;
    for (const SPVTEXTFRAG *fragment = fragments; fragment != nullptr && !speaking.stopped; fragment = fragment->pNext) {
        result = speak_fragment(speaking, *fragment);
        if (FAILED(result))
            break;
    }
    const HRESULT ended = end_stream(speaking);
    if (SUCCEEDED(result))
        result = ended;
    // The resampler's last samples, unless the speech was cut off.
    if (SUCCEEDED(result) && !speaking.stopped && resampling(speaking) &&
        !resample_finish(speaking.resampling, resampled_to_site, &speaking))
        result = FAILED(speaking.failure) ? speaking.failure : E_FAIL;
    // A skip that ran out of text skipped what there was.
    if (speaking.skip_remaining > 0)
        speaking.site->CompleteSkip(speaking.skip_requested - speaking.skip_remaining);
    return result;
}

} // namespace orvena_sapi
