// Windows-1250 text as UTF-8, for the words of a text given in that code
// page.
#pragma once

#include <string>
#include <string_view>

namespace orvena_cli {

// The library's conversion: the five bytes the code page leaves undefined
// become U+FFFD.
std::string cp1250_to_utf8(std::string_view cp1250);

} // namespace orvena_cli
