// Test inputs and expectations are written in UTF-8 and turned into the
// Windows-1250 bytes the engine reads, by the library's own code page
// table (orvena_utf8_to_cp1250, exported, so that tests of the shared
// library alone use it too). A character the code page does not hold, or
// malformed UTF-8, stops the test program, so a typo cannot turn into
// silently wrong bytes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include <orvena/orvena_text.h>

namespace orvena_test {

// Converts into out; false (with the number of characters converted
// before it in converted) at the first character the code page does not
// hold.
inline bool try_to_windows1250(const std::string &utf8, std::string &out, std::size_t &converted)
{
    out.assign(utf8.size(), '\0');
    const int status = orvena_utf8_to_cp1250(utf8.data(), utf8.size(), &out[0], &converted);
    out.resize(converted);
    return status == ORVENA_OK;
}

inline std::string to_windows1250(const std::string &utf8)
{
    std::string out;
    std::size_t converted = 0;
    if (!try_to_windows1250(utf8, out, converted)) {
        std::fprintf(stderr, "to_windows1250: no Windows-1250 character after %zu of \"%s\"\n", converted,
                     utf8.c_str());
        std::abort();
    }
    return out;
}

} // namespace orvena_test
