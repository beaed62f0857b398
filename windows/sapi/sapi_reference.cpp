// What orvena-sapi.dll should say for each line of a text list, from the
// native whole-text engine: NNN.raw (the samples, little-endian) and
// NNN.events ("word|sentence offset length byte", offsets in 16-bit units),
// the files the Windows test host writes from the engine's site.
//
//   orvena_sapi_reference VOICE_DIR TEXTS OUTDIR
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "speech_settings.h"

namespace {

struct capture {
    std::vector<unsigned char> audio;
    std::string events;
};

int keep_audio(void *user, const short *samples, size_t count)
{
    capture &kept = *static_cast<capture *>(user);
    for (size_t i = 0; i < count; ++i) {
        const auto value = static_cast<uint16_t>(samples[i]);
        kept.audio.push_back(static_cast<unsigned char>(value & 0xFFu));
        kept.audio.push_back(static_cast<unsigned char>(value >> 8));
    }
    return 0;
}

int keep_event(void *user, const orvena_event *event)
{
    capture &kept = *static_cast<capture *>(user);
    const char *kind = event->type == ORVENA_EVENT_WORD ? "word" : event->type == ORVENA_EVENT_SENTENCE ? "sentence" : nullptr;
    if (kind == nullptr)
        return 0;
    char line[96];
    std::snprintf(line, sizeof line, "%s %zu %zu %llu\n", kind, event->text_offset, event->text_length,
                  static_cast<unsigned long long>(event->first_sample * 2u));
    kept.events += line;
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
        long rate = 0;
        unsigned long volume = 100;
        int used = 0;
        if (std::sscanf(line, "%ld %lu %n", &rate, &volume, &used) != 2) {
            std::fprintf(stderr, "a malformed line: %s\n", line);
            status = 1;
            continue;
        }
        const std::u16string text = to_utf16(line + used);
        capture kept;
        orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
        speech.input = ORVENA_INPUT_UTF16;
        speech.settings = orvena_sapi::engine_settings(rate, volume, 0, 100, 0);
        speech.on_audio = keep_audio;
        speech.on_event = keep_event;
        speech.user = &kept;
        const int spoken = orvena_speak_text(engine, text.data(), text.size(), &speech);
        if (spoken != ORVENA_OK && spoken != ORVENA_NOTHING_TO_SPEAK) {
            std::fprintf(stderr, "%s: %s\n", line, orvena_engine_message(engine));
            status = 1;
        }
        char name[32];
        std::snprintf(name, sizeof name, "%03u", ++number);
        const std::string base = std::string(argv[3]) + "/" + name;
        if (!write_file(base + ".raw", kept.audio.data(), kept.audio.size()) ||
            !write_file(base + ".events", kept.events.data(), kept.events.size())) {
            std::fprintf(stderr, "cannot write into %s\n", argv[3]);
            status = 1;
        }
    }
    std::fclose(texts);
    orvena_engine_destroy(engine);
    return status;
}
