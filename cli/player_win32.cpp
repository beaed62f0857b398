// Windows has none of the players the command knows; the speech is
// written to a file with -o instead.
#include "cli/player.h"

namespace orvena_cli {

const char *known_players()
{
    return "pw-play, paplay or aplay";
}

std::string find_player()
{
    return std::string();
}

bool play_file(const std::string &, const std::string &, std::string &error)
{
    error = "playing is not supported on this system";
    return false;
}

} // namespace orvena_cli
