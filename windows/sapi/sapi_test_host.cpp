// A strict host for orvena-sapi.dll with its own engine site, for tests
// under Wine (whose own voice object cannot drive an engine):
//
//   orvena_sapi_test_host DLL TEXTS OUTDIR
//
// It makes the engine by its class (the DLL registered) and through the
// DLL's DllGetClassObject, gives it the voice's token and speaks:
//   - every line of TEXTS ("rate volume text", UTF-8) whole, cut into words
//     and cut every few units: the three must sound the same, and the whole
//     one goes to OUTDIR/NNN.raw and NNN.events for comparison with the
//     native whole-text engine;
//   - the cases a screen reader meets: abort, skip, rate and volume
//     changes, bookmarks, silences, bad fragments and formats, a site that
//     refuses audio, two threads, a token whose voice is missing.
// The site checks every call it gets. Exit status 0 when every check held.
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine_interfaces.h"
#include "speech_settings.h"
#include "voices.h"

namespace {

int failures = 0;

void fail(const char *what, const char *detail = "")
{
    fprintf(stderr, "FAIL: %s %s\n", what, detail);
    ++failures;
}

void check(bool held, const char *what, const char *detail = "")
{
    if (!held)
        fail(what, detail);
}

void check_hr(HRESULT result, HRESULT expected, const char *what)
{
    if (result != expected) {
        char detail[64];
        snprintf(detail, sizeof detail, "(0x%08lx, expected 0x%08lx)", static_cast<unsigned long>(result),
                 static_cast<unsigned long>(expected));
        fail(what, detail);
    }
}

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

WAVEFORMATEX pcm_format(DWORD rate)
{
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = rate * 2;
    return format;
}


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

fragment_list whole(const std::wstring &text)
{
    fragment_list list;
    list.add(SPVA_Speak, text.c_str(), static_cast<ULONG>(text.size()), 0);
    return list;
}

// Each run of non-blanks a fragment of its own, the blanks in none.
fragment_list words(const std::wstring &text)
{
    fragment_list list;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == L' ')
            ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != L' ')
            ++i;
        if (i > start)
            list.add(SPVA_Speak, text.c_str() + start, static_cast<ULONG>(i - start), static_cast<ULONG>(start));
    }
    return list;
}

// Fragments of a few units each, side by side.
fragment_list pieces(const std::wstring &text, size_t size)
{
    fragment_list list;
    for (size_t start = 0; start < text.size(); start += size) {
        const size_t length = text.size() - start < size ? text.size() - start : size;
        list.add(SPVA_Speak, text.c_str() + start, static_cast<ULONG>(length), static_cast<ULONG>(start));
    }
    return list;
}

HRESULT speak(ISpTTSEngine *engine, strict_site &site, fragment_list &list, DWORD rate = 14000)
{
    const WAVEFORMATEX format = pcm_format(rate);
    site.speaking_thread = GetCurrentThreadId();
    return engine->Speak(0, SPDFID_WaveFormatEx, &format, list.link(), &site);
}

// The site's audio and word events, spoken once more with nothing else
// asked of it.
struct spoken {
    std::vector<unsigned char> audio;
    std::vector<recorded_event> events;
};

spoken speak_plainly(ISpTTSEngine *engine, fragment_list list, long rate = 0, USHORT volume = 100,
                     DWORD sample_rate = 14000)
{
    strict_site site;
    site.rate = rate;
    site.volume = volume;
    check_hr(speak(engine, site, list, sample_rate), S_OK, "a plain Speak");
    return spoken{site.audio, site.events};
}

std::wstring widen(const char *utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(size > 0 ? static_cast<size_t>(size) : 1u, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, &text[0], size);
    text.resize(text.size() - 1);
    return text;
}

