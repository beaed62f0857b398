#include "test_host_speech.h"

#include <algorithm>

#include "speech_settings.h"
#include "voices.h"

namespace sapi_host {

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

// A skip past the end skips what there was and ends the call; a skip
// backwards skips nothing and the speech goes on.
void check_skip_past_end_and_back(ISpTTSEngine *engine, const std::wstring &text, const spoken &full)
{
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

    check_skip_past_end_and_back(engine, text, full);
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

// The rate by the interface's convention, and the fastest scale where the
// user's FastestRate asks for it (slower than normal the two agree); the
// setting holds from the next call.
void check_rate_scales(ISpTTSEngine *engine)
{
    const auto at = [engine](long rate) { return speak_plainly(engine, whole(three_sentences), rate).audio; };
    const std::vector<unsigned char> conventional[] = {at(10), at(-9)};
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
    // Six times against three times as fast at +10.
    check(at(10).size() * 3 < conventional[0].size() * 2, "FastestRate does not speak faster at +10");
    check(at(-9) == conventional[1], "FastestRate changes the slow rates");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Orvena");
    check(at(10) == conventional[0], "the convention did not come back");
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

// A spelled fragment: its letters and marks by name and its digits, each
// a word (or the words of a mark's name) at its own character, between the
// words around it.
void check_spelling(ISpTTSEngine *engine)
{
    const struct {
        const WCHAR *text;
        ULONG spelled_start;
        ULONG spelled_length;
        const WCHAR *heard;
        std::vector<ULONG> starts;
        std::vector<ULONG> lengths;
    } cases[] = {
        {L"Słowo Kot1, koniec.", 6, 5, L"Słowo ka o te 1 przecinek koniec.", {0, 6, 7, 8, 9, 10, 12},
         {5, 1, 1, 1, 1, 1, 6}},
        {L"Znak (ą) tu.", 5, 3, L"Znak nawias otwierający ą nawias zamykający tu.", {0, 5, 5, 6, 7, 7, 9},
         {4, 1, 1, 1, 1, 1, 2}},
    };
    for (const auto &entry : cases) {
        const std::wstring text = entry.text;
        const ULONG rest = entry.spelled_start + entry.spelled_length + 1;
        fragment_list list;
        list.add(SPVA_Speak, text.c_str(), entry.spelled_start - 1, 0);
        list.add(SPVA_SpellOut, text.c_str() + entry.spelled_start, entry.spelled_length, entry.spelled_start);
        list.add(SPVA_Speak, text.c_str() + rest, static_cast<ULONG>(text.size()) - rest, rest);
        strict_site site;
        check_hr(speak(engine, site, list), S_OK, "Speak with a spelled fragment");
        check(site.audio == speak_plainly(engine, whole(entry.heard)).audio,
              "a spelled fragment does not sound as its letters' and marks' names", narrow(text).c_str());
        const std::vector<recorded_event> said = site.of_type(SPEI_WORD_BOUNDARY);
        check(said.size() == entry.starts.size(), "not a word for each spelled name", narrow(text).c_str());
        for (size_t i = 0; i < said.size() && i < entry.starts.size(); ++i)
            check(static_cast<ULONG>(said[i].lparam) == entry.starts[i] && said[i].wparam == entry.lengths[i],
                  "a spelled word's place", (narrow(text) + " " + std::to_string(i)).c_str());
    }
}

// Pronounced fragments between words: phones with a Polish spelling sound
// as that spelling, a word at the pronounced text (or, with no text, at
// its place with no length); phones without one leave the text read as
// it is written.
void check_pronunciation(ISpTTSEngine *engine)
{
    static const WCHAR universal_rzeka[] = {0x0290, 0x025B, 0x006B, 0x0061, 0};  // ʐ ɛ k a
    static const WCHAR universal_kot[] = {0x02C8, 0x006B, 0x0254, 0x0074, 0};   // ˈk ɔ t
    static const WCHAR english_phones[] = {0x0003, 0x0010, 0x0025, 0};
    // "Mam", the pronounced fragment, "i psa.": with text, and with none
    // (a pronunciation standing on its own between two blanks).
    const std::wstring with_text = L"Mam rzekę i psa.";
    const std::wstring without_text = L"Mam  i psa.";
    const struct {
        const WCHAR *phones;
        const std::wstring *text;
        const WCHAR *heard;
        const char *what;
    } cases[] = {
        {universal_rzeka, &with_text, L"Mam żeka i psa.", "the universal phones of a word"},
        {universal_kot, &without_text, L"Mam kot i psa.", "phones with no text"},
        {english_phones, &with_text, L"Mam rzekę i psa.", "another language's phones"},
        {nullptr, &with_text, L"Mam rzekę i psa.", "no phones"},
    };
    for (const auto &entry : cases) {
        const std::wstring &text = *entry.text;
        const ULONG pronounced_length = text == with_text ? 5 : 0;
        const ULONG rest = static_cast<ULONG>(text.find(L"i psa"));
        fragment_list list;
        list.add(SPVA_Speak, text.c_str(), 3, 0);
        list.add(SPVA_Pronounce, pronounced_length == 0 ? nullptr : text.c_str() + 4, pronounced_length, 4);
        list.fragments.back().State.pPhoneIds = const_cast<WCHAR *>(entry.phones);
        list.add(SPVA_Speak, text.c_str() + rest, 6, rest);
        strict_site site;
        check_hr(speak(engine, site, list), S_OK, "Speak with a pronounced fragment");
        check(site.audio == speak_plainly(engine, whole(entry.heard)).audio, "a pronounced fragment sounds wrong",
              entry.what);
        const std::vector<recorded_event> said = site.of_type(SPEI_WORD_BOUNDARY);
        const ULONG starts[] = {0, 4, rest, rest + 2};
        const ULONG lengths[] = {3, pronounced_length, 1, 3};
        check(said.size() == 4, "not four words around a pronounced fragment", entry.what);
        for (size_t i = 0; i < said.size() && i < 4; ++i)
            check(static_cast<ULONG>(said[i].lparam) == starts[i] && said[i].wparam == lengths[i],
                  "a word's place around a pronounced fragment", entry.what);
    }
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

// No text, empty text, no fragments: silence, not a fault.
void check_empty_input(ISpTTSEngine *engine)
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

// Stray surrogates and characters outside the code page are passed over.
void check_odd_characters(ISpTTSEngine *engine)
{
    const std::wstring odd = std::wstring(L"Ala \xD800 ma \xDC00 kota \xD83D\xDE00 i psa \x4E2D\x6587. ") + L"Koniec\xD83D";
    strict_site site;
    fragment_list list = whole(odd);
    check_hr(speak(engine, site, list), S_OK, "Speak of stray surrogates");
    check(!site.audio.empty() && site.of_type(SPEI_WORD_BOUNDARY).size() >= 6,
          "stray surrogates silenced the text");
}

// A text of megabytes stops at the site's abort.
void check_huge_text(ISpTTSEngine *engine)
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

// A site that refuses every write, and the engine speaking after it.
void check_refused_writes(ISpTTSEngine *engine)
{
    strict_site site;
    site.refuse_writes = true;
    fragment_list list = whole(three_sentences);
    check_hr(speak(engine, site, list), E_ACCESSDENIED, "Speak into a site that refuses audio");
    const spoken after = speak_plainly(engine, whole(three_sentences));
    check(!after.audio.empty(), "the engine does not speak after a refused write");
}

// What is asked for where it is offered, the engine's own format
// otherwise.
void check_output_formats(ISpTTSEngine *engine, const WAVEFORMATEX &other, const WAVEFORMATEX &stereo)
{
    const WAVEFORMATEX resampled[] = {pcm_format(16000), pcm_format(22050)};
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

// A format the engine did not offer is refused, and so is a call without
// a site; then the formats GetOutputFormat gives.
void check_formats(ISpTTSEngine *engine)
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

    check_output_formats(engine, other, stereo);
}

// Input no engine should fall over: no text, empty text, stray surrogates
// and characters outside the code page, a huge text, other formats, a
// site that refuses every write.
void check_bad_input(ISpTTSEngine *engine)
{
    check_empty_input(engine);
    check_odd_characters(engine);
    check_huge_text(engine);
    check_refused_writes(engine);
    check_formats(engine);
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

} // namespace sapi_host
