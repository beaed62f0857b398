// WAV whose length is not known when its header is written: the RIFF and
// data sizes say 0xFFFFFFFF, as sox and ffmpeg write them on a pipe, and
// readers take the samples to the end of the stream.
#include "encoding/audio_encoder.h"
#include "encoding/sample_bytes.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

constexpr uint32_t unknown_size = 0xFFFFFFFFu;

class wav_stream final : public audio_encoder {
public:
    bool begin(std::string &out, std::string &) override
    {
        out.append("RIFF");
        append_le32(out, unknown_size);
        out.append("WAVEfmt ");
        append_le32(out, 16);                      // the format chunk's size
        append_le16(out, 1);                       // PCM
        append_le16(out, 1);                       // mono
        append_le32(out, engine_sample_rate);
        append_le32(out, engine_sample_rate * 2);  // bytes per second
        append_le16(out, 2);                       // bytes per frame
        append_le16(out, 16);                      // bits per sample
        out.append("data");
        append_le32(out, unknown_size);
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