std::string narrow(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(size > 0 ? static_cast<size_t>(size) : 1u, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &bytes[0], size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

bool write_file(const std::string &path, const void *bytes, size_t size)
{
    FILE *file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool whole_written = size == 0 || fwrite(bytes, 1, size, file) == size;
    return fclose(file) == 0 && whole_written;
}

// The events as the comparison with the native engine reads them.
std::string event_lines(const std::vector<recorded_event> &events)
{
    std::string lines;
    char line[96];
    for (const recorded_event &event : events) {
        const char *kind = event.type == SPEI_WORD_BOUNDARY       ? "word"
                           : event.type == SPEI_SENTENCE_BOUNDARY ? "sentence"
                                                                  : nullptr;
        if (kind == nullptr)
            continue;
        snprintf(line, sizeof line, "%s %lu %lu %llu\n", kind, static_cast<unsigned long>(event.lparam),
                 static_cast<unsigned long>(event.wparam), static_cast<unsigned long long>(event.audio_offset));
        lines += line;
    }
    return lines;
}

// A text at another rate: as long as the engine's audio at that rate,
// every event where its sample is heard there, the same when cut by words;
// written to BASE.raw and BASE.events for the comparison.
void speak_resampled(ISpTTSEngine *engine, const std::wstring &text, long rate, USHORT volume, DWORD sample_rate,
                     const spoken &reference, const std::string &base)
{
    const spoken heard = speak_plainly(engine, whole(text), rate, volume, sample_rate);
    const auto scaled = [sample_rate](uint64_t bytes) { return 2 * ((bytes / 2 * sample_rate + 13999) / 14000); };
    check(heard.audio.size() == scaled(reference.audio.size()), "the resampled audio's length", narrow(text).c_str());
    bool events_kept = heard.events.size() == reference.events.size();
    for (size_t i = 0; events_kept && i < heard.events.size(); ++i)
        events_kept = heard.events[i].type == reference.events[i].type &&
                      heard.events[i].lparam == reference.events[i].lparam &&
                      heard.events[i].wparam == reference.events[i].wparam &&
                      heard.events[i].audio_offset == scaled(reference.events[i].audio_offset);
    check(events_kept, "the resampled events", narrow(text).c_str());
    check(speak_plainly(engine, words(text), rate, volume, sample_rate).audio == heard.audio,
          "the resampled audio differs when cut by words", narrow(text).c_str());
    const std::string lines = event_lines(heard.events);
    check(write_file(base + ".raw", heard.audio.data(), heard.audio.size()) &&
              write_file(base + ".events", lines.data(), lines.size()),
          "cannot write", base.c_str());
}

// Every line of TEXTS: whole, by words and in pieces, all alike; and at
// the other rates.
void speak_texts(ISpTTSEngine *engine, const char *texts_path, const std::string &outdir)
{
    FILE *texts = fopen(texts_path, "rb");
    if (texts == nullptr) {
        fail("cannot read", texts_path);
        return;
    }
    char line[4096];
    unsigned number = 0;
    while (fgets(line, sizeof line, texts) != nullptr) {
        line[strcspn(line, "\r\n")] = '\0';
        if (line[0] == '#' || line[0] == '\0')
            continue;
        long rate = 0;
        unsigned volume = 100;
        int used = 0;
        if (sscanf(line, "%ld %u %n", &rate, &volume, &used) != 2) {
            fail("a malformed line in", texts_path);
            continue;
        }
        const std::wstring text = widen(line + used);
        ++number;
        const spoken reference = speak_plainly(engine, whole(text), rate, static_cast<USHORT>(volume));
        char name[32];
        snprintf(name, sizeof name, "%03u", number);
        const std::string lines = event_lines(reference.events);
        check(write_file(outdir + "/" + name + ".raw", reference.audio.data(), reference.audio.size()) &&
                  write_file(outdir + "/" + name + ".events", lines.data(), lines.size()),
              "cannot write into", outdir.c_str());
        for (DWORD sample_rate : resampled_rates)
            speak_resampled(engine, text, rate, static_cast<USHORT>(volume), sample_rate, reference,
                            outdir + "/" + name + "-" + std::to_string(sample_rate));
        const fragment_list cuts[] = {words(text), pieces(text, 5), pieces(text, 1)};
        const char *const cut_names[] = {"by words", "in pieces of 5", "unit by unit"};
        for (size_t i = 0; i < 3; ++i) {
            const spoken cut = speak_plainly(engine, cuts[i], rate, static_cast<USHORT>(volume));
            if (cut.audio != reference.audio)
                fail("audio differs when cut", (std::string(cut_names[i]) + ": " + (line + used)).c_str());
            if (event_lines(cut.events) != lines)
                fail("events differ when cut", (std::string(cut_names[i]) + ": " + (line + used)).c_str());
        }
    }
    fclose(texts);
    check(number > 0, "no texts in", texts_path);
}

const std::wstring three_sentences = L"Ala ma kota. Kot ma Alę. Pies je kość.";

void check_abort(ISpTTSEngine *engine)
{
    const spoken full = speak_plainly(engine, whole(three_sentences));
    {
        strict_site site;
        site.abort_after_writes = 1;
        fragment_list list = whole(three_sentences);
        check_hr(speak(engine, site, list), S_OK, "Speak aborted after its first phrase");
        check(site.write_sizes.size() == 1, "audio after the abort");
        check(!site.audio.empty() && site.audio.size() < full.audio.size() &&
                  std::equal(site.audio.begin(), site.audio.end(), full.audio.begin()),
              "the aborted audio is not the start of the whole");
    }
    {
        strict_site site;
        site.abort_after_writes = 0;
        fragment_list list = whole(three_sentences);
        check_hr(speak(engine, site, list), S_OK, "Speak aborted before it began");
        check(site.audio.empty() && site.events.empty(), "audio or events after an abort before the start");
    }
}

// Skipping forward from inside the first sentence: the rest of it and the
// sentences skipped are neither heard nor reported; speech resumes at the
// start of the sentence skipped to, right behind the audio already heard.
void check_skip(ISpTTSEngine *engine)
{
    const std::wstring text = L"Ala ma kota, a kot ma Alę. Pies je kość. Koniec tekstu.";
    const ULONG sentence_texts[] = {0, static_cast<ULONG>(text.find(L"Pies")),
                                    static_cast<ULONG>(text.find(L"Koniec"))};
    const ULONG second_phrase = static_cast<ULONG>(text.find(L", a kot") + 2);
    const spoken full = speak_plainly(engine, whole(text));
    std::vector<ULONGLONG> sentence_starts;
    for (const recorded_event &event : full.events)
        if (event.type == SPEI_SENTENCE_BOUNDARY)
            sentence_starts.push_back(event.audio_offset);
    if (sentence_starts.size() != 3) {
        fail("three sentences were not reported as three");
        return;
    }
    for (long count = 1; count <= 2; ++count) {
        strict_site site;
        site.scheduled.action = SPVES_SKIP;
        site.scheduled.after_writes = 1;
        site.skip_count = count;
        fragment_list list = whole(text);
        check_hr(speak(engine, site, list), S_OK, "Speak with a skip");
        check(site.completed_skips.size() == 1 && site.completed_skips[0] == count, "the skip was not completed");
        if (site.write_sizes.empty())
            continue;
        const size_t heard = site.write_sizes[0];
        const size_t resumed = static_cast<size_t>(sentence_starts[static_cast<size_t>(count)]);
        check(heard < sentence_starts[1], "the first sentence is one phrase");
        std::vector<unsigned char> expected(full.audio.begin(), full.audio.begin() + static_cast<ptrdiff_t>(heard));
        expected.insert(expected.end(), full.audio.begin() + static_cast<ptrdiff_t>(resumed), full.audio.end());
        check(site.audio == expected, "the audio is not the first phrase and the sentences behind the skip");
        bool resumed_reported = false;
        for (const recorded_event &event : site.events) {
            const ULONG offset = static_cast<ULONG>(event.lparam);
            if (offset >= second_phrase && offset < sentence_texts[count])
                fail("an event of the skipped text", std::to_string(offset).c_str());
            if (event.type == SPEI_SENTENCE_BOUNDARY && offset == sentence_texts[count])
                resumed_reported = event.audio_offset == heard;
        }
        check(resumed_reported, "the sentence skipped to is not reported behind the first phrase");
    }

    // Past the end: what there was is skipped, and the call ends.
    strict_site beyond;
    beyond.scheduled.action = SPVES_SKIP;
    beyond.scheduled.after_writes = 1;
    beyond.skip_count = 5;
    fragment_list list = whole(text);
    check_hr(speak(engine, beyond, list), S_OK, "Speak with a skip past the end");
    check(beyond.completed_skips.size() == 1 && beyond.completed_skips[0] == 2, "a skip past the end did not count two");
    check(beyond.write_sizes.size() == 1, "audio behind a skip past the end");

    // Backwards: nothing to skip, the speech goes on.
    strict_site back;
    back.scheduled.action = SPVES_SKIP;
    back.scheduled.after_writes = 1;
    back.skip_count = -1;
    fragment_list again = whole(text);
    check_hr(speak(engine, back, again), S_OK, "Speak with a skip back");
    check(back.completed_skips.size() == 1 && back.completed_skips[0] == 0, "a skip back was not completed as none");
    check(back.audio == full.audio, "a skip back changed the audio");
}

// A new rate or volume holds from the next phrase on.
void check_setting_changes(ISpTTSEngine *engine)
{
    const spoken normal = speak_plainly(engine, whole(three_sentences));
    const spoken fast = speak_plainly(engine, whole(three_sentences), 10);
    strict_site site;
    site.scheduled.action = SPVES_RATE;
    site.scheduled.after_writes = 1;
    site.rate_after_action = 10;
    fragment_list list = whole(three_sentences);
    check_hr(speak(engine, site, list), S_OK, "Speak with a rate change");
    if (site.write_sizes.empty()) {
        fail("no audio with a rate change");
        return;
    }
    const size_t first = site.write_sizes[0];
    check(first <= normal.audio.size() && std::equal(site.audio.begin(), site.audio.begin() + static_cast<ptrdiff_t>(first),
                                                     normal.audio.begin()),
          "the first phrase is not at the old rate");
    check(site.audio.size() < normal.audio.size() && site.audio.size() > fast.audio.size(),
          "the rest is not faster");

    strict_site quiet;
    quiet.scheduled.action = SPVES_VOLUME;
    quiet.scheduled.after_writes = 1;
    quiet.volume_after_action = 0;
    fragment_list again = whole(three_sentences);
    check_hr(speak(engine, quiet, again), S_OK, "Speak with a volume change");
    check(quiet.audio.size() == normal.audio.size(), "a volume change changed the length");
    bool silent_after = quiet.write_sizes.size() > 1;
    for (size_t i = quiet.write_sizes.empty() ? 0 : quiet.write_sizes[0]; i < quiet.audio.size(); ++i)
        silent_after = silent_after && quiet.audio[i] == 0;
    check(silent_after, "volume 0 is not silent from the next phrase on");
}

// The rate by the interface's convention, and one step for one step where
// the user's LinearRate asks for it; the setting holds from the next call.
void check_rate_scales(ISpTTSEngine *engine)
{
    const auto at = [engine](long rate) { return speak_plainly(engine, whole(three_sentences), rate).audio; };
    const std::vector<unsigned char> conventional[] = {at(4), at(7), at(-9)};
    HKEY settings = nullptr;
    const DWORD linear = 1;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, orvena_sapi::user_settings_key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &settings, nullptr) != ERROR_SUCCESS ||
        RegSetValueExW(settings, orvena_sapi::linear_rate_value, 0, REG_DWORD, reinterpret_cast<const BYTE *>(&linear),
                       sizeof linear) != ERROR_SUCCESS) {
        fail("cannot write the user's settings");
        return;
    }
    RegCloseKey(settings);
    check(at(5) == conventional[0] && at(10) == conventional[1] && at(-10) == conventional[2],
          "the convention's rates are not the engine's");
    check(at(4) != conventional[0] && at(-9) != conventional[2], "LinearRate does not take the engine's rates");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Orvena");
    check(at(4) == conventional[0], "the convention did not come back");
}

