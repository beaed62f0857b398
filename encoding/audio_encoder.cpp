/*
 * Maps audio format names to values and back, picks the encoder for a format, and builds the
 * comment tags from the settings. One table serves both directions of the name lookup, so a new
 * format needs a row there as well as a case in make_audio_encoder. A name that parses may still
 * belong to a codec this build lacks, which audio_format_available tells.
 */
#include "encoding/audio_encoder.h"

#include <cstdio>

#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

struct format_name {
    audio_format format;
    const char *name;
};

constexpr format_name format_names[] = {
    {audio_format::wav, "wav"}, {audio_format::pcm, "pcm"},   {audio_format::opus, "opus"},
    {audio_format::mp3, "mp3"}, {audio_format::flac, "flac"},   {audio_format::vorbis, "vorbis"},
};

// Multiplies before dividing to keep the fraction of a second, and rounds down: sample 51261000 is
// 3661500 ms, "01:01:01.500". Hours do not wrap and may take more than two digits.
std::string clock_time(uint64_t sample)
{
    const uint64_t milliseconds = sample * 1000 / engine_sample_rate;
    char text[32];
    std::snprintf(text, sizeof text, "%02llu:%02llu:%02llu.%03llu",
                  static_cast<unsigned long long>(milliseconds / 3600000),
                  static_cast<unsigned long long>(milliseconds / 60000 % 60),
                  static_cast<unsigned long long>(milliseconds / 1000 % 60),
                  static_cast<unsigned long long>(milliseconds % 1000));
    return text;
}

} // namespace

// The match is exact, case included; on false, format keeps its old value.
bool parse_audio_format(const std::string &name, audio_format &format)
{
    for (const format_name &f : format_names)
        if (name == f.name) {
            format = f.format;
            return true;
        }
    return false;
}

const char *audio_format_name(audio_format format)
{
    for (const format_name &f : format_names)
        if (f.format == format)
            return f.name;
    return "";
}

bool audio_format_available(audio_format format)
{
#ifdef ORVENA_HAVE_VORBIS
    (void)format;
    return true;
#else
    return format != audio_format::vorbis;
#endif
}

std::vector<std::pair<std::string, std::string>> comment_tags(const encoder_settings &settings)
{
    std::vector<std::pair<std::string, std::string>> tags;
    if (!settings.title.empty())
        tags.emplace_back("TITLE", settings.title);
    if (!settings.artist.empty())
        tags.emplace_back("ARTIST", settings.artist);
    if (!settings.album.empty())
        tags.emplace_back("ALBUM", settings.album);
    // Numbers start at 001 and have three digits, so chapters after the 999th get no tags. An
    // empty chapter title still gets its NAME tag, unlike the empty fields above.
    for (std::size_t i = 0; i < settings.chapters.size() && i < 999; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "CHAPTER%03u", static_cast<unsigned>(i + 1));
        tags.emplace_back(name, clock_time(settings.chapters[i].first_sample));
        tags.emplace_back(std::string(name) + "NAME", settings.chapters[i].title);
    }
    return tags;
}

// WAV and PCM take no settings, so bitrate, tags and chapters have no effect on them.
std::unique_ptr<audio_encoder> make_audio_encoder(audio_format format, const encoder_settings &settings)
{
    switch (format) {
    case audio_format::wav: return make_wav_stream();
    case audio_format::pcm: return make_pcm_stream();
    case audio_format::opus: return make_opus_stream(settings);
    case audio_format::mp3: return make_mp3_stream(settings);
    case audio_format::flac: return make_flac_stream(settings);
    case audio_format::vorbis: return make_vorbis_stream(settings);
    }
    return nullptr;
}

} // namespace orvena_encoding
