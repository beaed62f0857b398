#include "core/wav_image.h"

#include <cstring>

#include "core/wav_header.h"

namespace orvena {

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
    patch_wav_sizes(header_elements, image);
}

void patch_wav_sizes(int32_t n, int16_t *image)
{
    static_assert(riff_header_size == 2 * header_elements, "the header fills the first elements");
    const uint64_t samples = n > header_elements ? static_cast<uint64_t>(n - header_elements) : 0;
    byte header[riff_header_size];
    write_wav_file_header(wav_form::riff, samples, header);
    // Element k holds header byte 2k low and 2k + 1 high, whatever the
    // byte order of the machine.
    for (int k = 0; k < header_elements; ++k)
        image[k] = low16(header[2 * k] | header[2 * k + 1] << 8);
}

} // namespace orvena
