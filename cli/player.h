// Playing a WAV file through an audio player of the system.
#pragma once

#include <string>

namespace orvena_cli {

// The first of the players the command knows that is on the PATH, or "".
std::string find_player();
// The players looked for, for messages.
const char *known_players();
// Runs the player on the file and waits for it. Returns false with a
// message when it could not be started or failed.
bool play_file(const std::string &player, const std::string &path, std::string &error);

} // namespace orvena_cli
