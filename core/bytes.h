// Byte and integer helpers that make the engine's truncating arithmetic
// visible. Text is handled as unsigned bytes in Windows-1250 throughout.
#pragma once

#include <cstdint>

namespace orvena {

using byte = unsigned char;

// The low 16 bits of a 32-bit value, read as signed (two's complement).
constexpr int16_t low16(int32_t value)
{
    const uint16_t bits = static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
    return static_cast<int16_t>(bits >= 0x8000u ? static_cast<int32_t>(bits) - 0x10000
                                                : static_cast<int32_t>(bits));
}

// A byte of the phoneme string read as a signed 8-bit value (0xFF reads -1).
constexpr int8_t as_signed_byte(byte b)
{
    return static_cast<int8_t>(b >= 0x80u ? static_cast<int>(b) - 0x100 : static_cast<int>(b));
}

// A 32-bit product or sum that wraps instead of overflowing.
constexpr int32_t wrapping_mul32(int32_t a, int32_t b)
{
    const uint32_t bits = static_cast<uint32_t>(a) * static_cast<uint32_t>(b);
    return bits >= 0x80000000u ? static_cast<int32_t>(bits - 0x80000000u) + INT32_MIN
                               : static_cast<int32_t>(bits);
}

// 2^shift / divisor rounded up, for divisor > 0 and shift below 64: with
// it (n * reciprocal) >> shift is n / divisor, truncated, for every n with
// n * divisor below 2^shift, a multiplication where a division would be.
constexpr uint64_t reciprocal_for_division(uint64_t divisor, int shift)
{
    return ((uint64_t{1} << shift) + divisor - 1) / divisor;
}

} // namespace orvena
