// What the engine's test host is made of: its checks' reporting, its
// strict engine site, the fragment lists it speaks and the helpers around
// them.
#ifndef ORVENA_SAPI_TEST_HOST_SUPPORT_H
#define ORVENA_SAPI_TEST_HOST_SUPPORT_H

#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "engine_interfaces.h"

namespace sapi_host {

// Failed checks so far; each is reported on the standard error.
extern int failures;
void fail(const char *what, const char *detail = "");
void check(bool held, const char *what, const char *detail = "");
void check_hr(HRESULT result, HRESULT expected, const char *what);

// The events a site asks for unless told otherwise.
constexpr ULONGLONG tts_interest = (1ull << SPEI_WORD_BOUNDARY) | (1ull << SPEI_SENTENCE_BOUNDARY) |
                                   (1ull << SPEI_TTS_BOOKMARK);

struct recorded_event {
    SPEVENTENUM type;
    ULONGLONG audio_offset;
    WPARAM wparam;
    LPARAM lparam;
    std::wstring name;
};

// What the site answers GetActions with: once, after a number of writes.
struct scheduled_action {
    DWORD action = SPVES_CONTINUE;
    size_t after_writes = 0;
    bool delivered = false;
};

class strict_site final : public ISpTTSEngineSite {
public:
    // What it is asked and answers.
    ULONGLONG interest = tts_interest;
    long rate = 0;
    USHORT volume = 100;
    long rate_after_action = 0;
    USHORT volume_after_action = 100;
    long skip_count = 0;
    scheduled_action scheduled;
    size_t abort_after_writes = SIZE_MAX;
    bool refuse_writes = false;
    DWORD speaking_thread = 0;

