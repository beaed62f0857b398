#include "core/wav_header.h"

#include <orvena/orvena_text.h>

namespace orvena {

namespace {

constexpr uint32_t unknown_size = 0xFFFFFFFFu;
constexpr uint32_t format_chunk_size = 16;
constexpr uint32_t ds64_chunk_size = 28;  // the RIFF and data sizes, the sample count, an empty table
constexpr uint32_t sample_rate = ORVENA_SAMPLE_RATE;
static_assert(riff_header_size == ORVENA_WAV_HEADER_SIZE && rf64_header_size == ORVENA_RF64_HEADER_SIZE,
              "the header sizes the library publishes");

// Little-endian fields, one after another.
class header_bytes {
public:
    explicit header_bytes(byte *out) : at_(out) {}
    void tag(const char (&name)[5])
    {
        for (int i = 0; i < 4; ++i)
            *at_++ = static_cast<byte>(name[i]);
    }
    void u16(uint32_t value)
    {
        *at_++ = static_cast<byte>(value & 0xFFu);
        *at_++ = static_cast<byte>((value >> 8) & 0xFFu);
    }
    void u32(uint32_t value)
    {
        u16(value & 0xFFFFu);
        u16(value >> 16);
    }
    void u64(uint64_t value)
    {
        u32(static_cast<uint32_t>(value & 0xFFFFFFFFu));
        u32(static_cast<uint32_t>(value >> 32));
    }

private:
    byte *at_;
};

} // namespace

std::size_t write_wav_file_header(wav_form form, uint64_t samples, byte *out)
{
    if (samples > most_wav_samples(form))
        return 0;
    const uint64_t data_bytes = form == wav_form::stream ? 0 : samples * 2;
    const uint64_t riff_size = wav_header_size(form) - 8 + data_bytes;
    // Only a RIFF file's sizes stand in the 32-bit fields; RF64 gives them
    // in its ds64 chunk, and a stream knows none.
    const uint32_t riff_field = form == wav_form::riff ? static_cast<uint32_t>(riff_size) : unknown_size;
    const uint32_t data_field = form == wav_form::riff ? static_cast<uint32_t>(data_bytes) : unknown_size;
    header_bytes header(out);
    header.tag(form == wav_form::rf64 ? "RF64" : "RIFF");
    header.u32(riff_field);
    header.tag("WAVE");
    if (form == wav_form::rf64) {
        header.tag("ds64");
        header.u32(ds64_chunk_size);
        header.u64(riff_size);
        header.u64(data_bytes);
        header.u64(samples);  // one sample a frame
        header.u32(0);        // no table of further chunk sizes
    }
    header.tag("fmt ");
    header.u32(format_chunk_size);
    header.u16(1);                // PCM
    header.u16(1);                // mono
    header.u32(sample_rate);
    header.u32(sample_rate * 2);  // bytes per second
    header.u16(2);                // bytes per frame
    header.u16(16);               // bits per sample
    header.tag("data");
    header.u32(data_field);
    return wav_header_size(form);
}

} // namespace orvena

namespace {

bool form_of(int value, orvena::wav_form &form)
{
    switch (value) {
    case ORVENA_WAV_RIFF:
        form = orvena::wav_form::riff;
        return true;
    case ORVENA_WAV_STREAM:
        form = orvena::wav_form::stream;
        return true;
    case ORVENA_WAV_RF64:
        form = orvena::wav_form::rf64;
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" {

ORVENA_API size_t orvena_wav_header(int form, uint64_t samples, void *out, size_t size)
{
    orvena::wav_form f{};
    if (!form_of(form, f) || out == nullptr || size < orvena::wav_header_size(f))
        return 0;
    return orvena::write_wav_file_header(f, samples, static_cast<orvena::byte *>(out));
}

ORVENA_API uint64_t orvena_wav_most_samples(int form)
{
    orvena::wav_form f{};
    return form_of(form, f) ? orvena::most_wav_samples(f) : 0;
}

} // extern "C"
