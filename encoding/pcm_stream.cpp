// Bare 16-bit little-endian samples at the rate such clients play them,
// resampled by libsoxr as they come.
#include <soxr.h>

#include <vector>

#include "encoding/audio_encoder.h"
#include "encoding/sample_bytes.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

class pcm_stream final : public audio_encoder {
public:
    ~pcm_stream() override { soxr_delete(resampler_); }

    bool begin(std::string &, std::string &error) override
    {
        const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_INT16_I);
        const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
        soxr_error_t failure = nullptr;
        resampler_ = soxr_create(engine_sample_rate, pcm_sample_rate, 1, &failure, &io, &quality, nullptr);
        if (resampler_ == nullptr) {
            error = std::string("cannot resample: ") + (failure != nullptr ? failure : "unknown error");
            return false;
        }
        return true;
    }

    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &error) override
    {
        while (count > 0) {
            std::size_t used = 0, made = 0;
            room_.resize(count * 2 + 64);
            if (soxr_error_t e = soxr_process(resampler_, samples, count, &used, room_.data(), room_.size(), &made)) {
                error = std::string("cannot resample: ") + e;
                return false;
            }
            append_samples(out, room_.data(), made);
            samples += used;
            count -= used;
        }
        return true;
    }

    bool end(std::string &out, std::string &error) override
    {
        room_.resize(4096);
        for (;;) {
            std::size_t made = 0;
            if (soxr_error_t e = soxr_process(resampler_, nullptr, 0, nullptr, room_.data(), room_.size(), &made)) {
                error = std::string("cannot resample: ") + e;
                return false;
            }
            if (made == 0)
                return true;
            append_samples(out, room_.data(), made);
        }
    }

    const char *media_type() const override { return "audio/pcm"; }

private:
    soxr_t resampler_ = nullptr;
    std::vector<int16_t> room_;
};

} // namespace

std::unique_ptr<audio_encoder> make_pcm_stream() { return std::make_unique<pcm_stream>(); }

} // namespace orvena_encoding
