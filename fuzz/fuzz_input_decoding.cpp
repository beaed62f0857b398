// The text decoder and the Windows-1250 spelling over arbitrary bytes, read
// as UTF-8, as UTF-16 (from an odd address too) and as Windows-1250. Every
// character must lie inside the input, after the one before it, and take at
// least one unit; a failure must point inside the input, at or after the end
// of the last character; every character spells as 0 to 3 bytes, none NUL.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "text/cp1250_spelling.h"
#include "text/input_decoding.h"

namespace {

using namespace orvena;

[[noreturn]] void violation(const char *what, std::size_t at)
{
    std::fprintf(stderr, "text decoding violated: %s (at %zu)\n", what, at);
    std::abort();
}

void check(const void *units, std::size_t count, input_encoding encoding, std::size_t base)
{
    char_source source(units, count, encoding, base);
    decoded_char c{};
    std::size_t reached = base;  // end of the last character
    while (source.next(c)) {
        if (c.length == 0)
            violation("empty character", c.offset);
        if (c.offset < reached)
            violation("character before the end of the one before", c.offset);
        if (c.offset - base > count || c.length > count - (c.offset - base))
            violation("character outside the input", c.offset);
        if (c.value > 0x10FFFF || (c.value >= 0xD800 && c.value <= 0xDFFF))
            violation("not a scalar value", c.offset);
        if (c.value >= 0x0300 && c.value <= 0x036F)
            violation("a combining mark left alone", c.offset);
        reached = c.offset + c.length;
        unsigned char bytes[4];
        const std::size_t n = spell_in_cp1250(c.value, bytes);
        if (n > longest_spelling)
            violation("spelling too long", c.offset);
        for (std::size_t i = 0; i < n; ++i) {
            if (bytes[i] == 0)
                violation("NUL in a spelling", c.offset);
        }
    }
    if (source.failed()) {
        if (encoding == input_encoding::cp1250)
            violation("Windows-1250 text refused", source.error_offset());
        if (source.error_offset() < reached || source.error_offset() - base >= count)
            violation("error offset outside the input", source.error_offset());
    } else if (source.error_offset() != base + count) {
        violation("reading stopped before the end", source.error_offset());
    }
    if (source.next(c))
        violation("a character after the end", c.offset);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    check(data, size, input_encoding::utf8, 0);
    check(data, size, input_encoding::cp1250, 0);
    check(data, size / 2, input_encoding::utf16, 0);
    // UTF-16 at an odd address and from a base inside a longer text.
    std::vector<unsigned char> shifted(size + 1);
    if (size > 0)
        std::memcpy(shifted.data() + 1, data, size);
    check(shifted.data() + 1, size / 2, input_encoding::utf16, 3);
    check(data, size, input_encoding::utf8, 1);
    return 0;
}
