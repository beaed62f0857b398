// The WAV headers of the engine's audio (16-bit PCM, mono, 14000 samples
// per second): the one place they are written. speak()'s image, the
// exported orvena_wav_header() and through it every front end use it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// What a header says of the samples behind it.
enum class wav_form {
    riff,    // a file of a known number of samples
    stream,  // a length not known: RIFF and data sizes 0xFFFFFFFF
    rf64,    // a file beyond RIFF: the sizes in a ds64 chunk
};

constexpr std::size_t riff_header_size = 44;  // also a stream's
constexpr std::size_t rf64_header_size = 80;

constexpr std::size_t wav_header_size(wav_form form)
{
    return form == wav_form::rf64 ? rf64_header_size : riff_header_size;
}

// The most samples a header can describe: a RIFF file's RIFF size (36 plus
// the data bytes) fills 32 bits, an RF64 file's 64. A stream's header says
// nothing of the count.
constexpr uint64_t most_riff_samples = (0xFFFFFFFFull - (riff_header_size - 8)) / 2;
constexpr uint64_t most_rf64_samples = (UINT64_MAX - (rf64_header_size - 8)) / 2;

constexpr uint64_t most_wav_samples(wav_form form)
{
    return form == wav_form::riff ? most_riff_samples : form == wav_form::rf64 ? most_rf64_samples : UINT64_MAX;
}

// Writes the header of form for samples into out (wav_header_size(form)
// bytes) and returns its size; returns 0 and writes nothing for more
// samples than the form can describe. A stream's header ignores samples.
std::size_t write_wav_file_header(wav_form form, uint64_t samples, byte *out);

} // namespace orvena
