#include "speech_capture.h"

#include <algorithm>

#include "windows1250.h"
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>

#include <gtest/gtest.h>
#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

namespace orvena_test {
namespace {

bool counts_a_call(capture &c)
{
    ++c.calls;
    return c.stop_after >= 0 && c.calls >= c.stop_after;
}

int take_audio(void *user, const short *samples, size_t count)
{
    auto *cs = static_cast<capture_speech *>(user);
    capture &c = *cs->target;
    c.audio.insert(c.audio.end(), samples, samples + count);
    return counts_a_call(c) ? 1 : 0;
}

int take_event(void *user, const orvena_event *e)
{
    capture &c = *static_cast<capture_speech *>(user)->target;
    c.events.push_back({e->type, e->text_offset, e->text_length, e->first_sample, e->end_sample, e->name,
                        std::vector<unsigned char>(e->phonemes, e->phonemes + e->phoneme_count)});
    return counts_a_call(c) ? 1 : 0;
}

} // namespace

std::vector<captured_event> capture::of_type(int type) const
{
    std::vector<captured_event> out;
    for (const captured_event &e : events)
        if (e.type == type)
            out.push_back(e);
    return out;
}

std::string shipped_voice_dir() { return std::string(ORVENA_SOURCE_DIR) + "/voices/default/"; }

orvena_engine *shipped_engine()
{
    static orvena_engine *engine = [] {
        orvena_engine *e = orvena_engine_create();
        if (e == nullptr || orvena_engine_load_voice(e, shipped_voice_dir().c_str()) != ORVENA_OK) {
            std::fprintf(stderr, "the shipped voice cannot be loaded: %s\n", orvena_engine_message(e));
            std::abort();
        }
        return e;
    }();
    return engine;
}

capture_speech::capture_speech(capture &c, int input, unsigned flags) : speech(ORVENA_SPEECH_DEFAULTS), target(&c)
{
    speech.input = input;
    speech.flags = flags;
    speech.on_audio = take_audio;
    speech.on_event = take_event;
    speech.user = this;
}

capture speak_whole(orvena_engine *engine, const std::string &text, int input, unsigned flags,
                    orvena_settings settings)
{
    capture c;
    capture_speech cs(c, input, flags);
    cs.speech.settings = settings;
    const std::size_t units = input == ORVENA_INPUT_UTF16 ? text.size() / 2 : text.size();
    c.status = orvena_speak_text(engine, text.data(), units, &cs.speech);
    return c;
}

std::vector<int16_t> speak_phrase_by_phrase(const std::string &cp1250, int rate, int pitch, int volume)
{
    static const bool voice_set = [] {
        setenv("ORVENA_DATA", shipped_voice_dir().c_str(), 1);
        return true;
    }();
    (void)voice_set;
    // The Polish letters of both cases (Windows-1250) and the blank.
    static const std::string letters = "abcdefghijklmnoprstuwyzABCDEFGHIJKLMNOPRSTUWYZ "
                                       "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    const auto is_letter = [](char c) { return c != 0 && letters.find(c) != std::string::npos; };
    const auto starts_phrase = [&](char c) { return is_letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '+'; };

    std::vector<int16_t> audio;
    std::size_t position = 0;
    while (position < cp1250.size()) {
        std::size_t start = position;
        while (start < cp1250.size() && !starts_phrase(cp1250[start]))
            ++start;
        if (start == cp1250.size())
            break;
        if (is_letter(cp1250[start])) {
            // Blanks alone make no sound: the walk passes over them.
            std::size_t run_end = start;
            bool only_blanks = true;
            for (; run_end < cp1250.size() && is_letter(cp1250[run_end]); ++run_end)
                only_blanks = only_blanks && cp1250[run_end] == ' ';
            if (only_blanks) {
                position = run_end;
                continue;
            }
        }
        const int result = speak(cp1250.c_str() + position, rate, pitch, volume);
        const int consumed = orvena_input_consumed();
        if (result != 0 || consumed <= 0) {
            ADD_FAILURE() << "speak() refused the phrase at " << position;
            break;
        }
        audio.insert(audio.end(), sygnal_wyj + 22, sygnal_wyj + wielkosc_sygn);
        position += static_cast<std::size_t>(consumed);
    }
    return audio;
}

bool utf8_to_cp1250(const std::string &utf8, std::string &out)
{
    std::size_t bad = 0;
    return try_to_windows1250(utf8, out, bad);
}

const char *const fortunes_directory = "/usr/share/games/fortunes/pl";

// Every fortune of Debian's fortunes-pl, whole, in UTF-8.
std::vector<std::string> fortunes()
{
    std::vector<std::string> names;
    if (DIR *dir = opendir(fortunes_directory)) {
        while (const dirent *entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name[0] != '.' && name.find('.') == std::string::npos)
                names.push_back(name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    std::vector<std::string> out;
    for (const std::string &name : names) {
        std::ifstream file(std::string(fortunes_directory) + "/" + name, std::ios::binary);
        std::string text, line;
        while (std::getline(file, line)) {
            if (line == "%") {
                out.push_back(text);
                text.clear();
            } else {
                text += line + "\n";
            }
        }
        if (!text.empty())
            out.push_back(text);
    }
    return out;
}

} // namespace orvena_test
