#include "cli/message_text.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace orvena_cli {

std::string reason_for(int error_number)
{
    const std::string reason = std::strerror(error_number);
    if (error_number == EPIPE)
        return reason + " (the program reading it has gone)";
    return reason;
}

namespace {

// The length of the well-formed UTF-8 character at text[at] that is no
// control character, or 0.
std::size_t shown_character_length(const std::string &text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead >= 0x20 && lead < 0x7F)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    // U+0080 to U+009F, the C1 controls.
    if (lead == 0xC2 && byte(at + 1) <= 0x9F)
        return 0;
    return length;
}

} // namespace

std::string printable(const std::string &text)
{
    std::string shown;
    shown.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = shown_character_length(text, at);
        if (length == 0) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[at]));
            shown += escaped;
            ++at;
            continue;
        }
        if (text[at] == '\\')
            shown += '\\';
        shown.append(text, at, length);
        at += length;
    }
    return shown;
}

} // namespace orvena_cli
