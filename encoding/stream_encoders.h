// One maker for each format, behind make_audio_encoder.
#pragma once

#include <memory>

#include "encoding/audio_encoder.h"

namespace orvena_encoding {

std::unique_ptr<audio_encoder> make_wav_stream();
std::unique_ptr<audio_encoder> make_pcm_stream();
std::unique_ptr<audio_encoder> make_opus_stream(const encoder_settings &settings);
std::unique_ptr<audio_encoder> make_mp3_stream(const encoder_settings &settings);
std::unique_ptr<audio_encoder> make_flac_stream(const encoder_settings &settings);
// Null when this build has no Vorbis encoder.
std::unique_ptr<audio_encoder> make_vorbis_stream(const encoder_settings &settings);

} // namespace orvena_encoding
