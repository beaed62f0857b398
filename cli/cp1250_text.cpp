#include "cli/cp1250_text.h"

#include "text/character_codes.h"

namespace orvena_cli {

char32_t cp1250_character(unsigned char b) { return orvena::cp1250_to_unicode(b); }

std::string cp1250_to_utf8(std::string_view cp1250)
{
    std::string out;
    out.reserve(cp1250.size() * 2);
    char bytes[4];
    for (const char c : cp1250)
        out.append(bytes, orvena::encode_utf8(cp1250_character(static_cast<unsigned char>(c)), bytes));
    return out;
}

} // namespace orvena_cli
