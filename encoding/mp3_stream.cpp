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

// UTF-8 as UTF-16 in the machine's order behind a byte order mark, ended
// by a zero; a malformed byte stands for itself.
std::vector<unsigned short> utf16_with_bom(const std::string &utf8)
{
    std::vector<unsigned short> text{0xFEFF};
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        bool whole = i + length <= utf8.size();
        for (std::size_t k = 1; whole && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0u) == 0x80u;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!whole) {
            code = lead;
            i += 1;
        } else {
            i += length;
        }
        if (code >= 0x10000 && code <= 0x10FFFF) {
            code -= 0x10000;
            text.push_back(static_cast<unsigned short>(0xD800u + (code >> 10)));
            text.push_back(static_cast<unsigned short>(0xDC00u + (code & 0x3FFu)));
        } else if (code < 0x10000) {
            text.push_back(static_cast<unsigned short>(code));
        }
    }
    text.push_back(0);
    return text;
}

void append_be32(std::string &out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
}

// An ID3v2.3 frame: its name, its size, no flags.
std::string id3_frame(const char *id, const std::string &content)
{
    std::string frame(id, 4);
    append_be32(frame, static_cast<uint32_t>(content.size()));
    frame.append(2, '\0');
    return frame + content;
}

// A text frame in UTF-16 (little-endian behind its byte order mark).
std::string id3_text(const char *id, const std::string &utf8)
{
    std::string content(1, '\1');
    for (const unsigned short unit : utf16_with_bom(utf8)) {
        content.push_back(static_cast<char>(unit & 0xFFu));
        content.push_back(static_cast<char>(unit >> 8));
    }
    return id3_frame(id, content);
}

uint32_t milliseconds(uint64_t sample)
{
    const uint64_t ms = sample * 1000 / engine_sample_rate;
    return ms > 0xFFFFFFFEu ? 0xFFFFFFFEu : static_cast<uint32_t>(ms);
}

// An ID3v2.3 tag with the title, artist and album, and a table of contents
// (CTOC) over one CHAP frame per chapter, each with its title: the last
// ends at the recording's end.
std::string chapter_tag(const encoder_settings &settings)
{
    std::string frames;
    if (!settings.title.empty())
        frames += id3_text("TIT2", settings.title);
    if (!settings.artist.empty())
        frames += id3_text("TPE1", settings.artist);
    if (!settings.album.empty())
        frames += id3_text("TALB", settings.album);
    const std::size_t count = settings.chapters.size() < 255 ? settings.chapters.size() : 255;
    std::string toc("toc\0\x03", 5);
    toc.push_back(static_cast<char>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const std::string element = "ch" + std::to_string(i);
        toc += element;
        toc.push_back('\0');
        std::string chapter = element;
        chapter.push_back('\0');
        const uint64_t end = i + 1 < count ? settings.chapters[i + 1].first_sample : settings.length_samples;
        append_be32(chapter, milliseconds(settings.chapters[i].first_sample));
        append_be32(chapter, milliseconds(end));
        append_be32(chapter, 0xFFFFFFFFu);  // no byte offsets: players go by the times
        append_be32(chapter, 0xFFFFFFFFu);
        chapter += id3_text("TIT2", settings.chapters[i].title);
        frames += id3_frame("CHAP", chapter);
    }
    frames = id3_frame("CTOC", toc) + frames;
    std::string tag("ID3\x03\0\0", 6);
    // The size in four 7-bit bytes.
    const uint32_t size = static_cast<uint32_t>(frames.size());
    for (int shift = 21; shift >= 0; shift -= 7)
        tag.push_back(static_cast<char>((size >> shift) & 0x7Fu));
    return tag + frames;
}

class mp3_stream final : public audio_encoder {
public:
    explicit mp3_stream(const encoder_settings &settings) : settings_(settings) {}
    ~mp3_stream() override
    {
        if (flags_ != nullptr)
            lame_close(flags_);
    }

    bool begin(std::string &out, std::string &error) override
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
        lame_set_write_id3tag_automatic(flags_, 0);
        if (!settings_.title.empty() || !settings_.artist.empty() || !settings_.album.empty()) {
            id3tag_init(flags_);
            id3tag_v2_only(flags_);
            set_text_frame("TIT2", settings_.title);
            set_text_frame("TPE1", settings_.artist);
            set_text_frame("TALB", settings_.album);
        }
        if (lame_init_params(flags_) < 0) {
            error = "cannot encode MP3 at " + std::to_string(kbps) + " kb/s";
            return false;
        }
        // The tag goes in front of the first frame: LAME's, or one of our
        // own where there are chapters to mark, which LAME does not write.
        if (!settings_.chapters.empty()) {
            out += chapter_tag(settings_);
            return true;
        }
        room_.resize(lame_get_id3v2_tag(flags_, nullptr, 0));
        const std::size_t tag = lame_get_id3v2_tag(flags_, room_.data(), room_.size());
        if (tag <= room_.size())
            out.append(reinterpret_cast<const char *>(room_.data()), tag);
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
    // An ID3v2 text frame in UTF-16, since LAME's plain setters take Latin-1.
    void set_text_frame(const char *id, const std::string &utf8)
    {
        if (utf8.empty())
            return;
        std::vector<unsigned short> text = utf16_with_bom(utf8);
        id3tag_set_textinfo_utf16(flags_, id, text.data());
    }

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
