// The Windows-1250 table through the Win32 code page conversion.
#include "cli/encoding.h"

#include <windows.h>

namespace orvena_cli {

bool load_cp1250_table(uint32_t table[256])
{
    if (!IsValidCodePage(1250))
        return false;
    for (unsigned int b = 0; b < 256; ++b) {
        const char in[1] = {static_cast<char>(static_cast<unsigned char>(b))};
        wchar_t out[2] = {};
        const int written = MultiByteToWideChar(1250, MB_ERR_INVALID_CHARS, in, 1, out, 2);
        // Windows maps the undefined bytes to private or control code
        // points; only a single BMP character counts as a definition.
        table[b] = written == 1 ? static_cast<uint32_t>(out[0]) : undefined_code_point;
    }
    return true;
}

} // namespace orvena_cli
