// Characters as bytes: the Windows-1250 code page both ways, and UTF-8.
#pragma once

#include <cstddef>

namespace orvena {

// The Unicode character of a Windows-1250 byte (U+FFFD for the five undefined
// bytes 0x81 0x83 0x88 0x90 0x98).
char32_t cp1250_to_unicode(unsigned char b);

// The Windows-1250 byte of c, or -1 when the code page does not hold it.
int cp1250_byte_of(char32_t c);

// The UTF-8 bytes of c (1 to 4) into out; returns their number.
std::size_t encode_utf8(char32_t c, char out[4]);

} // namespace orvena
