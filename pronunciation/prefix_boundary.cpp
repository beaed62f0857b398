#include "pronunciation/prefix_boundary.h"

#include <cstring>

namespace orvena {
namespace {

constexpr byte z_dot = 0xBF;  // ż in Windows-1250

constexpr const char *prefixes[] = {"przed", "nad", "pod", "od"};

} // namespace

bool respell_prefix_boundary(const byte *word, int32_t length, byte *out, int32_t size)
{
    for (const char *p : prefixes) {
        const auto n = static_cast<int32_t>(std::strlen(p));
        if (length < n + 2 || length + 2 > size || std::memcmp(word, p, static_cast<std::size_t>(n)) != 0)
            continue;
        const byte next = word[n];
        if (!((next == 'z' && word[n + 1] != 'i') || next == z_dot))
            return false;
        std::memcpy(out, word, static_cast<std::size_t>(n));
        out[n] = '-';
        std::memcpy(out + n + 1, word + n, static_cast<std::size_t>(length - n));
        out[length + 1] = 0;
        return true;
    }
    return false;
}

} // namespace orvena
