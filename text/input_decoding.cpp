#include "text/input_decoding.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <orvena/orvena_text.h>

namespace orvena {
namespace {

struct composition {
    char32_t base;
    char32_t mark;
    char32_t composed;
};

// Letter and combining mark to precomposed letter, sorted by letter, then
// mark: every canonical pair of Latin-1, Latin Extended-A and the Romanian
// comma letters.
constexpr composition compositions[] = {
    {0x0041, 0x0300, 0x00C0},  // À grave accent
    {0x0041, 0x0301, 0x00C1},  // Á acute accent
    {0x0041, 0x0302, 0x00C2},  // Â circumflex accent
    {0x0041, 0x0303, 0x00C3},  // Ã tilde
    {0x0041, 0x0304, 0x0100},  // Ā macron
    {0x0041, 0x0306, 0x0102},  // Ă breve
    {0x0041, 0x0308, 0x00C4},  // Ä diaeresis
    {0x0041, 0x030A, 0x00C5},  // Å ring above
    {0x0041, 0x0328, 0x0104},  // Ą ogonek
    {0x0043, 0x0301, 0x0106},  // Ć acute accent
    {0x0043, 0x0302, 0x0108},  // Ĉ circumflex accent
    {0x0043, 0x0307, 0x010A},  // Ċ dot above
    {0x0043, 0x030C, 0x010C},  // Č caron
    {0x0043, 0x0327, 0x00C7},  // Ç cedilla
    {0x0044, 0x030C, 0x010E},  // Ď caron
    {0x0045, 0x0300, 0x00C8},  // È grave accent
    {0x0045, 0x0301, 0x00C9},  // É acute accent
    {0x0045, 0x0302, 0x00CA},  // Ê circumflex accent
    {0x0045, 0x0304, 0x0112},  // Ē macron
    {0x0045, 0x0306, 0x0114},  // Ĕ breve
    {0x0045, 0x0307, 0x0116},  // Ė dot above
    {0x0045, 0x0308, 0x00CB},  // Ë diaeresis
    {0x0045, 0x030C, 0x011A},  // Ě caron
    {0x0045, 0x0328, 0x0118},  // Ę ogonek
    {0x0047, 0x0302, 0x011C},  // Ĝ circumflex accent
    {0x0047, 0x0306, 0x011E},  // Ğ breve
    {0x0047, 0x0307, 0x0120},  // Ġ dot above
    {0x0047, 0x0327, 0x0122},  // Ģ cedilla
    {0x0048, 0x0302, 0x0124},  // Ĥ circumflex accent
    {0x0049, 0x0300, 0x00CC},  // Ì grave accent
    {0x0049, 0x0301, 0x00CD},  // Í acute accent
    {0x0049, 0x0302, 0x00CE},  // Î circumflex accent
    {0x0049, 0x0303, 0x0128},  // Ĩ tilde
    {0x0049, 0x0304, 0x012A},  // Ī macron
    {0x0049, 0x0306, 0x012C},  // Ĭ breve
    {0x0049, 0x0307, 0x0130},  // İ dot above
    {0x0049, 0x0308, 0x00CF},  // Ï diaeresis
    {0x0049, 0x0328, 0x012E},  // Į ogonek
    {0x004A, 0x0302, 0x0134},  // Ĵ circumflex accent
    {0x004B, 0x0327, 0x0136},  // Ķ cedilla
    {0x004C, 0x0301, 0x0139},  // Ĺ acute accent
    {0x004C, 0x030C, 0x013D},  // Ľ caron
    {0x004C, 0x0327, 0x013B},  // Ļ cedilla
    {0x004E, 0x0301, 0x0143},  // Ń acute accent
    {0x004E, 0x0303, 0x00D1},  // Ñ tilde
    {0x004E, 0x030C, 0x0147},  // Ň caron
    {0x004E, 0x0327, 0x0145},  // Ņ cedilla
    {0x004F, 0x0300, 0x00D2},  // Ò grave accent
    {0x004F, 0x0301, 0x00D3},  // Ó acute accent
    {0x004F, 0x0302, 0x00D4},  // Ô circumflex accent
    {0x004F, 0x0303, 0x00D5},  // Õ tilde
    {0x004F, 0x0304, 0x014C},  // Ō macron
    {0x004F, 0x0306, 0x014E},  // Ŏ breve
    {0x004F, 0x0308, 0x00D6},  // Ö diaeresis
    {0x004F, 0x030B, 0x0150},  // Ő double acute accent
    {0x0052, 0x0301, 0x0154},  // Ŕ acute accent
    {0x0052, 0x030C, 0x0158},  // Ř caron
    {0x0052, 0x0327, 0x0156},  // Ŗ cedilla
    {0x0053, 0x0301, 0x015A},  // Ś acute accent
    {0x0053, 0x0302, 0x015C},  // Ŝ circumflex accent
    {0x0053, 0x030C, 0x0160},  // Š caron
    {0x0053, 0x0326, 0x0218},  // Ș comma below
    {0x0053, 0x0327, 0x015E},  // Ş cedilla
    {0x0054, 0x030C, 0x0164},  // Ť caron
    {0x0054, 0x0326, 0x021A},  // Ț comma below
    {0x0054, 0x0327, 0x0162},  // Ţ cedilla
    {0x0055, 0x0300, 0x00D9},  // Ù grave accent
    {0x0055, 0x0301, 0x00DA},  // Ú acute accent
    {0x0055, 0x0302, 0x00DB},  // Û circumflex accent
    {0x0055, 0x0303, 0x0168},  // Ũ tilde
    {0x0055, 0x0304, 0x016A},  // Ū macron
    {0x0055, 0x0306, 0x016C},  // Ŭ breve
    {0x0055, 0x0308, 0x00DC},  // Ü diaeresis
    {0x0055, 0x030A, 0x016E},  // Ů ring above
    {0x0055, 0x030B, 0x0170},  // Ű double acute accent
    {0x0055, 0x0328, 0x0172},  // Ų ogonek
    {0x0057, 0x0302, 0x0174},  // Ŵ circumflex accent
    {0x0059, 0x0301, 0x00DD},  // Ý acute accent
    {0x0059, 0x0302, 0x0176},  // Ŷ circumflex accent
    {0x0059, 0x0308, 0x0178},  // Ÿ diaeresis
    {0x005A, 0x0301, 0x0179},  // Ź acute accent
    {0x005A, 0x0307, 0x017B},  // Ż dot above
    {0x005A, 0x030C, 0x017D},  // Ž caron
    {0x0061, 0x0300, 0x00E0},  // à grave accent
    {0x0061, 0x0301, 0x00E1},  // á acute accent
    {0x0061, 0x0302, 0x00E2},  // â circumflex accent
    {0x0061, 0x0303, 0x00E3},  // ã tilde
    {0x0061, 0x0304, 0x0101},  // ā macron
    {0x0061, 0x0306, 0x0103},  // ă breve
    {0x0061, 0x0308, 0x00E4},  // ä diaeresis
    {0x0061, 0x030A, 0x00E5},  // å ring above
    {0x0061, 0x0328, 0x0105},  // ą ogonek
    {0x0063, 0x0301, 0x0107},  // ć acute accent
    {0x0063, 0x0302, 0x0109},  // ĉ circumflex accent
    {0x0063, 0x0307, 0x010B},  // ċ dot above
    {0x0063, 0x030C, 0x010D},  // č caron
    {0x0063, 0x0327, 0x00E7},  // ç cedilla
    {0x0064, 0x030C, 0x010F},  // ď caron
    {0x0065, 0x0300, 0x00E8},  // è grave accent
    {0x0065, 0x0301, 0x00E9},  // é acute accent
    {0x0065, 0x0302, 0x00EA},  // ê circumflex accent
    {0x0065, 0x0304, 0x0113},  // ē macron
    {0x0065, 0x0306, 0x0115},  // ĕ breve
    {0x0065, 0x0307, 0x0117},  // ė dot above
    {0x0065, 0x0308, 0x00EB},  // ë diaeresis
    {0x0065, 0x030C, 0x011B},  // ě caron
    {0x0065, 0x0328, 0x0119},  // ę ogonek
    {0x0067, 0x0302, 0x011D},  // ĝ circumflex accent
    {0x0067, 0x0306, 0x011F},  // ğ breve
    {0x0067, 0x0307, 0x0121},  // ġ dot above
    {0x0067, 0x0327, 0x0123},  // ģ cedilla
    {0x0068, 0x0302, 0x0125},  // ĥ circumflex accent
    {0x0069, 0x0300, 0x00EC},  // ì grave accent
    {0x0069, 0x0301, 0x00ED},  // í acute accent
    {0x0069, 0x0302, 0x00EE},  // î circumflex accent
    {0x0069, 0x0303, 0x0129},  // ĩ tilde
    {0x0069, 0x0304, 0x012B},  // ī macron
    {0x0069, 0x0306, 0x012D},  // ĭ breve
    {0x0069, 0x0308, 0x00EF},  // ï diaeresis
    {0x0069, 0x0328, 0x012F},  // į ogonek
    {0x006A, 0x0302, 0x0135},  // ĵ circumflex accent
    {0x006B, 0x0327, 0x0137},  // ķ cedilla
    {0x006C, 0x0301, 0x013A},  // ĺ acute accent
    {0x006C, 0x030C, 0x013E},  // ľ caron
    {0x006C, 0x0327, 0x013C},  // ļ cedilla
    {0x006E, 0x0301, 0x0144},  // ń acute accent
    {0x006E, 0x0303, 0x00F1},  // ñ tilde
    {0x006E, 0x030C, 0x0148},  // ň caron
    {0x006E, 0x0327, 0x0146},  // ņ cedilla
    {0x006F, 0x0300, 0x00F2},  // ò grave accent
    {0x006F, 0x0301, 0x00F3},  // ó acute accent
    {0x006F, 0x0302, 0x00F4},  // ô circumflex accent
    {0x006F, 0x0303, 0x00F5},  // õ tilde
    {0x006F, 0x0304, 0x014D},  // ō macron
    {0x006F, 0x0306, 0x014F},  // ŏ breve
    {0x006F, 0x0308, 0x00F6},  // ö diaeresis
    {0x006F, 0x030B, 0x0151},  // ő double acute accent
    {0x0072, 0x0301, 0x0155},  // ŕ acute accent
    {0x0072, 0x030C, 0x0159},  // ř caron
    {0x0072, 0x0327, 0x0157},  // ŗ cedilla
    {0x0073, 0x0301, 0x015B},  // ś acute accent
    {0x0073, 0x0302, 0x015D},  // ŝ circumflex accent
    {0x0073, 0x030C, 0x0161},  // š caron
    {0x0073, 0x0326, 0x0219},  // ș comma below
    {0x0073, 0x0327, 0x015F},  // ş cedilla
    {0x0074, 0x030C, 0x0165},  // ť caron
    {0x0074, 0x0326, 0x021B},  // ț comma below
    {0x0074, 0x0327, 0x0163},  // ţ cedilla
    {0x0075, 0x0300, 0x00F9},  // ù grave accent
    {0x0075, 0x0301, 0x00FA},  // ú acute accent
    {0x0075, 0x0302, 0x00FB},  // û circumflex accent
    {0x0075, 0x0303, 0x0169},  // ũ tilde
    {0x0075, 0x0304, 0x016B},  // ū macron
    {0x0075, 0x0306, 0x016D},  // ŭ breve
    {0x0075, 0x0308, 0x00FC},  // ü diaeresis
    {0x0075, 0x030A, 0x016F},  // ů ring above
    {0x0075, 0x030B, 0x0171},  // ű double acute accent
    {0x0075, 0x0328, 0x0173},  // ų ogonek
    {0x0077, 0x0302, 0x0175},  // ŵ circumflex accent
    {0x0079, 0x0301, 0x00FD},  // ý acute accent
    {0x0079, 0x0302, 0x0177},  // ŷ circumflex accent
    {0x0079, 0x0308, 0x00FF},  // ÿ diaeresis
    {0x007A, 0x0301, 0x017A},  // ź acute accent
    {0x007A, 0x0307, 0x017C},  // ż dot above
    {0x007A, 0x030C, 0x017E},  // ž caron
};

constexpr bool is_combining_mark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }
constexpr char32_t byte_order_mark = 0xFEFF;

struct raw_char {
    char32_t value;
    std::size_t length;  // 0: malformed
};

// One UTF-8 character at text[at]. The allowed range of the second byte
// shuts out overlong forms, surrogates and values above U+10FFFF.
raw_char read_utf8(const unsigned char *text, std::size_t count, std::size_t at)
{
    const unsigned lead = text[at];
    if (lead < 0x80)
        return {lead, 1};
    std::size_t length;
    char32_t value;
    unsigned second_low = 0x80, second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
        if (lead == 0xE0)
            second_low = 0xA0;
        if (lead == 0xED)
            second_high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0)
            second_low = 0x90;
        if (lead == 0xF4)
            second_high = 0x8F;
    } else {
        return {0, 0};
    }
    if (count - at < length)
        return {0, 0};
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned next = text[at + k];
        const unsigned low = k == 1 ? second_low : 0x80u;
        const unsigned high = k == 1 ? second_high : 0xBFu;
        if (next < low || next > high)
            return {0, 0};
        value = value << 6 | (next & 0x3Fu);
    }
    return {value, length};
}

