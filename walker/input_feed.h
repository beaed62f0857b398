// The caller's text into the walk: decoded character by character, in
// parts when it comes in parts, each character then given on through
// walker/character_feed.h.
#pragma once

#include <cstddef>

#include "text/input_decoding.h"
#include "walker/character_feed.h"
#include "walker/text_walk.h"

namespace orvena {

// Units kept back at the end of a part that is not the last, so that a
// character split between two parts, or a mark that composes with the
// character in front of it, is decoded whole.
constexpr std::size_t units_kept_back = 8;
// A character (with its marks) that would have to be kept back from further
// than this is taken as it stands: what is kept must fit the stream's carry.
constexpr std::size_t longest_kept_units = 16;

struct feed_result {
    int status;            // ORVENA_OK, ORVENA_STOPPED or ORVENA_ERROR_ENCODING
    std::size_t consumed;  // input units taken
    std::size_t error_offset;
};

// Feeds count units of text (offsets counted from base_offset). Unless
// last, the final few units are left for the next part.
feed_result feed_text(orvena_engine &engine, const void *units, std::size_t count, int input,
                      std::size_t base_offset, bool last);

// Checks that the whole text decodes; the offset of the first fault.
bool text_decodes(const void *units, std::size_t count, int input, std::size_t &error_offset);

// Bytes per input unit.
std::size_t unit_size(int input);

// The decoder's name for an orvena_input value.
input_encoding encoding_of(int input);

} // namespace orvena
