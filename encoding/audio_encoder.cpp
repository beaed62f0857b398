#include "encoding/audio_encoder.h"

#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

struct format_name {
    audio_format format;
    const char *name;
};

constexpr format_name format_names[] = {
    {audio_format::wav, "wav"}, {audio_format::pcm, "pcm"},   {audio_format::opus, "opus"},
    {audio_format::mp3, "mp3"}, {audio_format::flac, "flac"},
};

} // namespace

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

std::unique_ptr<audio_encoder> make_audio_encoder(audio_format format, const encoder_settings &settings)
{
    switch (format) {
    case audio_format::wav: return make_wav_stream();
    case audio_format::pcm: return make_pcm_stream();
    case audio_format::opus: return make_opus_stream(settings);
    case audio_format::mp3: return make_mp3_stream(settings);
    case audio_format::flac: return make_flac_stream(settings);
    }
    return nullptr;
}

} // namespace orvena_encoding