// The 16-bit unit at index at, read by copy so that the text may lie at any
// alignment.
char16_t utf16_unit(const unsigned char *text, std::size_t at)
{
    char16_t unit;
    std::memcpy(&unit, text + 2 * at, sizeof unit);
    return unit;
}

raw_char read_utf16(const unsigned char *text, std::size_t count, std::size_t at)
{
    const char32_t first = utf16_unit(text, at);
    if (first < 0xD800 || first > 0xDFFF)
        return {first, 1};
    if (first > 0xDBFF || at + 1 >= count)
        return {0, 0};
    const char32_t second = utf16_unit(text, at + 1);
    if (second < 0xDC00 || second > 0xDFFF)
        return {0, 0};
    return {0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), 2};
}

raw_char read_at(const unsigned char *text, std::size_t count, input_encoding encoding, std::size_t at)
{
    switch (encoding) {
    case input_encoding::utf8:
        return read_utf8(text, count, at);
    case input_encoding::utf16:
        return read_utf16(text, count, at);
    case input_encoding::cp1250:
        break;
    }
    return {cp1250_to_unicode(text[at]), 1};
}

} // namespace

char32_t compose(char32_t base, char32_t mark)
{
    std::size_t low = 0, high = sizeof compositions / sizeof compositions[0];
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        const composition &entry = compositions[middle];
        if (entry.base < base || (entry.base == base && entry.mark < mark))
            low = middle + 1;
        else
            high = middle;
    }
    if (low < sizeof compositions / sizeof compositions[0] && compositions[low].base == base &&
        compositions[low].mark == mark)
        return compositions[low].composed;
    return 0;
}

