// The Windows-1250 code page as the platform knows it. The table comes from
// the system's own converter (iconv on POSIX, the Win32 code page calls on
// Windows), so the command agrees with every other tool on the machine.
#pragma once

#include <cstdint>

namespace orvena_cli {

// Code point that marks a Windows-1250 byte the code page leaves undefined.
constexpr uint32_t undefined_code_point = 0xFFFFFFFFu;

// Fills table[b] with the Unicode code point of the Windows-1250 byte b, or
// undefined_code_point where the code page defines none. Returns false when
// the system cannot convert Windows-1250 at all.
bool load_cp1250_table(uint32_t table[256]);

} // namespace orvena_cli
