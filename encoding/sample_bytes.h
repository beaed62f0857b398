// Samples as the 16-bit little-endian bytes every format here stores.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvena_encoding {

inline void append_le16(std::string &out, uint16_t value)
{
    out.push_back(static_cast<char>(value & 0xFFu));
    out.push_back(static_cast<char>(value >> 8));
}

inline void append_samples(std::string &out, const int16_t *samples, std::size_t count)
{
    out.reserve(out.size() + 2 * count);
    for (std::size_t i = 0; i < count; ++i)
        append_le16(out, static_cast<uint16_t>(samples[i]));
}

} // namespace orvena_encoding