char_source::char_source(const void *units, std::size_t count, input_encoding encoding, std::size_t base_offset)
    : bytes_(static_cast<const unsigned char *>(units)), count_(count), encoding_(encoding), base_offset_(base_offset)
{
}

bool char_source::next(decoded_char &out)
{
    if (failed_)
        return false;
    raw_char first{0, 0};
    // A mark with nothing before it, and a byte order mark at the start of
    // the text, are passed over.
    for (;;) {
        if (position_ == count_)
            return false;
        first = read_at(bytes_, count_, encoding_, position_);
        if (first.length == 0) {
            failed_ = true;
            return false;
        }
        const bool leading_bom = first.value == byte_order_mark && position_ == 0 && base_offset_ == 0;
        if (!leading_bom && !is_combining_mark(first.value))
            break;
        position_ += first.length;
    }
    out.value = first.value;
    out.offset = base_offset_ + position_;
    position_ += first.length;
    // The marks that follow: composed where the table allows, else dropped.
    // Malformed input after the letter is left for the next call, which
    // reports it.
    while (position_ < count_) {
        const raw_char mark = read_at(bytes_, count_, encoding_, position_);
        if (mark.length == 0 || !is_combining_mark(mark.value))
            break;
        const char32_t composed = compose(out.value, mark.value);
        if (composed != 0)
            out.value = composed;
        position_ += mark.length;
    }
    out.length = base_offset_ + position_ - out.offset;
    return true;
}

