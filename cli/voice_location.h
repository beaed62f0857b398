// Which voice the command speaks with.
#pragma once

#include <string>

#include <orvena/orvena_text.h>

namespace orvena_cli {

// The voice shipped in the source tree when the command runs from its
// build tree and that voice is there; otherwise "" (the library then reads
// its installed voice).
std::string build_tree_voice();

// On Windows, the default voice installed with the command, in the folder
// voices\default beside the executable or beside its folder, when it is
// there; otherwise "". Elsewhere always "" (the library finds the
// installed voice).
std::string voice_beside_executable();

// Loads into engine the voice from directory when one is given; else the
// library's own choice when ORVENA_DATA is set; else the build tree's
// voice when there is one; else, on Windows, the voice installed beside
// the command; else the library's installed voice. Returns the engine's
// status; library_chose tells whether the library picked the directory.
int load_chosen_voice(orvena_engine *engine, const std::string &directory, bool &library_chose);

} // namespace orvena_cli
