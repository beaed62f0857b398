// FLAC by libFLAC, written as a stream: without a way back to the start,
// its header leaves the length and checksum unknown, which every reader
// accepts.
#include <FLAC/metadata.h>
#include <FLAC/stream_encoder.h>

#include <vector>

#include "encoding/audio_encoder.h"
#include "encoding/stream_encoders.h"

namespace orvena_encoding {

namespace {

class flac_stream final : public audio_encoder {
public:
    explicit flac_stream(const encoder_settings &settings) : settings_(settings) {}
    ~flac_stream() override
    {
        if (encoder_ != nullptr)
            FLAC__stream_encoder_delete(encoder_);
        if (tags_ != nullptr)
            FLAC__metadata_object_delete(tags_);
    }

    bool begin(std::string &out, std::string &error) override
    {
        encoder_ = FLAC__stream_encoder_new();
        if (encoder_ == nullptr) {
            error = "cannot encode FLAC: out of memory";
            return false;
        }
        FLAC__stream_encoder_set_channels(encoder_, 1);
        FLAC__stream_encoder_set_bits_per_sample(encoder_, 16);
        FLAC__stream_encoder_set_sample_rate(encoder_, engine_sample_rate);
        FLAC__stream_encoder_set_compression_level(encoder_, 5);
        const auto tags = comment_tags(settings_);
        if (!tags.empty()) {
            tags_ = FLAC__metadata_object_new(FLAC__METADATA_TYPE_VORBIS_COMMENT);
            for (const auto &tag : tags)
                add_tag(tag.first.c_str(), tag.second);
            FLAC__stream_encoder_set_metadata(encoder_, &tags_, 1);
        }
        const FLAC__StreamEncoderInitStatus status =
            FLAC__stream_encoder_init_stream(encoder_, write_bytes, settings_.rewritable ? seek_to : nullptr,
                                             settings_.rewritable ? tell_where : nullptr, nullptr, this);
        if (status != FLAC__STREAM_ENCODER_INIT_STATUS_OK) {
            error = std::string("cannot encode FLAC: ") + FLAC__StreamEncoderInitStatusString[status];
            return false;
        }
        return take(out);
    }

    bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &error) override
    {
        wide_.assign(samples, samples + count);
        if (!FLAC__stream_encoder_process_interleaved(encoder_, wide_.data(), static_cast<unsigned>(count)))
            return fail(error);
        return take(out);
    }

    bool end(std::string &out, std::string &error) override
    {
        if (!FLAC__stream_encoder_finish(encoder_))
            return fail(error);
        return take(out);
    }

    const char *media_type() const override { return "audio/flac"; }
    std::vector<stream_patch> patches() const override { return patches_; }

private:
    // Bytes written behind the end go out; bytes written over what went
    // out already (the stream info, at the end) become patches.
    static FLAC__StreamEncoderWriteStatus write_bytes(const FLAC__StreamEncoder *, const FLAC__byte bytes[],
                                                      size_t length, uint32_t, uint32_t, void *user)
    {
        flac_stream &self = *static_cast<flac_stream *>(user);
        const char *text = reinterpret_cast<const char *>(bytes);
        if (self.write_at_ < self.written_) {
            self.patches_.push_back(stream_patch{self.write_at_, std::string(text, length)});
        } else {
            self.pending_.append(text, length);
            self.written_ += length;
        }
        self.write_at_ += length;
        return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
    }
    static FLAC__StreamEncoderSeekStatus seek_to(const FLAC__StreamEncoder *, FLAC__uint64 offset, void *user)
    {
        flac_stream &self = *static_cast<flac_stream *>(user);
        if (offset > self.written_)
            return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
        self.write_at_ = offset;
        return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
    }
    static FLAC__StreamEncoderTellStatus tell_where(const FLAC__StreamEncoder *, FLAC__uint64 *offset, void *user)
    {
        *offset = static_cast<flac_stream *>(user)->write_at_;
        return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
    }


    void add_tag(const char *name, const std::string &value)
    {
        if (value.empty())
            return;
        FLAC__StreamMetadata_VorbisComment_Entry entry;
        if (FLAC__metadata_object_vorbiscomment_entry_from_name_value_pair(&entry, name, value.c_str()))
            FLAC__metadata_object_vorbiscomment_append_comment(tags_, entry, false);
    }

    bool take(std::string &out)
    {
        out.append(pending_);
        pending_.clear();
        return true;
    }
    bool fail(std::string &error)
    {
        error = std::string("cannot encode FLAC: ") +
                FLAC__StreamEncoderStateString[FLAC__stream_encoder_get_state(encoder_)];
        return false;
    }

    encoder_settings settings_;
    FLAC__StreamEncoder *encoder_ = nullptr;
    FLAC__StreamMetadata *tags_ = nullptr;
    std::vector<FLAC__int32> wide_;
    std::string pending_;
    uint64_t written_ = 0;   // bytes handed out
    uint64_t write_at_ = 0;  // where libFLAC writes next
    std::vector<stream_patch> patches_;
};

} // namespace

std::unique_ptr<audio_encoder> make_flac_stream(const encoder_settings &settings)
{
    return std::make_unique<flac_stream>(settings);
}

} // namespace orvena_encoding
