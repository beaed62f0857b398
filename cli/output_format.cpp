#include "cli/output_format.h"

#include <strings.h>

namespace orvena_cli {

using orvena_encoding::audio_format;

namespace {

struct named_format {
    const char *name;
    const char *extension;
    audio_format format;
};

// The first row of a format gives its extension.
constexpr named_format formats[] = {
    {"wav", ".wav", audio_format::wav},     {"opus", ".opus", audio_format::opus},
    {"ogg", ".ogg", audio_format::vorbis},  {"vorbis", ".oga", audio_format::vorbis},
    {"mp3", ".mp3", audio_format::mp3},     {"flac", ".flac", audio_format::flac},
};

} // namespace

bool format_named(const std::string &name, audio_format &format)
{
    for (const named_format &f : formats)
        if (strcasecmp(name.c_str(), f.name) == 0) {
            format = f.format;
            return true;
        }
    return false;
}

bool format_of_file(const std::string &path, audio_format &format)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    const std::string extension = path.substr(dot);
    for (const named_format &f : formats)
        if (strcasecmp(extension.c_str(), f.extension) == 0) {
            format = f.format;
            return true;
        }
    return false;
}

const char *file_extension(audio_format format)
{
    for (const named_format &f : formats)
        if (f.format == format)
            return f.extension;
    return ".wav";
}

const char *format_names()
{
    return "wav, opus, ogg, mp3 or flac";
}

} // namespace orvena_cli
