// The Windows-1250 table through iconv.
#include "cli/encoding.h"

#include <cerrno>
#include <cstddef>

#include <iconv.h>

namespace orvena_cli {

bool load_cp1250_table(uint32_t table[256])
{
    iconv_t converter = iconv_open("UTF-32LE", "CP1250");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return false;
    for (unsigned int b = 0; b < 256; ++b) {
        char in[1] = {static_cast<char>(static_cast<unsigned char>(b))};
        unsigned char out[8] = {};
        char *in_ptr = in;
        char *out_ptr = reinterpret_cast<char *>(out);
        std::size_t in_left = 1;
        std::size_t out_left = sizeof out;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        const std::size_t result = iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left);
        if (result == static_cast<std::size_t>(-1) || out_left != sizeof out - 4) {
            table[b] = undefined_code_point;
            continue;
        }
        table[b] = static_cast<uint32_t>(out[0]) | static_cast<uint32_t>(out[1]) << 8 |
                   static_cast<uint32_t>(out[2]) << 16 | static_cast<uint32_t>(out[3]) << 24;
    }
    iconv_close(converter);
    return true;
}

} // namespace orvena_cli
