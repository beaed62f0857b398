// Turning the user's text into the Windows-1250 bytes the engine reads,
// while remembering where each byte came from so that words can be cut
// back out of the original text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvena_cli {

// Stands in for every character Windows-1250 cannot hold (and for NUL): a
// control byte that belongs to no phrase, so the engine ends a phrase there
// as at punctuation, without a pause or a final contour.
constexpr unsigned char unrepresentable_byte = 0x1A;

struct converted_text {
    std::string bytes;                  // Windows-1250, no NUL inside
    std::vector<std::size_t> origin;    // per byte, its offset in the original; one extra entry
                                        // holding the original's length
};

// The code page both ways, from the platform's converter.
class cp1250_code_page {
public:
    // False when the system has no Windows-1250 converter.
    bool load();
    // Converts valid UTF-8. A leading byte order mark is dropped. Returns
    // false for malformed input and sets bad_offset to the offset of the
    // first byte that does not start a valid character.
    bool from_utf8(std::string_view utf8, converted_text &out, std::size_t &bad_offset) const;
    // Takes Windows-1250 bytes as they are (NUL becomes unrepresentable_byte).
    static converted_text from_cp1250(std::string_view bytes);
    // UTF-8 for Windows-1250 bytes; undefined bytes become U+FFFD.
    std::string to_utf8(std::string_view cp1250) const;

private:
    uint32_t to_unicode_[256] = {};
    std::vector<std::pair<uint32_t, unsigned char>> from_unicode_;  // sorted by code point
    int lookup(uint32_t code_point) const;
};

// Decodes one UTF-8 character at text[at]. Returns its length (1 to 4) and
// sets code_point, or 0 when the bytes there are not a valid character
// (overlong forms, surrogates, values above U+10FFFF and characters cut
// short by the end of the text included).
std::size_t decode_utf8(std::string_view text, std::size_t at, uint32_t &code_point);

void append_utf8(std::string &out, uint32_t code_point);

} // namespace orvena_cli
