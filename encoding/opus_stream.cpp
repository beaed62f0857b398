// Ogg Opus by libopusenc, which resamples the engine's rate itself. The
// pages reach the caller as libopusenc writes them.
#include <opus/opusenc.h>

#include "encoding/audio_encoder.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

// Speech in mono is clear at this rate, about a fifteenth of the WAV's bytes.
constexpr opus_int32 opus_speech_bitrate = 24000;
// At most this long between a sample and the page that carries it (in 48 kHz samples).
constexpr int opus_page_delay = 48000 / 5;

class opus_stream final : public audio_encoder {
public:
    explicit opus_stream(const encoder_settings &settings) : settings_(settings) {}
    ~opus_stream() override
    {
        if (encoder_ != nullptr)
            ope_encoder_destroy(encoder_);
        if (comments_ != nullptr)
            ope_comments_destroy(comments_);
    }

    bool begin(std::string &out, std::string &error) override
    {
        comments_ = ope_comments_create();
        if (comments_ == nullptr) {
            error = "cannot encode Opus: out of memory";
            return false;
        }
        for (const auto &tag : comment_tags(settings_))
            ope_comments_add(comments_, tag.first.c_str(), tag.second.c_str());
        const OpusEncCallbacks callbacks = {write_page, close_stream};
        int failure = OPE_OK;
        encoder_ = ope_encoder_create_callbacks(&callbacks, this, comments_, engine_sample_rate, 1, 0, &failure);
        if (encoder_ == nullptr)
            return fail(failure, error);
        const opus_int32 bitrate = settings_.bitrate != 0 ? static_cast<opus_int32>(settings_.bitrate)
                                                          : opus_speech_bitrate;
        int status = ope_encoder_ctl(encoder_, OPUS_SET_BITRATE(bitrate));
        if (status == OPE_OK)
            status = ope_encoder_ctl(encoder_, OPUS_SET_SIGNAL(OPUS_SIGNAL_VOICE));
        if (status == OPE_OK)
            status = ope_encoder_ctl(encoder_, OPE_SET_MUXING_DELAY(opus_page_delay));
        if (status == OPE_OK)
            status = ope_encoder_flush_header(encoder_);
        return status == OPE_OK ? take(out) : fail(status, error);
    }

    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &error) override
    {
        while (count > 0) {
            const int part = count > 65536 ? 65536 : static_cast<int>(count);
            const int status = ope_encoder_write(encoder_, samples, part);
            if (status != OPE_OK)
                return fail(status, error);
            samples += part;
            count -= static_cast<std::size_t>(part);
        }
        return take(out);
    }

    bool end(std::string &out, std::string &error) override
    {
        const int status = ope_encoder_drain(encoder_);
        return status == OPE_OK ? take(out) : fail(status, error);
    }

    const char *media_type() const override { return "audio/ogg"; }

private:
    static int write_page(void *user, const unsigned char *bytes, opus_int32 length)
    {
        static_cast<opus_stream *>(user)->pending_.append(reinterpret_cast<const char *>(bytes),
                                                          static_cast<std::size_t>(length));
        return 0;
    }
    static int close_stream(void *) { return 0; }

    bool take(std::string &out)
    {
        out.append(pending_);
        pending_.clear();
        return true;
    }
    static bool fail(int status, std::string &error)
    {
        error = std::string("cannot encode Opus: ") + ope_strerror(status);
        return false;
    }

    encoder_settings settings_;
    OggOpusComments *comments_ = nullptr;
    OggOpusEnc *encoder_ = nullptr;
    std::string pending_;
};

} // namespace

std::unique_ptr<audio_encoder> make_opus_stream(const encoder_settings &settings)
{
    return std::make_unique<opus_stream>(settings);
}

} // namespace orvena_encoding