// Each fragment's own rate, pitch and volume: the parts with other
// settings sound as they do alone with those settings.
void check_fragment_states(ISpTTSEngine *engine)
{
    const std::wstring text = L"Ala ma kota. Kot ma Alę. Pies je kość. Koniec.";
    const ULONG starts[] = {0, 13, 25, 39};
    const ULONG lengths[] = {12, 11, 13, 7};
    fragment_list list;
    for (int i = 0; i < 4; ++i)
        list.add(SPVA_Speak, text.c_str() + starts[i], lengths[i], starts[i]);
    list.fragments[1].State.RateAdj = 5;
    list.fragments[2].State.PitchAdj.MiddleAdj = -6;
    list.fragments[2].State.Volume = 40;
    list.fragments[3].State.RateAdj = -30;  // clamped
    strict_site site;
    site.volume = 50;
    check_hr(speak(engine, site, list), S_OK, "Speak of fragments with their own settings");

    std::vector<unsigned char> expected;
    const struct {
        long rate;
        long pitch;
        ULONG volume;
    } alone[] = {{0, 0, 100}, {5, 0, 100}, {0, -6, 40}, {-10, 0, 100}};
    for (int i = 0; i < 4; ++i) {
        fragment_list part;
        part.add(SPVA_Speak, text.c_str() + starts[i], lengths[i], starts[i]);
        part.fragments[0].State.RateAdj = alone[i].rate;
        part.fragments[0].State.PitchAdj.MiddleAdj = alone[i].pitch;
        part.fragments[0].State.Volume = alone[i].volume;
        const spoken heard = speak_plainly(engine, part, 0, 50);
        expected.insert(expected.end(), heard.audio.begin(), heard.audio.end());
    }
    check(site.audio == expected, "fragments with their own settings do not sound as they do alone");
    check(site.of_type(SPEI_SENTENCE_BOUNDARY).size() == 4, "not four sentences");
}

