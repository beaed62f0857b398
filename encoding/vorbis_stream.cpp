// Ogg Vorbis by libvorbisenc and libogg. Vorbis takes the engine's rate as
// it is; the pages reach the caller as libogg fills them.
#include <vorbis/vorbisenc.h>

#include "encoding/audio_encoder.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

// Quality for speech when no bitrate is asked for: about 30 kb/s at the
// engine's rate, clear for a voice.
constexpr float vorbis_speech_quality = 0.2f;
constexpr int analysis_block = 4096;
// One logical stream in the file, so any serial number will do; a fixed one
// keeps the same speech the same bytes.
constexpr int stream_serial = 0x4F72766E;

class vorbis_stream final : public audio_encoder {
public:
    explicit vorbis_stream(const encoder_settings &settings) : settings_(settings)
    {
        vorbis_info_init(&info_);
        vorbis_comment_init(&comment_);
    }
    ~vorbis_stream() override
    {
        if (stream_ready_)
            ogg_stream_clear(&stream_);
        if (block_ready_)
            vorbis_block_clear(&block_);
        if (dsp_ready_)
            vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }

    bool begin(std::string &out, std::string &error) override
    {
        const int status =
            settings_.bitrate != 0
                ? vorbis_encode_init(&info_, 1, engine_sample_rate, -1, static_cast<long>(settings_.bitrate), -1)
                : vorbis_encode_init_vbr(&info_, 1, engine_sample_rate, vorbis_speech_quality);
        if (status != 0) {
            error = settings_.bitrate != 0
                        ? "cannot encode Vorbis at " + std::to_string(settings_.bitrate / 1000) + " kb/s"
                        : std::string("cannot encode Vorbis");
            return false;
        }
        for (const auto &tag : comment_tags(settings_))
            vorbis_comment_add_tag(&comment_, tag.first.c_str(), tag.second.c_str());
        if (vorbis_analysis_init(&dsp_, &info_) != 0) {
            error = "cannot encode Vorbis";
            return false;
        }
        dsp_ready_ = true;
        vorbis_block_init(&dsp_, &block_);
        block_ready_ = true;
        ogg_stream_init(&stream_, stream_serial);
        stream_ready_ = true;
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identification, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identification);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page) != 0)
            append_page(out, page);
        return true;
    }

    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &) override
    {
        while (count > 0) {
            const int part = count > analysis_block ? analysis_block : static_cast<int>(count);
            float **buffer = vorbis_analysis_buffer(&dsp_, part);
            for (int i = 0; i < part; ++i)
                buffer[0][i] = static_cast<float>(samples[i]) / 32768.0f;
            vorbis_analysis_wrote(&dsp_, part);
            take(out);
            samples += part;
            count -= static_cast<std::size_t>(part);
        }
        return true;
    }

    bool end(std::string &out, std::string &) override
    {
        vorbis_analysis_wrote(&dsp_, 0);
        take(out);
        return true;
    }

    const char *media_type() const override { return "audio/ogg"; }

private:
    static void append_page(std::string &out, const ogg_page &page)
    {
        out.append(reinterpret_cast<const char *>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char *>(page.body), static_cast<std::size_t>(page.body_len));
    }

    // Encodes what the analysis holds and appends the pages that are full.
    void take(std::string &out)
    {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet) != 0) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page) != 0)
                    append_page(out, page);
                if (packet.e_o_s != 0) {
                    while (ogg_stream_flush(&stream_, &page) != 0)
                        append_page(out, page);
                }
            }
        }
    }

    encoder_settings settings_;
    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool dsp_ready_ = false;
    bool block_ready_ = false;
    bool stream_ready_ = false;
};

} // namespace

std::unique_ptr<audio_encoder> make_vorbis_stream(const encoder_settings &settings)
{
    return std::make_unique<vorbis_stream>(settings);
}

} // namespace orvena_encoding
