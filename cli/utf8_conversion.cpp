#include "cli/utf8_conversion.h"

#include <algorithm>

#include "cli/encoding.h"

namespace orvena_cli {

std::size_t decode_utf8(std::string_view text, std::size_t at, uint32_t &code_point)
{
    const auto byte_at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte_at(at);
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    std::size_t length;
    uint32_t value;
    // The allowed range of the second byte excludes overlong forms,
    // surrogates and values above U+10FFFF.
    unsigned char second_low = 0x80, second_high = 0xBF;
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
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size())
            return 0;
        const unsigned char next = byte_at(at + k);
        const unsigned char low = k == 1 ? second_low : 0x80;
        const unsigned char high = k == 1 ? second_high : 0xBF;
        if (next < low || next > high)
            return 0;
        value = value << 6 | (next & 0x3Fu);
    }
    code_point = value;
    return length;
}

void append_utf8(std::string &out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool cp1250_code_page::load()
{
    if (!load_cp1250_table(to_unicode_))
        return false;
    from_unicode_.clear();
    for (unsigned int b = 1; b < 256; ++b)
        if (to_unicode_[b] != undefined_code_point)
            from_unicode_.emplace_back(to_unicode_[b], static_cast<unsigned char>(b));
    std::sort(from_unicode_.begin(), from_unicode_.end());
    return true;
}

int cp1250_code_page::lookup(uint32_t code_point) const
{
    const auto it = std::lower_bound(from_unicode_.begin(), from_unicode_.end(),
                                     std::make_pair(code_point, static_cast<unsigned char>(0)));
    if (it == from_unicode_.end() || it->first != code_point)
        return -1;
    return it->second;
}

bool cp1250_code_page::from_utf8(std::string_view utf8, converted_text &out,
                                 std::size_t &bad_offset) const
{
    out.bytes.clear();
    out.origin.clear();
    out.bytes.reserve(utf8.size());
    out.origin.reserve(utf8.size() + 1);
    std::size_t at = 0;
    while (at < utf8.size()) {
        uint32_t code_point = 0;
        const std::size_t length = decode_utf8(utf8, at, code_point);
        if (length == 0) {
            bad_offset = at;
            return false;
        }
        if (!(at == 0 && code_point == 0xFEFF)) {
            int b = code_point == 0 ? -1 : (code_point < 0x80 ? static_cast<int>(code_point)
                                                              : lookup(code_point));
            out.bytes += static_cast<char>(b < 0 ? unrepresentable_byte : static_cast<unsigned char>(b));
            out.origin.push_back(at);
        }
        at += length;
    }
    out.origin.push_back(utf8.size());
    return true;
}

converted_text cp1250_code_page::from_cp1250(std::string_view bytes)
{
    converted_text out;
    out.bytes.assign(bytes.begin(), bytes.end());
    std::replace(out.bytes.begin(), out.bytes.end(), '\0', static_cast<char>(unrepresentable_byte));
    out.origin.resize(bytes.size() + 1);
    for (std::size_t i = 0; i <= bytes.size(); ++i)
        out.origin[i] = i;
    return out;
}

std::string cp1250_code_page::to_utf8(std::string_view cp1250) const
{
    std::string out;
    for (const char c : cp1250) {
        const uint32_t cp = to_unicode_[static_cast<unsigned char>(c)];
        append_utf8(out, cp == undefined_code_point ? 0xFFFDu : cp);
    }
    return out;
}

} // namespace orvena_cli
