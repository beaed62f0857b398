#pragma once

#include <cstddef>

namespace orvena {

struct decoded_char {
    char32_t value;      // a Unicode scalar value
    std::size_t offset;  // in the caller's input units
    std::size_t length;  // input units this character took
};

} // namespace orvena
