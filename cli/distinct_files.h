// Each output a file of its own: refused before anything is written when
// an output is the file the text or the dictionary is read from, or when
// two outputs are one file, whatever names (links, ./, hard links) they go
// by.
#pragma once

#include <string>

#include "cli/audio_output.h"
#include "cli/options.h"
#include "cli/system.h"
#include "cli/text_input.h"

namespace orvena_cli {

bool same_file(const file_identity &a, const file_identity &b);

// False with a message naming the two.
bool outputs_are_distinct(const options &opts, audio_target target, const text_input &input, std::string &error);

} // namespace orvena_cli