    // What it got.
    std::vector<unsigned char> audio;
    std::vector<size_t> write_sizes;
    std::vector<recorded_event> events;
    std::vector<long> completed_skips;
    int violations = 0;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_ISpEventSink) ||
            IsEqualIID(iid, IID_ISpTTSEngineSite)) {
            *object = this;
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The site lives on the host's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE AddEvents(const SPEVENT *list, ULONG count) override
    {
        on_speaking_thread("AddEvents");
        if (list == nullptr)
            return violation("AddEvents with no events");
        for (ULONG i = 0; i < count; ++i) {
            const SPEVENT &event = list[i];
            const SPEVENTENUM type = static_cast<SPEVENTENUM>(event.eEventId);
            if ((interest & (1ull << type)) == 0)
                violation("an event the site did not ask for");
            // An event is never behind the audio already written.
            if (event.ullAudioStreamOffset < audio.size())
                violation("an event behind the audio");
            if (event.ullAudioStreamOffset % 2 != 0)
                violation("an event inside a sample");
            if (!events.empty() && event.ullAudioStreamOffset < events.back().audio_offset)
                violation("events out of audio order");
            recorded_event kept{type, event.ullAudioStreamOffset, event.wParam, event.lParam, std::wstring()};
            if (type == SPEI_TTS_BOOKMARK) {
                if (event.elParamType != SPET_LPARAM_IS_STRING || event.lParam == 0)
                    violation("a bookmark without its name");
                else
                    kept.name = reinterpret_cast<const WCHAR *>(event.lParam);
            }
            events.push_back(kept);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetEventInterest(ULONGLONG *wanted) override
    {
        if (wanted == nullptr)
            return violation("GetEventInterest without a target");
        *wanted = interest;
        return S_OK;
    }
    DWORD STDMETHODCALLTYPE GetActions() override
    {
        on_speaking_thread("GetActions");
        if (write_sizes.size() >= abort_after_writes)
            return SPVES_ABORT;
        if (!scheduled.delivered && write_sizes.size() >= scheduled.after_writes &&
            scheduled.action != SPVES_CONTINUE) {
            scheduled.delivered = true;
            if (scheduled.action & SPVES_RATE)
                rate = rate_after_action;
            if (scheduled.action & SPVES_VOLUME)
                volume = volume_after_action;
            return scheduled.action;
        }
        return SPVES_CONTINUE;
    }
    HRESULT STDMETHODCALLTYPE Write(const void *bytes, ULONG size, ULONG *written) override
    {
        on_speaking_thread("Write");
        if (written != nullptr)
            *written = 0;
        if (refuse_writes)
            return E_ACCESSDENIED;
        if (bytes == nullptr || size == 0)
            return violation("an empty Write");
        if (size % 2 != 0)
            violation("a Write inside a sample");
        const unsigned char *first = static_cast<const unsigned char *>(bytes);
        audio.insert(audio.end(), first, first + size);
        write_sizes.push_back(size);
        if (written != nullptr)
            *written = size;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRate(long *value) override
    {
        if (value == nullptr)
            return violation("GetRate without a target");
        *value = rate;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetVolume(USHORT *value) override
    {
        if (value == nullptr)
            return violation("GetVolume without a target");
        *value = volume;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetSkipInfo(SPVSKIPTYPE *type, long *count) override
    {
        if (type == nullptr || count == nullptr)
            return violation("GetSkipInfo without targets");
        if (!(scheduled.action & SPVES_SKIP))
            violation("GetSkipInfo without a skip");
        *type = SPVST_SENTENCE;
        *count = skip_count;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE CompleteSkip(long skipped) override
    {
        if (skipped > (skip_count > 0 ? skip_count : 0) || skipped < 0)
            violation("CompleteSkip of more than was asked");
        completed_skips.push_back(skipped);
        return S_OK;
    }

    std::vector<recorded_event> of_type(SPEVENTENUM type) const
    {
        std::vector<recorded_event> found;
        for (const recorded_event &event : events)
            if (event.type == type)
                found.push_back(event);
        return found;
    }

private:
    HRESULT violation(const char *what)
    {
        fail("site:", what);
        ++violations;
        return E_INVALIDARG;
    }
    void on_speaking_thread(const char *call)
    {
        if (speaking_thread != 0 && GetCurrentThreadId() != speaking_thread)
            violation(call);
    }
};

// 16-bit mono PCM at a rate.
WAVEFORMATEX pcm_format(DWORD rate);

// The rates the engine resamples to.
constexpr DWORD resampled_rates[] = {16000, 22050};

// Fragments over one text, each with its own state.
struct fragment_list {
    std::vector<SPVTEXTFRAG> fragments;

    void add(SPVACTIONS action, const WCHAR *text, ULONG length, ULONG offset)
    {
        SPVTEXTFRAG fragment = {};
        fragment.State.eAction = action;
        fragment.State.LangID = 0x415;
        fragment.State.Volume = 100;
        fragment.pTextStart = text;
        fragment.ulTextLen = length;
        fragment.ulTextSrcOffset = offset;
        fragments.push_back(fragment);
    }
    const SPVTEXTFRAG *link()
    {
        for (size_t i = 0; i + 1 < fragments.size(); ++i)
            fragments[i].pNext = &fragments[i + 1];
        if (!fragments.empty())
            fragments.back().pNext = nullptr;
        return fragments.empty() ? nullptr : &fragments[0];
    }
};

// The whole text as one fragment; each run of non-blanks a fragment of its
// own; fragments of a few units each, side by side.
fragment_list whole(const std::wstring &text);
fragment_list words(const std::wstring &text);
fragment_list pieces(const std::wstring &text, size_t size);

// Speak at a rate (the engine's own by default) into the site.
HRESULT speak(ISpTTSEngine *engine, strict_site &site, fragment_list &list, DWORD rate = 14000);

// The site's audio and word events, spoken once more with nothing else
// asked of it.
struct spoken {
    std::vector<unsigned char> audio;
    std::vector<recorded_event> events;
};

spoken speak_plainly(ISpTTSEngine *engine, fragment_list list, long rate = 0, USHORT volume = 100,
                     DWORD sample_rate = 14000);

std::wstring widen(const char *utf8);
std::string narrow(const std::wstring &text);
bool write_file(const std::string &path, const void *bytes, size_t size);

// Three short sentences, one phrase each.
inline const std::wstring three_sentences = L"Ala ma kota. Kot ma Alę. Pies je kość.";

// Word and sentence events as lines "word|sentence offset length byte".
std::string event_lines(const std::vector<recorded_event> &events);

} // namespace sapi_host

#endif
