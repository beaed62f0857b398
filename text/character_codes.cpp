#include "text/character_codes.h"

#include <array>

#include <orvena/orvena_text.h>

namespace orvena {
namespace {

// The upper half of Windows-1250; the lower half is ASCII. The undefined
// bytes (shown as -) read as U+FFFD, which no byte stands for.
constexpr char32_t undefined_in_cp1250 = 0xFFFD;
constexpr char32_t cp1250_upper_half[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80  € - ‚ - „ … † ‡
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88  - ‰ Š ‹ Ś Ť Ž Ź
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90  - ‘ ’ “ ” • – —
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98  - ™ š › ś ť ž ź
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0  nbsp ˇ ˘ Ł ¤ Ą ¦ §
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8  ¨ © Ş « ¬ shy ® Ż
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0  ° ± ˛ ł ´ µ ¶ ·
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8  ¸ ą ş » Ľ ˝ ľ ż
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0  Ŕ Á Â Ă Ä Ĺ Ć Ç
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8  Č É Ę Ë Ě Í Î Ď
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0  Đ Ń Ň Ó Ô Ő Ö ×
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8  Ř Ů Ú Ű Ü Ý Ţ ß
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0  ŕ á â ă ä ĺ ć ç
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8  č é ę ë ě í î ď
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0  đ ń ň ó ô ő ö ÷
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8  ř ů ú ű ü ý ţ ˙
};

struct byte_of_character {
    char32_t character;
    unsigned char byte;
};

constexpr std::size_t cp1250_defined_upper = 123;

// The same half turned round and sorted by character, made by the compiler.
constexpr std::array<byte_of_character, cp1250_defined_upper> sorted_by_character()
{
    std::array<byte_of_character, cp1250_defined_upper> table{};
    std::size_t filled = 0;
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
        const char32_t c = cp1250_upper_half[b - 0x80];
        if (c == undefined_in_cp1250)
            continue;
        std::size_t at = filled++;
        for (; at > 0 && table[at - 1].character > c; --at)
            table[at] = table[at - 1];
        table[at] = {c, static_cast<unsigned char>(b)};
    }
    return table;
}

constexpr std::array<byte_of_character, cp1250_defined_upper> cp1250_by_character = sorted_by_character();
static_assert(cp1250_by_character[cp1250_defined_upper - 1].character == 0x2122, "all 123 defined bytes");

} // namespace

char32_t cp1250_to_unicode(unsigned char b)
{
    return b < 0x80 ? char32_t{b} : cp1250_upper_half[b - 0x80];
}

int cp1250_byte_of(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    std::size_t low = 0, high = cp1250_defined_upper;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (cp1250_by_character[middle].character < c)
            low = middle + 1;
        else
            high = middle;
    }
    if (low < cp1250_defined_upper && cp1250_by_character[low].character == c)
        return cp1250_by_character[low].byte;
    return -1;
}

std::size_t encode_utf8(char32_t c, char out[4])
{
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0u | (c >> 6));
        out[1] = static_cast<char>(0x80u | (c & 0x3Fu));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0u | (c >> 12));
        out[1] = static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
        out[2] = static_cast<char>(0x80u | (c & 0x3Fu));
        return 3;
    }
    out[0] = static_cast<char>(0xF0u | (c >> 18));
    out[1] = static_cast<char>(0x80u | ((c >> 12) & 0x3Fu));
    out[2] = static_cast<char>(0x80u | ((c >> 6) & 0x3Fu));
    out[3] = static_cast<char>(0x80u | (c & 0x3Fu));
    return 4;
}

} // namespace orvena

extern "C" ORVENA_API size_t orvena_cp1250_to_utf8(const char *cp1250, size_t length, char *out, size_t size)
{
    if (cp1250 == nullptr)
        return 0;
    std::size_t total = 0;
    bool cut = out == nullptr;
    for (std::size_t i = 0; i < length; ++i) {
        const char32_t c = orvena::cp1250_to_unicode(static_cast<unsigned char>(cp1250[i]));
        char bytes[4];
        const std::size_t n = orvena::encode_utf8(c, bytes);
        // Once a character does not fit, none behind it is written.
        cut = cut || total + n > size;
        for (std::size_t k = 0; k < n && !cut; ++k)
            out[total + k] = bytes[k];
        total += n;
    }
    return total;
}
