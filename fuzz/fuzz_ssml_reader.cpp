// The SSML reader over arbitrary input.
//   byte 0     bit 0 clear: the rest is read as Latin-1 characters; set: it
//              is decoded as UTF-8 (a byte that begins no valid character is
//              U+FFFD of one byte); offsets are byte positions either way
//   the rest   the document
// The reader must end, hand out items in order and inside the input, give
// text characters that are the input's own (or a reference spanning to its
// ';'), keep its strings within their limits, and report an error inside
// the input or at its end; a second reading must end alike.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "text/ssml_reader.h"

namespace {

using namespace orvena;

[[noreturn]] void violation(const std::string &what)
{
    std::fprintf(stderr, "SSML reader violated: %s\n", what.c_str());
    std::abort();
}

// Length of the UTF-8 character at data[at] and its value, or 0 when none
// begins there.
std::size_t decode_utf8(const uint8_t *data, std::size_t size, std::size_t at, char32_t &value)
{
    const uint32_t lead = data[at];
    std::size_t length;
    uint32_t v, lowest;
    if (lead < 0x80) {
        value = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, v = lead & 0x1F, lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, v = lead & 0x0F, lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, v = lead & 0x07, lowest = 0x10000;
    } else {
        return 0;
    }
    if (at + length > size)
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((data[at + k] & 0xC0) != 0x80)
            return 0;
        v = (v << 6) | (data[at + k] & 0x3Fu);
    }
    if (v < lowest || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF))
        return 0;
    value = v;
    return length;
}

struct char_source {
    const std::vector<decoded_char> *chars;
    std::size_t next;
};

bool pull_char(void *source, decoded_char &out)
{
    auto &s = *static_cast<char_source *>(source);
    if (s.next == s.chars->size())
        return false;
    out = (*s.chars)[s.next++];
    return true;
}

bool is_item_kind(ssml_item_kind kind) { return static_cast<uint8_t>(kind) <= static_cast<uint8_t>(ssml_item_kind::emphasis_end); }

void check_string(const char32_t *s, std::size_t length, const char *what)
{
    if (length > ssml_longest_value)
        violation(std::string(what) + " of " + std::to_string(length) + " characters");
    if (length > 0 && s == nullptr)
        violation(std::string(what) + " without characters");
    for (std::size_t k = 0; k < length; ++k)
        if (s[k] > 0x10FFFF || (s[k] >= 0xD800 && s[k] <= 0xDFFF) || s[k] == 0)
            violation(std::string(what) + " holds " + std::to_string(static_cast<uint32_t>(s[k])));
}

// An item's first character is where it comes from: a text item's is the
// input's own character (an '&' too, in CDATA) or a reference's '&', a
// tag's is its '<'.
void check_origin(const ssml_item &item, const std::vector<decoded_char> &chars, const std::vector<long> &char_at,
                  const std::string &at)
{
    const decoded_char &first = chars[static_cast<std::size_t>(char_at[item.offset])];
    if (item.kind == ssml_item_kind::text) {
        const bool own = first.value == item.character && first.length == item.length;
        if (!own && first.value != '&')
            violation(at + ": a character not the input's");
        const long last = char_at[item.offset + item.length - 1];
        if (!own && (last < 0 || chars[static_cast<std::size_t>(last)].value != ';'))
            violation(at + ": a reference not ending in ';'");
    } else if (first.value != '<') {
        violation(at + ": a tag not starting at '<'");
    }
}

// A second reading, as a check before speaking would make, ends alike:
// as many items, and the same error or none.
void check_second_reading(const std::vector<decoded_char> &chars, std::size_t items, const ssml_error *error)
{
    char_source again{&chars, 0};
    ssml_reader second(pull_char, &again);
    ssml_item item;
    std::size_t second_items = 0;
    while (second.next(item))
        ++second_items;
    const ssml_error *second_error = second.error();
    if (second_items != items || (second_error == nullptr) != (error == nullptr) ||
        (error != nullptr && (second_error->offset != error->offset ||
                              std::string(second_error->message) != error->message)))
        violation("a second reading ended otherwise");
}

void check_reading(const std::vector<decoded_char> &chars, std::size_t size)
{
    // The character that starts at each offset, if any.
    std::vector<long> char_at(size + 1, -1);
    for (std::size_t k = 0; k < chars.size(); ++k)
        char_at[chars[k].offset] = static_cast<long>(k);

    char_source source{&chars, 0};
    ssml_reader reader(pull_char, &source);
    ssml_item item;
    std::size_t items = 0;
    std::size_t previous_offset = 0, previous_end = 0;
    while (reader.next(item)) {
        const std::string at = "item " + std::to_string(items) + " at " + std::to_string(item.offset);
        if (++items > chars.size())
            violation("more items than characters");
        if (!is_item_kind(item.kind))
            violation(at + ": kind " + std::to_string(static_cast<int>(item.kind)));
        if (item.length == 0 || item.offset + item.length > size || char_at[item.offset] < 0)
            violation(at + ": span of " + std::to_string(item.length) + " outside the input's characters");
        const bool same_tag = item.offset == previous_offset && item.kind != ssml_item_kind::text && items > 1;
        if (!same_tag && item.offset < previous_end)
            violation(at + ": before the end of the previous item, " + std::to_string(previous_end));
        previous_offset = item.offset;
        previous_end = item.offset + item.length;

        check_origin(item, chars, char_at, at);
        check_string(item.text, item.text_length, "text");
        check_string(item.detail, item.detail_length, "detail");
        if (item.kind == ssml_item_kind::pause && item.break_milliseconds > ssml_longest_break_ms)
            violation(at + ": break of " + std::to_string(item.break_milliseconds) + " ms");
    }
    if (reader.next(item))
        violation("an item after the end");
    const ssml_error *error = reader.error();
    if (error != nullptr) {
        if (error->offset > size || (error->offset < size && char_at[error->offset] < 0))
            violation("error at " + std::to_string(error->offset) + ", not at a character of the input");
        if (error->message == nullptr || error->message[0] == '\0')
            violation("error without a message");
    }

    check_second_reading(chars, items, error);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return -1;
    const bool utf8 = (data[0] & 1) != 0;
    const uint8_t *text = data + 1;
    const std::size_t length = size - 1;
    std::vector<decoded_char> chars;
    chars.reserve(length);
    for (std::size_t at = 0; at < length;) {
        char32_t value = text[at];
        std::size_t taken = 1;
        if (utf8) {
            taken = decode_utf8(text, length, at, value);
            if (taken == 0)
                value = 0xFFFD, taken = 1;
        }
        chars.push_back({value, at, taken});
        at += taken;
    }
    check_reading(chars, length);
    return 0;
}
