// Which voice directory the library should read.
#pragma once

#include <string>

namespace orvena_cli {

// The voice shipped in the source tree when the command runs from its
// build tree and that voice is there; otherwise "" (the library then reads
// its installed voice).
std::string build_tree_voice();

} // namespace orvena_cli
