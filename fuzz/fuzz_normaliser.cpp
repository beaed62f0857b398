// The normaliser over any text.
//   byte 0     bit 0 clear: the rest is UTF-8 (read up to its first fault);
//              set: the rest is Windows-1250 bytes; bit 1 set: the rest is
//              also loaded as the dictionary first
//   the rest   the text
// Every character written stands for a span inside the text, the spans
// never go back, the output stays within a bounded multiple of the input,
// and the same text read again gives the same output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "normaliser/text_normaliser.h"
#include "pronunciation/user_dictionary.h"
#include "text/input_decoding.h"

namespace {

struct written {
    std::vector<char32_t> text;
    std::vector<std::pair<std::size_t, std::size_t>> spans;
};

bool take(void *user, char32_t c, std::size_t offset, std::size_t length)
{
    auto *w = static_cast<written *>(user);
    w->text.push_back(c);
    w->spans.emplace_back(offset, length);
    return true;
}

[[noreturn]] void violation(const char *what)
{
    std::fprintf(stderr, "normaliser violated: %s\n", what);
    std::abort();
}

orvena::text_normaliser normaliser;
orvena::user_dictionary dictionary;

written run(const uint8_t *text, std::size_t size, orvena::input_encoding encoding, bool with_dictionary)
{
    written out;
    orvena::begin_normaliser(normaliser, with_dictionary ? &dictionary : nullptr, {&out, take});
    orvena::char_source source(text, size, encoding);
    orvena::decoded_char c;
    while (source.next(c))
        if (!orvena::normalise(normaliser, {c.value, c.offset, c.length}))
            violation("the normaliser stopped by itself");
    if (!orvena::flush_normaliser(normaliser))
        violation("the flush stopped by itself");
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const auto encoding = (data[0] & 1u) != 0 ? orvena::input_encoding::cp1250 : orvena::input_encoding::utf8;
    const bool with_dictionary = (data[0] & 2u) != 0;
    const uint8_t *text = data + 1;
    const std::size_t length = size - 1;
    if (with_dictionary) {
        const orvena::dictionary_result r =
            orvena::load_dictionary(dictionary, reinterpret_cast<const char *>(text), length);
        if (!r.ok && (r.line == 0 || dictionary.count != 0))
            violation("a refused dictionary names no line or keeps entries");
    }
    const written a = run(text, length, encoding, with_dictionary);
    std::size_t last = 0;
    for (const auto &span : a.spans) {
        if (span.first + span.second > length)
            violation("a span reaches past the text");
        if (span.first < last)
            violation("a span goes back");
        last = span.first;
    }
    if (a.text.size() > 64 * length + 64)
        violation("the output grew without bound");
    const written b = run(text, length, encoding, with_dictionary);
    if (a.text != b.text || a.spans != b.spans)
        violation("the same text read twice gave two readings");
    return 0;
}
