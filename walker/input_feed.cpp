#include "walker/input_feed.h"

#include "text/input_decoding.h"
#include "walker/engine.h"

namespace orvena {

input_encoding encoding_of(int input)
{
    if (input == ORVENA_INPUT_UTF16)
        return input_encoding::utf16;
    if (input == ORVENA_INPUT_CP1250)
        return input_encoding::cp1250;
    return input_encoding::utf8;
}

std::size_t unit_size(int input) { return input == ORVENA_INPUT_UTF16 ? 2 : 1; }

feed_result feed_text(orvena_engine &engine, const void *units, std::size_t count, int input,
                      std::size_t base_offset, bool last)
{
    char_source source(units, count, encoding_of(input), base_offset);
    const std::size_t end = base_offset + count;
    const std::size_t keep_from = last ? end : (count > units_kept_back ? end - units_kept_back : base_offset);
    std::size_t consumed_to = base_offset;
    decoded_char c;
    // What is kept back starts at the character kept: marks with nothing in
    // front of them, dropped before it, are taken, so that what is kept
    // never exceeds longest_kept_units (the stream's carry holds no more).
    while (source.next(c)) {
        if (!last && c.offset + c.length > keep_from && end - c.offset <= longest_kept_units)
            return {ORVENA_OK, c.offset - base_offset, 0};
        if (!feed_character(engine, c.value, c.offset, c.length))
            return {ORVENA_STOPPED, c.offset + c.length - base_offset, 0};
        consumed_to = c.offset + c.length;
    }
    if (source.failed()) {
        // A character cut short by the end of a part is whole in the next.
        if (!last && source.error_offset() >= keep_from)
            return {ORVENA_OK, source.error_offset() - base_offset, 0};
        return {ORVENA_ERROR_ENCODING, consumed_to - base_offset, source.error_offset()};
    }
    if (last && !flush_normaliser(engine))
        return {ORVENA_STOPPED, count, 0};
    return {ORVENA_OK, count, 0};
}

bool text_decodes(const void *units, std::size_t count, int input, std::size_t &error_offset)
{
    error_offset = 0;
    return !first_malformed_unit(units, count, encoding_of(input), error_offset);
}

} // namespace orvena