// A spelled fragment: its letters by name and its digits, each a word at
// its own letter, between the words around it.
void check_spelling(ISpTTSEngine *engine)
{
    const std::wstring text = L"Słowo Kot1, koniec.";
    fragment_list list;
    list.add(SPVA_Speak, text.c_str(), 5, 0);
    list.add(SPVA_SpellOut, text.c_str() + 6, 5, 6);
    list.add(SPVA_Speak, text.c_str() + 12, 7, 12);
    strict_site site;
    check_hr(speak(engine, site, list), S_OK, "Speak with a spelled fragment");
    check(site.audio == speak_plainly(engine, whole(L"Słowo ka o te 1 koniec.")).audio,
          "a spelled fragment does not sound as its letters' names");
    const std::vector<recorded_event> said = site.of_type(SPEI_WORD_BOUNDARY);
    const ULONG starts[] = {0, 6, 7, 8, 9, 12};
    const ULONG lengths[] = {5, 1, 1, 1, 1, 6};
    check(said.size() == 6, "not six words in a spelled text");
    for (size_t i = 0; i < said.size() && i < 6; ++i)
        check(static_cast<ULONG>(said[i].lparam) == starts[i] && said[i].wparam == lengths[i],
              "a spelled word's place", std::to_string(i).c_str());
}

