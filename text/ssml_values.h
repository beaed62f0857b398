// The attribute values the SSML reader interprets: break times and
// strengths, prosody rates, pitches, volumes, ranges and contours, say-as
// interpretations and emphasis levels, read from their text into an item.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/ssml_reader.h"

namespace orvena {

enum class ssml_attribute : uint8_t {
    ignored,
    time,           // break
    strength,       // break
    rate,           // prosody
    pitch,          // prosody
    volume,         // prosody
    range,          // prosody
    contour,        // prosody
    interpretation, // say-as interpret-as
    format,         // say-as, kept as written
    detail,         // say-as, kept as written
    alias,          // sub, kept as written
    mark_name,      // mark, kept as written
    emphasis_level, // emphasis
};

// Reads value (length characters, surrounding whitespace allowed) into the
// field of item that attribute sets. Returns nullptr, or the message of an
// error when the value is not of the attribute's form.
const char *interpret_ssml_value(ssml_attribute attribute, const char32_t *value, std::size_t length,
                                 ssml_item &item);

} // namespace orvena
