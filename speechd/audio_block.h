// Audio handed to the server: a 705 block.
//
//   705-bits=16
//   705-num_channels=1
//   705-sample_rate=14000
//   705-num_samples=<count>
//   705-big_endian=<0 or 1>
//   705-AUDIO<NUL><samples>LF
//   705 AUDIO
//
// The samples travel as bytes in the machine's order; every LF (0x0A) and
// every escape byte (0x7D) among them is sent as 0x7D followed by the byte
// with its bit 5 inverted, so that the block ends at its only bare LF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvena_speechd {

// Appends the block for count samples at sample_rate to out.
void append_audio_block(std::string &out, const int16_t *samples, std::size_t count, unsigned sample_rate);

// The samples' bytes back from the escaped form (what the server does);
// false when an escape byte ends the data.
bool unescape_audio(const std::string &escaped, std::string &bytes);

} // namespace orvena_speechd
