// WAV whose length is not known when its header is written: the RIFF and
// data sizes say 0xFFFFFFFF, as sox and ffmpeg write them on a pipe, and
// readers take the samples to the end of the stream. The library writes
// the header.
#include <orvena/orvena_text.h>

#include "encoding/audio_encoder.h"
#include "encoding/sample_bytes.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

class wav_stream final : public audio_encoder {
public:
    bool begin(std::string &out, std::string &) override
    {
        char header[ORVENA_WAV_HEADER_SIZE];
        out.append(header, orvena_wav_header(ORVENA_WAV_STREAM, 0, header, sizeof header));
        return true;
    }
    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &) override
    {
        append_samples(out, samples, count);
        return true;
    }
    bool end(std::string &, std::string &) override { return true; }
    const char *media_type() const override { return "audio/wav"; }
};

} // namespace

std::unique_ptr<audio_encoder> make_wav_stream() { return std::make_unique<wav_stream>(); }

} // namespace orvena_encoding
