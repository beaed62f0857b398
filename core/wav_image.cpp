#include "core/wav_image.h"

#include <cstring>


namespace orvena {

namespace {

// RIFF/WAVE, 16-bit PCM, mono, 14000 samples per second; both sizes 0.
constexpr byte wav_header_template[44] = {
    0x52, 0x49, 0x46, 0x46, 0x00, 0x00, 0x00, 0x00, 0x57, 0x41, 0x56, 0x45,
    0x66, 0x6D, 0x74, 0x20, 0x10, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00,
    0xB0, 0x36, 0x00, 0x00, 0x60, 0x6D, 0x00, 0x00, 0x02, 0x00, 0x10, 0x00,
    0x64, 0x61, 0x74, 0x61, 0x00, 0x00, 0x00, 0x00,
};

// Element k of the image holds header byte 2k low and 2k + 1 high,
// whatever the byte order of the machine.
void set_header_byte(int16_t *image, int offset, byte value)
{
    uint16_t element = static_cast<uint16_t>(image[offset / 2]);
    if (offset % 2 == 0)
        element = static_cast<uint16_t>((element & 0xFF00u) | value);
    else
        element = static_cast<uint16_t>((element & 0x00FFu) | (static_cast<unsigned>(value) << 8));
    image[offset / 2] = static_cast<int16_t>(element >= 0x8000u ? static_cast<int>(element) - 0x10000
                                                                 : static_cast<int>(element));
}

void put_u32(int16_t *image, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        set_header_byte(image, offset + i, static_cast<byte>(value >> (8 * i)));
}

} // namespace

int32_t append_samples(engine_context &context, const int16_t *block, int16_t count)
{
    if (int16_t *place = output_block(context, count)) {
        std::memcpy(place, block, static_cast<std::size_t>(count) * sizeof(int16_t));
        keep_block(context, count);
    }
    return context.output_position;
}

void write_wav_header(int16_t *image)
{
    for (int i = 0; i < 44; ++i)
        set_header_byte(image, i, wav_header_template[i]);
}

void patch_wav_sizes(int32_t n, int16_t *image)
{
    const uint32_t bytes = 2u * static_cast<uint32_t>(n);
    put_u32(image, 4, bytes - 8u);
    put_u32(image, 40, bytes - 44u);
}

} // namespace orvena
