// Voices by name: where the voices directory is, what a voice's description
// (voice.txt) says, and the voices a directory holds.
#pragma once

#include <cstddef>

#include <orvena/orvena_text.h>

namespace orvena {

// Letters, digits, '-' and '_', 1 to 32 of them, not starting with '-'.
bool valid_voice_name(const char *name);

// The library's voices directory, ending in '/'; false when none fits.
bool voices_directory(char *out, std::size_t size);

// The directory given (with a '/' at its end), or the library's when none
// is; false when it does not fit.
bool given_or_library_voices(const char *given, char *out, std::size_t size);

// Reads the description of the voice in directory (ending in '/') into
// info. The name, gender, source and licence must be there and the name
// must be name; language is "pl" unless said. On failure info.problem says
// why and false is returned.
bool read_voice_description(const char *directory, const char *name, orvena_voice_info &info);

// Lists the voices of voices_directory (ending in '/') as the public
// orvena_list_voices() does; -1 when the directory cannot be read.
int list_voices(const char *voices_directory, orvena_voice_info *voices, std::size_t capacity);

} // namespace orvena