bool first_malformed_unit(const void *units, std::size_t count, input_encoding encoding, std::size_t &offset)
{
    const auto *bytes = static_cast<const unsigned char *>(units);
    if (encoding == input_encoding::cp1250)
        return false;
    std::size_t position = 0;
    while (position < count) {
        // Runs of ASCII, eight bytes at a time, need no decoding.
        if (encoding == input_encoding::utf8) {
            while (count - position >= 8) {
                uint64_t block;
                std::memcpy(&block, bytes + position, sizeof block);
                if ((block & 0x8080808080808080ull) != 0)
                    break;
                position += 8;
            }
            if (position == count)
                break;
        }
        const raw_char c = read_at(bytes, count, encoding, position);
        if (c.length == 0) {
            offset = position;
            return true;
        }
        position += c.length;
    }
    return false;
}

bool is_latin_letter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

char32_t lower_letter(char32_t c)
{
    if (c >= U'A' && c <= U'Z')
        return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 32;
    // Latin Extended-A pairs its cases, the capital first, except in the
    // two runs where the small letter comes first.
    if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177))
        return (c & 1u) == 0 ? c + 1 : c;
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
        return (c & 1u) == 1 ? c + 1 : c;
    return c;
}

void write_utf8(const char32_t *text, std::size_t count, char *out, std::size_t size)
{
    std::size_t used = 0;
    for (std::size_t i = 0; i < count; ++i) {
        char bytes[4];
        const std::size_t n = encode_utf8(text[i], bytes);
        if (used + n + 1 > size)
            break;
        std::memcpy(out + used, bytes, n);
        used += n;
    }
    if (size > 0)
        out[used] = '\0';
}

} // namespace orvena

extern "C" ORVENA_API int orvena_utf8_to_cp1250(const char *utf8, size_t length, char *out, size_t *written)
{
    if (written == nullptr || (length > 0 && (utf8 == nullptr || out == nullptr)))
        return ORVENA_ERROR_ARGUMENT;
    const auto *bytes = reinterpret_cast<const unsigned char *>(utf8);
    std::size_t count = 0;
    int status = ORVENA_OK;
    for (std::size_t at = 0; at < length;) {
        const orvena::raw_char c = orvena::read_utf8(bytes, length, at);
        const int b = c.length == 0 ? -1 : orvena::cp1250_byte_of(c.value);
        if (b < 0) {
            status = ORVENA_ERROR_ENCODING;
            break;
        }
        out[count++] = static_cast<char>(b);
        at += c.length;
    }
    *written = count;
    return status;
}
