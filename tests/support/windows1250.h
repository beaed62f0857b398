// Test inputs and expectations are written in UTF-8 and turned into the
// Windows-1250 bytes the engine reads. Only ASCII and the 18 Polish letters
// with diacritics are known; anything else stops the test program, so a
// typo cannot turn into silently wrong bytes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvena_test {

// Converts into out; false (with the offset of the first character it
// does not know in bad) when the text holds anything but ASCII and the
// Polish letters.
inline bool try_to_windows1250(const std::string &utf8, std::string &out, std::size_t &bad)
{
    struct letter {
        unsigned code_point;
        unsigned char byte;
    };
    static constexpr letter polish[] = {
        {0x105, 0xB9}, {0x107, 0xE6}, {0x119, 0xEA}, {0x142, 0xB3}, {0x144, 0xF1},
        {0xF3, 0xF3},  {0x15B, 0x9C}, {0x17A, 0x9F}, {0x17C, 0xBF}, {0x104, 0xA5},
        {0x106, 0xC6}, {0x118, 0xCA}, {0x141, 0xA3}, {0x143, 0xD1}, {0xD3, 0xD3},
        {0x15A, 0x8C}, {0x179, 0x8F}, {0x17B, 0xAF},
    };
    out.clear();
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        unsigned code_point = 0;
        if ((lead & 0xE0u) == 0xC0u && i + 1 < utf8.size())
            code_point = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        bool found = false;
        for (const letter &l : polish) {
            if (l.code_point == code_point) {
                out += static_cast<char>(l.byte);
                found = true;
            }
        }
        if (!found) {
            bad = i;
            return false;
        }
        i += 2;
    }
    return true;
}

inline std::string to_windows1250(const std::string &utf8)
{
    std::string out;
    std::size_t bad = 0;
    if (!try_to_windows1250(utf8, out, bad)) {
        std::fprintf(stderr, "to_windows1250: no Windows-1250 letter at byte %zu of \"%s\"\n", bad, utf8.c_str());
        std::abort();
    }
    return out;
}

} // namespace orvena_test
