// Polish text for tests: UTF-8 as written in test sources and data files,
// converted to the engine's Windows-1250 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvena_test {

// The Windows-1250 byte of one code point, or 0 when it has none here:
// ASCII, the nine Polish letters with diacritics in both cases, and ␣
// (U+2423), which stands for the blank in readable test data.
inline unsigned char cp1250_byte(char32_t code_point)
{
    struct pair {
        char32_t code_point;
        unsigned char byte;
    };
    static constexpr pair polish[] = {
        {U'ą', 0xB9}, {U'ć', 0xE6}, {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3},
        {U'ś', 0x9C}, {U'ź', 0x9F}, {U'ż', 0xBF}, {U'Ą', 0xA5}, {U'Ć', 0xC6}, {U'Ę', 0xCA},
        {U'Ł', 0xA3}, {U'Ń', 0xD1}, {U'Ó', 0xD3}, {U'Ś', 0x8C}, {U'Ź', 0x8F}, {U'Ż', 0xAF},
        {U'␣', 0x20},
    };
    if (code_point > 0 && code_point < 0x80)
        return static_cast<unsigned char>(code_point);
    for (const pair &p : polish)
        if (p.code_point == code_point)
            return p.byte;
    return 0;
}

// Converts UTF-8 text; false when it holds a character outside the set
// above or is not valid UTF-8.
inline bool to_cp1250(std::string_view utf8, std::string &out)
{
    out.clear();
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code_point = 0;
        size_t extra = 0;
        if (lead < 0x80) {
            code_point = lead;
        } else if ((lead & 0xE0u) == 0xC0u) {
            code_point = lead & 0x1Fu;
            extra = 1;
        } else if ((lead & 0xF0u) == 0xE0u) {
            code_point = lead & 0x0Fu;
            extra = 2;
        } else {
            return false;
        }
        if (i + extra >= utf8.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            code_point = (code_point << 6) | (next & 0x3Fu);
        }
        const unsigned char byte = cp1250_byte(code_point);
        if (byte == 0)
            return false;
        out.push_back(static_cast<char>(byte));
        i += extra + 1;
    }
    return true;
}

// For literals in tests that are known to convert.
inline std::string cp1250(std::string_view utf8)
{
    std::string out;
    to_cp1250(utf8, out);
    return out;
}

} // namespace orvena_test

namespace orvena_test {

// A word as the front end would deliver it: capitals folded to lower
// case, ó turned into u. False when a byte is left that is neither a
// lower-case Polish letter nor a blank (q, v, x, digits, punctuation).
inline bool fold_like_front_end(std::string &word)
{
    static const std::string letters = cp1250("aąbcćdeęfghijklłmnńoprsśtuwyzźż ");
    static const std::string capitals = cp1250("ĄĆĘŁŃÓŚŹŻ");
    static const std::string lower = cp1250("ąćęłńóśźż");
    static const char o_acute = cp1250("ó")[0];
    for (char &c : word) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
        const size_t capital = capitals.find(c);
        if (capital != std::string::npos)
            c = lower[capital];
        if (c == o_acute)
            c = 'u';
        if (letters.find(c) == std::string::npos)
            return false;
    }
    return true;
}

} // namespace orvena_test
