// The engine's samples (16-bit, mono, 14000 per second) turned into the
// bytes of an audio format as they come: each call hands back the bytes
// that are ready, so that a file or a connection is written while the
// speech goes on and nothing grows with its length. Every codec is a
// well-kept library; this layer only feeds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orvena_encoding {

enum class audio_format { wav, pcm, opus, mp3, flac, vorbis };

// Where a chapter of a longer recording starts, for the formats that mark
// chapters (Ogg and FLAC comments, MP3's ID3 chapter frames).
struct chapter_mark {
    uint64_t first_sample = 0;
    std::string title;
};

struct encoder_settings {
    unsigned bitrate = 0;             // bits per second for lossy formats; 0: the format's default for speech
    std::string title;                // tags, where the format has them
    std::string artist;
    std::string album;
    std::vector<chapter_mark> chapters;  // in order, the first at sample 0
    uint64_t length_samples = 0;         // the whole recording, where chapters are marked
    // The stream goes to a file that can be rewritten once it has ended
    // (see audio_encoder::patches).
    bool rewritable = false;
};

// Bytes that replace bytes already handed out, at offset from the
// stream's start.
struct stream_patch {
    uint64_t offset = 0;
    std::string bytes;
};

class audio_encoder {
public:
    virtual ~audio_encoder() = default;
    // The bytes that open the stream; false with a message when the codec refuses.
    virtual bool begin(std::string &out, std::string &error) = 0;
    // Appends the bytes of count more samples to out.
    virtual bool add(const int16_t *samples, std::size_t count, std::string &out, std::string &error) = 0;
    // The bytes that end the stream.
    virtual bool end(std::string &out, std::string &error) = 0;
    virtual const char *media_type() const = 0;
    // For a rewritable stream, after end(): what the start of the file
    // learns only at the end (FLAC's length and checksum).
    virtual std::vector<stream_patch> patches() const { return {}; }
};

// "wav", "pcm", "opus", "mp3", "flac", "vorbis": false for any other name.
bool parse_audio_format(const std::string &name, audio_format &format);
const char *audio_format_name(audio_format format);

// A WAV stream whose header says its length is unknown (as on a pipe), or
// bare 16-bit little-endian samples at pcm_sample_rate, or a codec's
// stream. Null only when out of memory.
std::unique_ptr<audio_encoder> make_audio_encoder(audio_format format, const encoder_settings &settings);

// Whether this build has the codec (Vorbis is optional).
bool audio_format_available(audio_format format);

// The tags of a Vorbis comment (Ogg Opus, Ogg Vorbis, FLAC) as name and
// value: the title, artist and album, then each chapter as CHAPTERnnn
// (its start, HH:MM:SS.mmm) and CHAPTERnnnNAME.
std::vector<std::pair<std::string, std::string>> comment_tags(const encoder_settings &settings);

constexpr unsigned engine_sample_rate = 14000;
// Bare samples are given at the rate clients of such services play them.
constexpr unsigned pcm_sample_rate = 24000;

} // namespace orvena_encoding
