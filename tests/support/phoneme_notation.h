// Phoneme strings written as in the tests' tables: codes in decimal, "*"
// for the pause marker and "+" for the word boundary marker.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace orvena_test {

inline std::vector<int> parse_phoneme_codes(const std::string &text)
{
    std::vector<int> codes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        if (token == "*" || token == "+")
            codes.push_back(token[0]);
        else
            codes.push_back(std::stoi(token));
    }
    return codes;
}

// The bytes of a phoneme string, followed by its terminator 0xFF.
inline std::vector<unsigned char> phoneme_bytes(const std::string &text)
{
    std::vector<unsigned char> bytes;
    for (int code : parse_phoneme_codes(text))
        bytes.push_back(static_cast<unsigned char>(code));
    bytes.push_back(0xFF);
    return bytes;
}

} // namespace orvena_test
