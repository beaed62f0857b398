// Windows-1250 text as UTF-8, for the words of a text given in that code
// page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvena_cli {

// The character of a Windows-1250 byte; U+FFFD for the five bytes the
// code page leaves undefined.
char32_t cp1250_character(unsigned char b);

std::string cp1250_to_utf8(std::string_view cp1250);

} // namespace orvena_cli