// Bookmarks and silences between parts of a text: each part sounds as it
// does alone, the silence is that many samples of zero, a bookmark stands
// at the byte where the next part begins.
void check_bookmarks_and_silence(ISpTTSEngine *engine)
{
    const std::wstring text = L"Dzień dobry,<bookmark mark=\"1\"/>świecie.<silence/>Jak się masz?<bookmark mark=\"koniec\"/>";
    const ULONG first_end = static_cast<ULONG>(text.find(L'<'));
    const ULONG second = static_cast<ULONG>(text.find(L"świecie"));
    const ULONG third = static_cast<ULONG>(text.find(L"Jak"));
    const std::wstring part1 = text.substr(0, first_end);
    const std::wstring part2 = text.substr(second, 8);
    const std::wstring part3 = text.substr(third, 13);

    fragment_list list;
    list.add(SPVA_Speak, text.c_str(), first_end, 0);
    list.add(SPVA_Bookmark, L"1", 1, first_end + 16);
    list.add(SPVA_Speak, text.c_str() + second, 8, second);
    list.add(SPVA_Silence, nullptr, 0, second + 8);
    list.fragments.back().State.SilenceMSecs = 250;
    list.add(SPVA_Speak, text.c_str() + third, 13, third);
    list.add(SPVA_Bookmark, L"koniec", 6, third + 13 + 16);

    strict_site site;
    check_hr(speak(engine, site, list), S_OK, "Speak with bookmarks and a silence");
    const spoken one = speak_plainly(engine, whole(part1));
    const spoken two = speak_plainly(engine, whole(part2));
    const spoken three = speak_plainly(engine, whole(part3));
    std::vector<unsigned char> expected = one.audio;
    expected.insert(expected.end(), two.audio.begin(), two.audio.end());
    const size_t silence_start = expected.size();
    expected.insert(expected.end(), 3500 * 2, 0);
    expected.insert(expected.end(), three.audio.begin(), three.audio.end());
    check(site.audio == expected, "the audio is not the parts with the silence between");

    const std::vector<recorded_event> marks = site.of_type(SPEI_TTS_BOOKMARK);
    check(marks.size() == 2, "not two bookmarks");
    if (marks.size() == 2) {
        check(marks[0].name == L"1" && marks[0].wparam == 1 && marks[0].audio_offset == one.audio.size(),
              "the first bookmark");
        check(marks[1].name == L"koniec" && marks[1].wparam == 0 && marks[1].audio_offset == expected.size(),
              "the last bookmark");
    }
    // The words of each part where the part stands.
    const std::vector<recorded_event> said = site.of_type(SPEI_WORD_BOUNDARY);
    const ULONG starts[] = {0, 6, second, third, third + 4, third + 8};
    const ULONG lengths[] = {5, 5, 7, 3, 3, 4};
    const size_t audio_starts[] = {0, 0, one.audio.size(), silence_start + 7000, 0, 0};
    check(said.size() == 6, "not six words");
    for (size_t i = 0; i < said.size() && i < 6; ++i) {
        check(static_cast<ULONG>(said[i].lparam) == starts[i] && said[i].wparam == lengths[i], "a word's place",
              narrow(text.substr(starts[i], lengths[i])).c_str());
        if (audio_starts[i] != 0 || i == 0)
            check(said[i].audio_offset == audio_starts[i], "a word's audio offset",
                  narrow(text.substr(starts[i], lengths[i])).c_str());
    }

    // Only the events asked for.
    strict_site words_only;
    words_only.interest = 1ull << SPEI_WORD_BOUNDARY;
    check_hr(speak(engine, words_only, list), S_OK, "Speak asking for words only");
    check(words_only.of_type(SPEI_WORD_BOUNDARY).size() == 6 && words_only.events.size() == 6,
          "events beyond the words asked for");
}

