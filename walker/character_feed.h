// Decoded characters into the walk: through the normaliser, unless the
// speech reads literally, then spelled the Polish way in Windows-1250 and
// added unit by unit.
#pragma once

#include <cstddef>

#include "walker/text_walk.h"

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
