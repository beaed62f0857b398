// MP3 by LAME, which resamples the engine's rate to one MPEG takes. No
// VBR header is written, since it would be patched in at the front after
// the last frame; the frames go out as they are made.
#include <lame/lame.h>

#include <vector>

#include "encoding/audio_encoder.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

constexpr int mp3_speech_kbps = 32;
constexpr unsigned mp3_output_rate = 16000;

class mp3_stream final : public audio_encoder {
public:
    explicit mp3_stream(const encoder_settings &settings) : settings_(settings) {}
    ~mp3_stream() override
    {
        if (flags_ != nullptr)
            lame_close(flags_);
    }

    bool begin(std::string &, std::string &error) override
    {
        flags_ = lame_init();
        if (flags_ == nullptr) {
            error = "cannot encode MP3: out of memory";
            return false;
        }
        const int kbps = settings_.bitrate != 0 ? static_cast<int>(settings_.bitrate / 1000) : mp3_speech_kbps;
        lame_set_in_samplerate(flags_, static_cast<int>(engine_sample_rate));
        lame_set_out_samplerate(flags_, static_cast<int>(mp3_output_rate));
        lame_set_num_channels(flags_, 1);
        lame_set_mode(flags_, MONO);
        lame_set_brate(flags_, kbps);
        lame_set_bWriteVbrTag(flags_, 0);
        if (!settings_.title.empty() || !settings_.artist.empty()) {
            id3tag_init(flags_);
            id3tag_v2_only(flags_);
            if (!settings_.title.empty())
                id3tag_set_title(flags_, settings_.title.c_str());
            if (!settings_.artist.empty())
                id3tag_set_artist(flags_, settings_.artist.c_str());
        }
        if (lame_init_params(flags_) < 0) {
            error = "cannot encode MP3 at " + std::to_string(kbps) + " kb/s";
            return false;
        }
        return true;
    }

    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &error) override
    {
        while (count > 0) {
            const std::size_t part = count > 65536 ? 65536 : count;
            // What LAME asks for at most: 1.25 times the samples and 7200 bytes.
            room_.resize(part + part / 4 + 7200);
            const int made = lame_encode_buffer(flags_, samples, nullptr, static_cast<int>(part), room_.data(),
                                                static_cast<int>(room_.size()));
            if (made < 0) {
                error = "cannot encode MP3 (LAME error " + std::to_string(made) + ")";
                return false;
            }
            out.append(reinterpret_cast<const char *>(room_.data()), static_cast<std::size_t>(made));
            samples += part;
            count -= part;
        }
        return true;
    }

    bool end(std::string &out, std::string &error) override
    {
        room_.resize(7200);
        const int made = lame_encode_flush(flags_, room_.data(), static_cast<int>(room_.size()));
        if (made < 0) {
            error = "cannot encode MP3 (LAME error " + std::to_string(made) + ")";
            return false;
        }
        out.append(reinterpret_cast<const char *>(room_.data()), static_cast<std::size_t>(made));
        return true;
    }

    const char *media_type() const override { return "audio/mpeg"; }

private:
    encoder_settings settings_;
    lame_global_flags *flags_ = nullptr;
    std::vector<unsigned char> room_;
};

} // namespace

std::unique_ptr<audio_encoder> make_mp3_stream(const encoder_settings &settings)
{
    return std::make_unique<mp3_stream>(settings);
}

} // namespace orvena_encoding
