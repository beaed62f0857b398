// The caller's text into the walk: decoded, composed, spelled the Polish
// way in Windows-1250 and added unit by unit.
#pragma once

#include <cstddef>

#include "text/input_decoding.h"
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

namespace orvena {

// Adds words given in UTF-8 (number words, letter names), every unit
// standing for the span [offset, offset + length) of the input.
bool add_words(orvena_engine &engine, const char *utf8, std::size_t offset, std::size_t length);

// Starts the normaliser for a walk (unless the speech reads literally).
void begin_normalising(orvena_engine &engine, const orvena_speech *speech);

// One character of the text: through the normaliser when it is on, else
// spelled straight into the walk.
bool feed_character(orvena_engine &engine, char32_t c, std::size_t offset, std::size_t length);

// Hands everything the normaliser holds to the walk, at the end of the
// text or of an SSML element (text_ends), or before a mark.
bool flush_normaliser(orvena_engine &engine, bool text_ends = true);

// Adds one character, spelled, with its span, straight into the walk.
bool add_character(orvena_engine &engine, char32_t c, std::size_t offset, std::size_t length);

} // namespace orvena