// Input no engine should fall over: no text, empty text, stray surrogates
// and characters outside the code page, a huge text, other formats, a
// site that refuses every write.
void check_bad_input(ISpTTSEngine *engine)
{
    const WAVEFORMATEX resampled[] = {pcm_format(16000), pcm_format(22050)};
    {
        strict_site site;
        fragment_list list;
        list.add(SPVA_Speak, nullptr, 5, 0);
        list.add(SPVA_Speak, L"", 0, 0);
        list.add(SPVA_Bookmark, nullptr, 0, 0);
        check_hr(speak(engine, site, list), S_OK, "Speak of no text");
        check(site.audio.empty(), "audio from no text");
        fragment_list none;
        check_hr(speak(engine, site, none), S_OK, "Speak of no fragments");
    }
    {
        const std::wstring odd = std::wstring(L"Ala \xD800 ma \xDC00 kota \xD83D\xDE00 i psa \x4E2D\x6587. ") + L"Koniec\xD83D";
        strict_site site;
        fragment_list list = whole(odd);
        check_hr(speak(engine, site, list), S_OK, "Speak of stray surrogates");
        check(!site.audio.empty() && site.of_type(SPEI_WORD_BOUNDARY).size() >= 6,
              "stray surrogates silenced the text");
    }
    {
        std::wstring huge;
        while (huge.size() < 2u * 1024 * 1024)
            huge += three_sentences + L" ";
        strict_site site;
        site.abort_after_writes = 5;
        fragment_list list = whole(huge);
        check_hr(speak(engine, site, list), S_OK, "Speak of a text of megabytes");
        check(site.write_sizes.size() == 5, "a text of megabytes did not stop at the abort");
    }
    {
        strict_site site;
        site.refuse_writes = true;
        fragment_list list = whole(three_sentences);
        check_hr(speak(engine, site, list), E_ACCESSDENIED, "Speak into a site that refuses audio");
        const spoken after = speak_plainly(engine, whole(three_sentences));
        check(!after.audio.empty(), "the engine does not speak after a refused write");
    }
    {
        strict_site site;
        WAVEFORMATEX stereo = pcm_format(22050);
        stereo.nChannels = 2;
        stereo.nBlockAlign = 4;
        stereo.nAvgBytesPerSec = 88200;
        const WAVEFORMATEX other = pcm_format(11025);
        fragment_list list = whole(three_sentences);
        check_hr(engine->Speak(0, SPDFID_WaveFormatEx, &other, list.link(), &site), ORVENA_SPERR_UNSUPPORTED_FORMAT,
                 "Speak at a rate the engine did not offer");
        check_hr(engine->Speak(0, SPDFID_WaveFormatEx, &stereo, list.link(), &site), ORVENA_SPERR_UNSUPPORTED_FORMAT,
                 "Speak in stereo");
        check_hr(engine->Speak(0, SPDFID_WaveFormatEx, nullptr, list.link(), &site), ORVENA_SPERR_UNSUPPORTED_FORMAT,
                 "Speak without a format");
        check_hr(engine->Speak(0, SPDFID_Text, nullptr, list.link(), &site), ORVENA_SPERR_UNSUPPORTED_FORMAT,
                 "Speak as text");
        check_hr(engine->Speak(0, SPDFID_WaveFormatEx, &other, list.link(), nullptr), E_INVALIDARG,
                 "Speak without a site");
        check(site.audio.empty(), "audio in a refused format");

        // What is asked for where it is offered, the engine's own format
        // otherwise.
        const struct {
            const GUID *id;
            const WAVEFORMATEX *asked;
            DWORD given;
        } cases[] = {{&SPDFID_WaveFormatEx, nullptr, 14000},   {&SPDFID_WaveFormatEx, &other, 14000},
                     {&SPDFID_WaveFormatEx, &stereo, 14000},   {&SPDFID_Text, nullptr, 14000},
                     {nullptr, nullptr, 14000},
                     {&SPDFID_WaveFormatEx, &resampled[0], 16000}, {&SPDFID_WaveFormatEx, &resampled[1], 22050}};
        for (const auto &entry : cases) {
            GUID format_id = GUID_NULL;
            WAVEFORMATEX *format = nullptr;
            check_hr(engine->GetOutputFormat(entry.id, entry.asked, &format_id, &format), S_OK, "GetOutputFormat");
            const WAVEFORMATEX expected = pcm_format(entry.given);
            check(IsEqualGUID(format_id, SPDFID_WaveFormatEx) && format != nullptr &&
                      memcmp(format, &expected, sizeof expected) == 0,
                  "the output format", std::to_string(entry.given).c_str());
            CoTaskMemFree(format);
        }
        GUID format_id = GUID_NULL;
        check_hr(engine->GetOutputFormat(nullptr, nullptr, &format_id, nullptr), E_POINTER,
                 "GetOutputFormat without a target");
    }
}

struct thread_job {
    ISpTTSEngine *engine;
    spoken result;
};

DWORD WINAPI speak_on_thread(LPVOID parameter)
{
    thread_job &job = *static_cast<thread_job *>(parameter);
    job.result = speak_plainly(job.engine, whole(three_sentences));
    return 0;
}

// Two engines at once, and one engine from two threads: each call as if
// alone.
void check_threads(ISpTTSEngine *one, ISpTTSEngine *other)
{
    const spoken alone = speak_plainly(one, whole(three_sentences));
    thread_job jobs[4] = {{one, {}}, {other, {}}, {one, {}}, {other, {}}};
    HANDLE threads[4];
    for (int i = 0; i < 4; ++i)
        threads[i] = CreateThread(nullptr, 0, speak_on_thread, &jobs[i], 0, nullptr);
    WaitForMultipleObjects(4, threads, TRUE, INFINITE);
    for (int i = 0; i < 4; ++i) {
        CloseHandle(threads[i]);
        check(jobs[i].result.audio == alone.audio, "speech on a thread differs from speech alone");
    }
}

const WCHAR *const token_path =
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-pl-PL";

ISpObjectToken *make_token(const WCHAR *id)
{
    ISpObjectToken *token = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpObjectToken,
                                reinterpret_cast<void **>(&token)))) {
        fail("no token object");
        return nullptr;
    }
    check_hr(token->SetId(nullptr, id, FALSE), S_OK, "the token's SetId");
    return token;
}

