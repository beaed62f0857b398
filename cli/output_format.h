// The audio format of an output: named by --format, or by the output
// file's extension.
#pragma once

#include <string>

#include "encoding/audio_encoder.h"

namespace orvena_cli {

// wav, opus, ogg (or vorbis), mp3, flac. False for any other name.
bool format_named(const std::string &name, orvena_encoding::audio_format &format);
// By the extension (.wav, .opus, .ogg/.oga, .mp3, .flac, any case). False
// when the name has none of them.
bool format_of_file(const std::string &path, orvena_encoding::audio_format &format);
// The extension a file of the format is given, with its dot.
const char *file_extension(orvena_encoding::audio_format format);
// The names --format takes, for messages.
const char *format_names();

} // namespace orvena_cli
