// A build without libvorbisenc has no Vorbis encoder.
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

std::unique_ptr<audio_encoder> make_vorbis_stream(const encoder_settings &)
{
    return nullptr;
}

} // namespace orvena_encoding
