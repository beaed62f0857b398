// Which voice the command speaks with.
#pragma once

#include <string>

#include <orvena/orvena_text.h>

namespace orvena_cli {

// The voice shipped in the source tree when the command runs from its
// build tree and that voice is there; otherwise "" (the library then reads
// its installed voice).
std::string build_tree_voice();

// Loads into engine the voice from directory when one is given; else the
// library's own choice when ORVENA_DATA is set; else the build tree's
// voice when there is one; else the installed voice. Returns the engine's
// status; library_chose tells whether the library picked the directory.
int load_chosen_voice(orvena_engine *engine, const std::string &directory, bool &library_chose);

} // namespace orvena_cli
