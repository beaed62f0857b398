// Phoneme strings written with the engine's labels ("+ ~p k o ~p t * + * *"),
// as the pronunciation tests' tables write them.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/bytes.h"
#include "phonetics/phoneme_codes.h"
#include "phonetics/phoneme_labels.h"

namespace orvena_test {

inline std::vector<orvena::byte> codes_of_labels(const std::string &text)
{
    std::vector<orvena::byte> codes;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        bool found = false;
        for (int c = 0; c <= orvena::word_boundary_marker && !found; ++c) {
            if (token == orvena::phoneme_label(static_cast<orvena::byte>(c))) {
                codes.push_back(static_cast<orvena::byte>(c));
                found = true;
            }
        }
        if (!found)
            throw std::invalid_argument("no such label: " + token);
    }
    return codes;
}

inline std::string labels_of_codes(const orvena::byte *codes, int count)
{
    std::string out;
    for (int i = 0; i <= count; ++i) {
        if (i > 0)
            out += ' ';
        out += orvena::phoneme_label(codes[i]);
    }
    return out;
}

} // namespace orvena_test
