// Which voice the command speaks with.
#pragma once

#include <string>

#include <orvena/orvena_text.h>

namespace orvena_cli {

// The directory the command looks voice names up in: ORVENA_VOICES when
// set; the source tree's voices/ when the command runs from its build tree;
// on Windows the voices installed with the command when there are some;
// otherwise "" (the library's own voices directory).
std::string voices_root();

// On Windows, the voices installed with the command: the folder voices
// beside the executable or beside its folder, when it holds the default
// voice; otherwise "". Elsewhere always "" (the library finds the
// installed voices).
std::string voices_beside_executable();

// Loads into engine the voice the command line chose: choice is a voice's
// name or a directory (one with a '/' in it, or one of that name here when
// no voice has the name); without one, the library's choice when
// ORVENA_DATA is set, else the build tree's default voice when there is
// one, else, on Windows, the default voice installed with the command,
// else the installed default voice. Returns the engine's status;
// library_chose tells whether the library picked the directory.
int load_chosen_voice(orvena_engine *engine, const std::string &choice, bool &library_chose);

// Prints the voices of voices_root() on standard output, one a line, each
// checked by loading it into engine; the ones that cannot be used are
// named on standard error with the reason. Returns the command's exit
// status: 0 when at least one voice can be used.
int list_voices(orvena_engine *engine);

} // namespace orvena_cli
