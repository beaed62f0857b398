// The module's configuration file, the one speech-dispatcher names on the
// command line (modules/orvena.conf). Lines of "Option value" in
// speech-dispatcher's own form; a value may stand in double quotes; '#'
// begins a comment. Options the module does not know are passed over, so a
// file written for another module does no harm.
//
//   OrvenaVoiceDirectory "/path/to/voice"   the voice (default: the installed one)
//   OrvenaVoicesDirectory "/path/to/voices" the voices chosen by name (default: the
//                                           library's voices directory)
//   OrvenaPlayer "aplay -q -t raw -f S16_LE -r 14000 -c 1"
//                                           the command playing raw samples when the
//                                           server asks the module to play itself
//   OrvenaAudioCopyDirectory "/path"        keeps every message's document,
//                                           settings and audio there (for tests)
#pragma once

#include <string>

namespace orvena_speechd {

struct module_config {
    std::string voice_directory;
    std::string voices_directory;
    std::string player;
    std::string audio_copy_directory;
};

// Reads the file at path; a missing or unreadable file gives the defaults.
module_config read_module_config(const char *path);
// The same from the file's text.
module_config parse_module_config(const std::string &text);

} // namespace orvena_speechd
