// The output image of a request: a 44-byte WAV header (elements 0-21),
// then the samples. Samples enter it only as whole blocks at
// output_position: written in place at output_block and kept, or copied in
// by append_samples.
#pragma once

#include <cstdint>

#include "core/engine_context.h"

namespace orvena {

// Appends the block at output_position if it fits whole (output_position
// stays at most 559999); a block that does not fit is dropped whole, so the
// image stays a valid WAV. Returns the new output_position.
int32_t append_samples(engine_context &context, const int16_t *block, int16_t count);

// Where a block of count samples goes when it fits whole, for the caller
// to write in place; nullptr where append_samples would drop it.
inline int16_t *output_block(engine_context &context, int16_t count)
{
    const int32_t position = context.output_position;
    return count > 0 && position + count < output_capacity ? &context.output.samples[position] : nullptr;
}

// Takes the count samples written at output_block's place into the image.
inline void keep_block(engine_context &context, int16_t count) { context.output_position += count; }

// Writes the header of an image without samples into elements 0-21.
void write_wav_header(int16_t *image);

// Writes the header of an image of n elements (from header_elements on)
// into elements 0-21: a RIFF file whose RIFF size is 2n - 8 and whose data
// size is 2n - 44.
void patch_wav_sizes(int32_t n, int16_t *image);

} // namespace orvena
