#include "cli/voice_location.h"

#include <cstdlib>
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

std::string voice_beside_executable()
{
#if defined(_WIN32)
    // An installation keeps the voices once, beside the command or beside
    // the folder of each bitness's files.
    std::string here = executable_directory();
    for (int level = 0; level < 2 && !here.empty(); ++level) {
        const std::string voice = here + "\\voices\\default\\";
        if (directory_holds_file(voice, "daneshort.bin"))
            return voice;
        const std::size_t slash = here.find_last_of("\\/");
        here.resize(slash == std::string::npos ? 0 : slash);
    }
#endif
    return std::string();
}

} // namespace orvena_cli

namespace orvena_cli {

int load_chosen_voice(orvena_engine *engine, const std::string &directory, bool &library_chose)
{
    library_chose = false;
    if (!directory.empty())
        return orvena_engine_load_voice(engine, directory.c_str());
    const char *configured = std::getenv("ORVENA_DATA");
    if (configured == nullptr || configured[0] == '\0') {
        const std::string bundled = build_tree_voice();
        if (!bundled.empty())
            return orvena_engine_load_voice(engine, bundled.c_str());
        const std::string installed = voice_beside_executable();
        if (!installed.empty())
            return orvena_engine_load_voice(engine, installed.c_str());
    }
    library_chose = true;
    return orvena_engine_load_default_voice(engine);
}

} // namespace orvena_cli
