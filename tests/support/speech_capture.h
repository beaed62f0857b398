// Speaking through the whole-text interface into memory: the audio and the
// events as the callbacks hand them out, and phrase-by-phrase speak() as a
// second way to the same audio.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

namespace orvena_test {

struct captured_event {
    int type;
    std::size_t offset, length;
    uint64_t first, end;
    std::string name;
    std::vector<unsigned char> phonemes;  // a phrase's phoneme string (not compared by ==)
    bool operator==(const captured_event &o) const
    {
        return type == o.type && offset == o.offset && length == o.length && first == o.first && end == o.end &&
               name == o.name;
    }
};

struct capture {
    std::vector<int16_t> audio;
    std::vector<captured_event> events;
    int status = 0;
    // Stop after this many callbacks (audio and events together); -1 never.
    long stop_after = -1;
    long calls = 0;

    std::vector<captured_event> of_type(int type) const;
};

// The voice in the source tree.
std::string shipped_voice_dir();

// An engine with the shipped voice, made once per process.
orvena_engine *shipped_engine();

// A speech description whose callbacks fill target; it hands itself to
// them, so it stays where it was made.
struct capture_speech {
    orvena_speech speech;
    capture *target;
    explicit capture_speech(capture &c, int input = ORVENA_INPUT_UTF8, unsigned flags = 0);
    capture_speech(const capture_speech &) = delete;
    capture_speech &operator=(const capture_speech &) = delete;
};

// Speaks text whole through the interface.
capture speak_whole(orvena_engine *engine, const std::string &text, int input = ORVENA_INPUT_UTF8,
                    unsigned flags = 0, orvena_settings settings = {0, 0, 100});

// Speaks a Windows-1250 text phrase by phrase with speak(), as a host
// walking a text does: each call from where the last phrase ended; runs
// of blanks alone are passed over. Fails the test when a phrase is refused.
std::vector<int16_t> speak_phrase_by_phrase(const std::string &cp1250, int rate = 0, int pitch = 0,
                                            int volume = 100);

// Debian's fortunes-pl, and every fortune in it, whole, in UTF-8.
extern const char *const fortunes_directory;
std::vector<std::string> fortunes();

// UTF-8 into Windows-1250; false when some character has no byte there.
bool utf8_to_cp1250(const std::string &utf8, std::string &out);

} // namespace orvena_test
