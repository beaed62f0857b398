#include "cli/voice_location.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "cli/message_text.h"
#include "cli/system.h"

namespace orvena_cli {

namespace {

constexpr const char default_voice_name[] = "default";

const char *root_argument(const std::string &root) { return root.empty() ? nullptr : root.c_str(); }

bool names_a_path(const std::string &choice)
{
    if (choice == "." || choice == "..")
        return true;
#if defined(_WIN32)
    if (choice.find('\\') != std::string::npos || choice.find(':') != std::string::npos)
        return true;
#endif
    return choice.find('/') != std::string::npos;
}

// The source tree's voices/ when the command runs from its build tree.
std::string build_tree_voices()
{
#if defined(ORVENA_BUILD_TREE_DIR) && defined(ORVENA_SOURCE_VOICES_DIR)
    const std::string here = executable_directory();
    if (here.empty())
        return std::string();
    std::error_code error;
    if (!std::filesystem::equivalent(here, ORVENA_BUILD_TREE_DIR, error) || error)
        return std::string();
    if (!directory_holds_file(std::string(ORVENA_SOURCE_VOICES_DIR) + default_voice_name, "voice.txt"))
        return std::string();
    return ORVENA_SOURCE_VOICES_DIR;
#else
    return std::string();
#endif
}

// The voices of root, every one of them.
std::vector<orvena_voice_info> voices_of(const std::string &root, int &found)
{
    std::vector<orvena_voice_info> voices(16);
    found = orvena_list_voices(root_argument(root), voices.data(), voices.size());
    if (found > static_cast<int>(voices.size())) {
        voices.resize(static_cast<std::size_t>(found));
        found = orvena_list_voices(root_argument(root), voices.data(), voices.size());
    }
    voices.resize(found < 0 ? 0 : std::min(voices.size(), static_cast<std::size_t>(found)));
    return voices;
}

bool has_voice(const std::string &root, const std::string &name)
{
    int found = 0;
    for (const orvena_voice_info &voice : voices_of(root, found))
        if (name == voice.name)
            return true;
    return false;
}

} // namespace

std::string voices_beside_executable()
{
#if defined(_WIN32)
    // An installation keeps the voices once, beside the command or beside
    // the folder of each bitness's files.
    std::string here = executable_directory();
    for (int level = 0; level < 2 && !here.empty(); ++level) {
        const std::string voices = here + "\\voices\\";
        if (directory_holds_file(voices + default_voice_name, "voice.txt"))
            return voices;
        const std::size_t slash = here.find_last_of("\\/");
        here.resize(slash == std::string::npos ? 0 : slash);
    }
#endif
    return std::string();
}

std::string voices_root()
{
    const char *configured = std::getenv("ORVENA_VOICES");
    if (configured != nullptr && configured[0] != '\0')
        return configured;
    const std::string bundled = build_tree_voices();
    return bundled.empty() ? voices_beside_executable() : bundled;
}

int load_chosen_voice(orvena_engine *engine, const std::string &choice, bool &library_chose)
{
    library_chose = false;
    if (!choice.empty()) {
        const std::string root = voices_root();
        // A bare name is a voice's, unless no voice has it and a directory
        // of voice files here does (as before voices had names).
        if (names_a_path(choice) || (!has_voice(root, choice) && directory_holds_file(choice, "daneshort.bin")))
            return orvena_engine_load_voice(engine, choice.c_str());
        return orvena_engine_load_named_voice(engine, root_argument(root), choice.c_str());
    }
    const char *configured = std::getenv("ORVENA_DATA");
    if (configured == nullptr || configured[0] == '\0') {
        std::string bundled = build_tree_voices();
        if (bundled.empty())
            bundled = voices_beside_executable();
        if (!bundled.empty())
            return orvena_engine_load_named_voice(engine, bundled.c_str(), default_voice_name);
    }
    library_chose = true;
    return orvena_engine_load_default_voice(engine);
}

int list_voices(orvena_engine *engine)
{
    const std::string root = voices_root();
    int found = 0;
    const std::vector<orvena_voice_info> voices = voices_of(root, found);
    char directory[1024] = "";
    if (root.empty())
        orvena_voices_directory(directory, sizeof directory);
    const std::string where = root.empty() ? std::string(directory) : root;
    if (found < 0) {
        std::fprintf(stderr, "orvena: cannot read the voices directory %s\n", where.c_str());
        return 1;
    }
    int usable = 0;
    for (const orvena_voice_info &voice : voices) {
        if (voice.problem[0] == '\0' &&
            orvena_engine_load_named_voice(engine, root_argument(root), voice.name) == ORVENA_OK) {
            // A description is anyone's text: shown, never obeyed by the terminal.
            std::printf("%-12s %-7s %-3s %s (%s)\n", printable(voice.name).c_str(), printable(voice.gender).c_str(),
                        printable(voice.language).c_str(), printable(voice.source).c_str(),
                        printable(voice.licence).c_str());
            ++usable;
        } else {
            const std::string why = voice.problem[0] != '\0' ? std::string("voice \"") + voice.name + "\": " + voice.problem
                                                             : std::string(orvena_engine_message(engine));
            std::fprintf(stderr, "orvena: %s (not usable)\n", printable(why).c_str());
        }
    }
    if (usable == 0)
        std::fprintf(stderr, "orvena: no usable voice in %s\n", where.c_str());
    return usable > 0 ? 0 : 1;
}

} // namespace orvena_cli
