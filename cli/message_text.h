// Pieces of the command's messages.
#pragma once

#include <string>

namespace orvena_cli {

// Why a system call failed, as the system says it, with what a broken pipe
// means to someone who did not close it.
std::string reason_for(int error_number);

// text as it may be shown on a terminal: control characters (C0, DEL and
// C1, which could move the cursor, recolour or retitle the screen) and
// bytes that are not UTF-8 written as \xHH, a backslash doubled.
std::string printable(const std::string &text);

} // namespace orvena_cli