// The folder of the shipped voice's folder: voices beside the DLL, or
// beside the DLL's folder in an installation.
std::wstring voices_directory(const WCHAR *dll)
{
    WCHAR full[MAX_PATH] = {};
    GetFullPathNameW(dll, MAX_PATH, full, nullptr);
    std::wstring directory(full);
    directory.resize(directory.find_last_of(L"\\/") + 1);
    const std::wstring beside = directory + L"voices\\";
    if (GetFileAttributesW((beside + L"Orvena-pl-PL").c_str()) != INVALID_FILE_ATTRIBUTES)
        return beside;
    directory.resize(directory.find_last_of(L"\\/", directory.size() - 2) + 1);
    return directory + L"voices\\";
}

const WCHAR *const voice_files[] = {L"daneshort.bin", L"adrlong.bin", L"intershort.bin", L"dlugkaj.bin", L"lenkaj.bin"};

// Five files of ten bytes each: every table too short.
void write_broken_voice(const std::wstring &directory)
{
    CreateDirectoryW(directory.substr(0, directory.size() - 1).c_str(), nullptr);
    for (const WCHAR *name : voice_files) {
        const HANDLE file = CreateFileW((directory + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        const char bytes[10] = {};
        if (file == INVALID_HANDLE_VALUE || !WriteFile(file, bytes, sizeof bytes, &written, nullptr))
            fail("cannot write the damaged voice");
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
}

void remove_broken_voice(const std::wstring &directory)
{
    for (const WCHAR *name : voice_files)
        DeleteFileW((directory + name).c_str());
    RemoveDirectoryW(directory.substr(0, directory.size() - 1).c_str());
}

// The engine takes the voice its token names, and fails for one that is
// not there without losing the voice it has.
void check_tokens(ISpTTSEngine *engine, const std::wstring &voices)
{
    ISpObjectWithToken *with_token = nullptr;
    check_hr(engine->QueryInterface(IID_ISpObjectWithToken, reinterpret_cast<void **>(&with_token)), S_OK,
             "ISpObjectWithToken");
    if (with_token == nullptr)
        return;
    // Tokens the registry has, for a voice whose folder is not there and
    // for one whose files are cut short.
    for (const WCHAR *key : {L"Orvena-missing", L"Orvena-broken"}) {
        HKEY created = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(orvena_sapi::voice_tokens_key) + L"\\" + key).c_str(), 0,
                        nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        if (created != nullptr)
            RegCloseKey(created);
    }
    write_broken_voice(voices + L"Orvena-broken\\");
    ISpObjectToken *token = make_token(token_path);
    ISpObjectToken *missing =
        make_token(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-missing");
    if (token != nullptr && missing != nullptr) {
        check_hr(with_token->SetObjectToken(token), S_OK, "SetObjectToken");
        ISpObjectToken *given = nullptr;
        check_hr(with_token->GetObjectToken(&given), S_OK, "GetObjectToken");
        check(given == token, "GetObjectToken is not the token given");
        if (given != nullptr)
            given->Release();
        check(FAILED(with_token->SetObjectToken(missing)), "a token of a missing voice was taken");
        ISpObjectToken *broken =
            make_token(L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-broken");
        if (broken != nullptr) {
            check_hr(with_token->SetObjectToken(broken), HRESULT_FROM_WIN32(ERROR_FILE_CORRUPT),
                     "SetObjectToken of a damaged voice");
            broken->Release();
        }
        check_hr(with_token->SetObjectToken(nullptr), E_INVALIDARG, "SetObjectToken(NULL)");
        check(!speak_plainly(engine, whole(three_sentences)).audio.empty(), "no voice after a missing one");
    }
    if (token != nullptr)
        token->Release();
    if (missing != nullptr)
        missing->Release();
    with_token->Release();
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-missing");
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-broken");
    remove_broken_voice(voices + L"Orvena-broken\\");
}

// The class and the voice token as DllRegisterServer wrote them.
void check_registry(const WCHAR *dll)
{
    const std::wstring token_key = std::wstring(orvena_sapi::voice_tokens_key) + L"\\Orvena-pl-PL";
    const struct {
        HKEY root;
        std::wstring key;
        const WCHAR *name;
        const WCHAR *value;
    } expected[] = {
        {HKEY_CLASSES_ROOT, L"CLSID\\" ORVENA_ENGINE_CLSID_TEXT L"\\InprocServer32", L"ThreadingModel", L"Both"},
        {HKEY_LOCAL_MACHINE, token_key, L"CLSID", ORVENA_ENGINE_CLSID_TEXT},
        {HKEY_LOCAL_MACHINE, token_key, nullptr, L"Orvena Polish"},
        {HKEY_LOCAL_MACHINE, token_key, L"415", L"Orvena Polish"},
        {HKEY_LOCAL_MACHINE, token_key + L"\\Attributes", L"Language", L"415"},
        {HKEY_LOCAL_MACHINE, token_key + L"\\Attributes", L"Gender", L"Male"},
        {HKEY_LOCAL_MACHINE, token_key + L"\\Attributes", L"Age", L"Adult"},
        {HKEY_LOCAL_MACHINE, token_key + L"\\Attributes", L"Name", L"Orvena Polish"},
        {HKEY_LOCAL_MACHINE, token_key + L"\\Attributes", L"Vendor", L"Orvena"},
    };
    for (const auto &entry : expected) {
        WCHAR value[512] = {};
        DWORD size = sizeof value;
        const LSTATUS status = RegGetValueW(entry.root, entry.key.c_str(), entry.name, RRF_RT_REG_SZ, nullptr, value, &size);
        check(status == ERROR_SUCCESS && wcscmp(value, entry.value) == 0, "registry value",
              narrow(entry.key + L" " + (entry.name ? entry.name : L"(default)")).c_str());
    }
    WCHAR server[MAX_PATH] = {};
    DWORD size = sizeof server;
    RegGetValueW(HKEY_CLASSES_ROOT, L"CLSID\\" ORVENA_ENGINE_CLSID_TEXT L"\\InprocServer32", nullptr, RRF_RT_REG_SZ,
                 nullptr, server, &size);
    WCHAR full[MAX_PATH] = {};
    GetFullPathNameW(dll, MAX_PATH, full, nullptr);
    check(_wcsicmp(server, full) == 0, "the server's path is not the DLL's");
}

ISpTTSEngine *engine_by_class()
{
    ISpTTSEngine *engine = nullptr;
    check_hr(CoCreateInstance(CLSID_OrvenaEngine, nullptr, CLSCTX_INPROC_SERVER, IID_ISpTTSEngine,
                              reinterpret_cast<void **>(&engine)),
             S_OK, "CoCreateInstance of the engine's class");
    return engine;
}

ISpTTSEngine *engine_from_dll(HMODULE dll)
{
    typedef HRESULT(STDAPICALLTYPE * get_class_object_fn)(REFCLSID, REFIID, void **);
    const get_class_object_fn get_class_object =
        reinterpret_cast<get_class_object_fn>(reinterpret_cast<void (*)()>(GetProcAddress(dll, "DllGetClassObject")));
    if (get_class_object == nullptr) {
        fail("DllGetClassObject is not exported");
        return nullptr;
    }
    IClassFactory *factory = nullptr;
    check_hr(get_class_object(CLSID_SpObjectToken, IID_IClassFactory, reinterpret_cast<void **>(&factory)),
             CLASS_E_CLASSNOTAVAILABLE, "DllGetClassObject of another class");
    check_hr(get_class_object(CLSID_OrvenaEngine, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK,
             "DllGetClassObject");
    if (factory == nullptr)
        return nullptr;
    IUnknown *unknown = nullptr;
    void *nothing = nullptr;
    check_hr(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void **>(&unknown)), S_OK,
             "CreateInstance");
    check_hr(factory->CreateInstance(reinterpret_cast<IUnknown *>(factory), IID_IUnknown, &nothing),
             CLASS_E_NOAGGREGATION, "CreateInstance aggregated");
    factory->Release();
    if (unknown == nullptr)
        return nullptr;
    ISpTTSEngine *engine = nullptr;
    check_hr(unknown->QueryInterface(IID_ISpTTSEngine, reinterpret_cast<void **>(&engine)), S_OK,
             "QueryInterface ISpTTSEngine");
    check_hr(unknown->QueryInterface(IID_ISpVoice, &nothing), E_NOINTERFACE, "QueryInterface of a foreign interface");
    unknown->Release();
    return engine;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: orvena_sapi_test_host DLL TEXTS OUTDIR\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        fail("CoInitializeEx");
        return 1;
    }
    check_registry(argv[1]);
    HMODULE dll = LoadLibraryW(argv[1]);
    if (dll == nullptr) {
        fail("cannot load", narrow(argv[1]).c_str());
        return 1;
    }
    ISpTTSEngine *by_class = engine_by_class();
    ISpTTSEngine *direct = engine_from_dll(dll);
    if (by_class != nullptr && direct != nullptr) {
        check_tokens(by_class, voices_directory(argv[1]));
        check_tokens(direct, voices_directory(argv[1]));
        speak_texts(by_class, narrow(argv[2]).c_str(), narrow(argv[3]));
        check_abort(direct);
        check_skip(by_class);
        check_setting_changes(direct);
        check_rate_scales(by_class);
        check_fragment_states(direct);
        check_spelling(by_class);
        check_bookmarks_and_silence(by_class);
        check_bad_input(direct);
        check_threads(by_class, direct);
    }
    if (by_class != nullptr)
        by_class->Release();
    if (direct != nullptr)
        direct->Release();
    CoUninitialize();
    if (failures == 0)
        printf("every check held\n");
    return failures == 0 ? 0 : 1;
}
