/*
 * Checks add to one shared failure count and print to standard error without stopping the run, so
 * later checks still report. Text becomes a fragment list that points into the caller's string,
 * which must outlive the speaking. The list is linked and handed to the engine with a strict site,
 * which records audio and events for comparison or for writing out as lines.
 */
#include "test_host_support.h"

namespace sapi_host {

int failures = 0;

void fail(const char *what, const char *detail)
{
    fprintf(stderr, "FAIL: %s %s\n", what, detail);
    ++failures;
}

void check(bool held, const char *what, const char *detail)
{
    if (!held)
        fail(what, detail);
}

void check_hr(HRESULT result, HRESULT expected, const char *what)
{
    // Exact comparison, so a different success code such as S_FALSE fails where S_OK is expected.
    if (result != expected) {
        char detail[64];
        snprintf(detail, sizeof detail, "(0x%08lx, expected 0x%08lx)", static_cast<unsigned long>(result),
                 static_cast<unsigned long>(expected));
        fail(what, detail);
    }
}

WAVEFORMATEX pcm_format(DWORD rate)
{
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    // One 16-bit channel makes a 2-byte block, so 14000 samples a second give 28000 bytes.
    format.nAvgBytesPerSec = rate * 2;
    return format;
}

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
        // Trailing blanks leave i equal to start and add no empty fragment. "Ala ma" gives offset
        // 0, length 3 and offset 4, length 2.
        if (i > start)
            list.add(SPVA_Speak, text.c_str() + start, static_cast<ULONG>(i - start), static_cast<ULONG>(start));
    }
    return list;
}

// Fragments of a few units each, side by side.
fragment_list pieces(const std::wstring &text, size_t size)
{
    // The size must be above zero, or start would never advance. Six units in pieces of 4 give
    // lengths 4 and 2.
    fragment_list list;
    for (size_t start = 0; start < text.size(); start += size) {
        const size_t length = text.size() - start < size ? text.size() - start : size;
        list.add(SPVA_Speak, text.c_str() + start, static_cast<ULONG>(length), static_cast<ULONG>(start));
    }
    return list;
}

HRESULT speak(ISpTTSEngine *engine, strict_site &site, fragment_list &list, DWORD rate)
{
    const WAVEFORMATEX format = pcm_format(rate);
    // Set before Speak, as the site reports a violation when its checked calls come from another
    // thread.
    site.speaking_thread = GetCurrentThreadId();
    return engine->Speak(0, SPDFID_WaveFormatEx, &format, list.link(), &site);
}


// The list is a copy, so linking it leaves the caller's fragments untouched.
spoken speak_plainly(ISpTTSEngine *engine, fragment_list list, long rate, USHORT volume, DWORD sample_rate)
{
    strict_site site;
    site.rate = rate;
    site.volume = volume;
    check_hr(speak(engine, site, list, sample_rate), S_OK, "a plain Speak");
    return spoken{site.audio, site.events};
}

std::wstring widen(const char *utf8)
{
    // The length of -1 makes the size count the terminator, which the last resize drops. A failed
    // conversion gives size 0 and ends as an empty string.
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
    // fclose comes first so that the file is closed even after a short write, and its result
    // catches a failed flush.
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
        // Other events, bookmarks among them, leave no line.
        if (kind == nullptr)
            continue;
        snprintf(line, sizeof line, "%s %lu %lu %llu\n", kind, static_cast<unsigned long>(event.lparam),
                 static_cast<unsigned long>(event.wparam), static_cast<unsigned long long>(event.audio_offset));
        lines += line;
    }
    return lines;
}

} // namespace sapi_host
