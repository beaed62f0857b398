#include "cli/voice_location.h"

#include <filesystem>
#include <system_error>

#include "cli/system.h"

namespace orvena_cli {

std::string build_tree_voice()
{
#if defined(ORVENA_BUILD_TREE_DIR) && defined(ORVENA_SOURCE_VOICE_DIR)
    const std::string here = executable_directory();
    if (here.empty())
        return std::string();
    std::error_code error;
    if (!std::filesystem::equivalent(here, ORVENA_BUILD_TREE_DIR, error) || error)
        return std::string();
    if (!directory_holds_file(ORVENA_SOURCE_VOICE_DIR, "daneshort.bin"))
        return std::string();
    return ORVENA_SOURCE_VOICE_DIR;
#else
    return std::string();
#endif
}

} // namespace orvena_cli
