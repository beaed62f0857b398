// What orvena-sapi.dll should say for each line of a text list, from the
// native whole-text engine: NNN.raw (the samples, little-endian) and
// NNN.events ("word|sentence offset length byte", offsets in 16-bit units),
// the files the Windows test host writes from the engine's site; and
// NNN-RATE.raw and NNN-RATE.events at the rates the engine resamples to.
//
//   orvena_sapi_reference VOICE_DIR TEXTS OUTDIR
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "resampler.h"
#include "speech_settings.h"

namespace {

constexpr uint32_t resampled_rates[] = {16000, 22050};

struct capture {
    std::vector<unsigned char> audio;
    std::string events;
    std::vector<int16_t> samples;
    std::vector<orvena_event> kept_events;  // words and sentences
};

void append_bytes(std::vector<unsigned char> &bytes, const int16_t *samples, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<uint16_t>(samples[i]);
        bytes.push_back(static_cast<unsigned char>(value & 0xFFu));
        bytes.push_back(static_cast<unsigned char>(value >> 8));
    }
}

std::string event_line(const orvena_event &event, uint64_t byte)
{
    char line[96];
    std::snprintf(line, sizeof line, "%s %zu %zu %llu\n", event.type == ORVENA_EVENT_WORD ? "word" : "sentence",
                  event.text_offset, event.text_length, static_cast<unsigned long long>(byte));
    return line;
}

bool to_bytes(void *user, const int16_t *samples, size_t count)
{
    append_bytes(*static_cast<std::vector<unsigned char> *>(user), samples, count);
    return true;
}

int keep_audio(void *user, const short *samples, size_t count)
{
    capture &kept = *static_cast<capture *>(user);
    append_bytes(kept.audio, samples, count);
    kept.samples.insert(kept.samples.end(), samples, samples + count);
    return 0;
}

int keep_event(void *user, const orvena_event *event)
{
    capture &kept = *static_cast<capture *>(user);
    if (event->type != ORVENA_EVENT_WORD && event->type != ORVENA_EVENT_SENTENCE)
        return 0;
    kept.events += event_line(*event, event->first_sample * 2u);
    kept.kept_events.push_back(*event);
    return 0;
}

// UTF-8 (well formed: the list is ours) as 16-bit units.
std::u16string to_utf16(const char *text)
{
    std::u16string units;
    const auto *byte = reinterpret_cast<const unsigned char *>(text);
    while (*byte != 0) {
        uint32_t code = *byte;
        int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        code &= extra == 3 ? 0x07u : extra == 2 ? 0x0Fu : extra == 1 ? 0x1Fu : 0x7Fu;
        ++byte;
        for (; extra > 0 && *byte != 0; --extra, ++byte)
            code = (code << 6) | (*byte & 0x3Fu);
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FFu)));
        } else {
            units.push_back(static_cast<char16_t>(code));
        }
    }
    return units;
}

bool write_file(const std::string &path, const void *bytes, size_t size)
{
    FILE *file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = size == 0 || std::fwrite(bytes, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

enum class line_result { spoken, refused, malformed };

// The line (rate, volume, text) spoken into kept.
line_result speak_line(orvena_engine *engine, const char *line, capture &kept)
{
    long rate = 0;
    unsigned long volume = 100;
    int used = 0;
    if (std::sscanf(line, "%ld %lu %n", &rate, &volume, &used) != 2) {
        std::fprintf(stderr, "a malformed line: %s\n", line);
        return line_result::malformed;
    }
    const std::u16string text = to_utf16(line + used);
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = ORVENA_INPUT_UTF16;
    speech.settings = orvena_sapi::engine_settings(rate, volume, 0, 100, 0, false);
    speech.on_audio = keep_audio;
    speech.on_event = keep_event;
    speech.user = &kept;
    const int spoken = orvena_speak_text(engine, text.data(), text.size(), &speech);
    if (spoken != ORVENA_OK && spoken != ORVENA_NOTHING_TO_SPEAK) {
        std::fprintf(stderr, "%s: %s\n", line, orvena_engine_message(engine));
        return line_result::refused;
    }
    return line_result::spoken;
}

// The speech resampled to sample_rate, with its events, into base-RATE.raw
// and base-RATE.events.
bool write_resampled(const capture &kept, uint32_t sample_rate, const std::string &base)
{
    orvena_sapi::resampler resampling;
    orvena_sapi::resampler_start(resampling, ORVENA_SAMPLE_RATE, sample_rate);
    std::vector<unsigned char> audio;
    orvena_sapi::resample(resampling, kept.samples.data(), kept.samples.size(), to_bytes, &audio);
    orvena_sapi::resample_finish(resampling, to_bytes, &audio);
    std::string events;
    for (const orvena_event &event : kept.kept_events)
        events += event_line(event, 2u * orvena_sapi::resampled_position(resampling, event.first_sample));
    const std::string at_rate = base + "-" + std::to_string(sample_rate);
    return write_file(at_rate + ".raw", audio.data(), audio.size()) &&
           write_file(at_rate + ".events", events.data(), events.size());
}

// The files of one line: at the engine's rate and at each rate it
// resamples to. False when one could not be written.
bool write_line_files(const capture &kept, const std::string &base, const char *directory)
{
    bool written = true;
    if (!write_file(base + ".raw", kept.audio.data(), kept.audio.size()) ||
        !write_file(base + ".events", kept.events.data(), kept.events.size())) {
        std::fprintf(stderr, "cannot write into %s\n", directory);
        written = false;
    }
    for (uint32_t sample_rate : resampled_rates) {
        if (!write_resampled(kept, sample_rate, base)) {
            std::fprintf(stderr, "cannot write into %s\n", directory);
            written = false;
        }
    }
    return written;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s VOICE_DIR TEXTS OUTDIR\n", argv[0]);
        return 2;
    }
    orvena_engine *engine = orvena_engine_create();
    if (engine == nullptr || orvena_engine_load_voice(engine, argv[1]) != ORVENA_OK) {
        std::fprintf(stderr, "no voice in %s\n", argv[1]);
        return 1;
    }
    FILE *texts = std::fopen(argv[2], "rb");
    if (texts == nullptr) {
        std::fprintf(stderr, "cannot read %s\n", argv[2]);
        return 1;
    }
    char line[4096];
    unsigned number = 0;
    int status = 0;
    while (std::fgets(line, sizeof line, texts) != nullptr) {
        line[std::strcspn(line, "\r\n")] = '\0';
        if (line[0] == '#' || line[0] == '\0')
            continue;
        capture kept;
        const line_result spoken = speak_line(engine, line, kept);
        if (spoken != line_result::spoken)
            status = 1;
        if (spoken == line_result::malformed)
            continue;
        char name[32];
        std::snprintf(name, sizeof name, "%03u", ++number);
        if (!write_line_files(kept, std::string(argv[3]) + "/" + name, argv[3]))
            status = 1;
    }
    std::fclose(texts);
    orvena_engine_destroy(engine);
    return status;
}
