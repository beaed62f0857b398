#include "cli/cp1250_text.h"

#include <orvena/orvena_text.h>

namespace orvena_cli {

std::string cp1250_to_utf8(std::string_view cp1250)
{
    std::string out(3 * cp1250.size(), '\0');  // the most a byte takes
    out.resize(orvena_cp1250_to_utf8(cp1250.data(), cp1250.size(), &out[0], out.size()));
    return out;
}

} // namespace orvena_cli
