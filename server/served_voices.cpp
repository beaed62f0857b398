#include "server/served_voices.h"

#include <cstdio>

#include <orvena/orvena_text.h>

namespace orvena_server {

namespace {

constexpr std::size_t most_voices = 256;

} // namespace

bool served_voices::read(const std::string &voices_directory, std::string &error)
{
    std::vector<orvena_voice_info> found(most_voices);
    const int count = orvena_list_voices(voices_directory.empty() ? nullptr : voices_directory.c_str(),
                                         found.data(), found.size());
    if (count < 0) {
        error = "cannot read the voices directory " + voices_directory;
        return false;
    }
    voices_.clear();
    for (std::size_t i = 0; i < static_cast<std::size_t>(count) && i < found.size(); ++i) {
        const orvena_voice_info &v = found[i];
        if (v.problem[0] != '\0') {
            std::fprintf(stderr, "orvena-server: voice %s left out: %s\n", v.name, v.problem);
            continue;
        }
        voices_.push_back({v.name, v.gender, v.language, v.source});
    }
    if (voices_.empty()) {
        error = "no usable voice in the voices directory" + (voices_directory.empty() ? "" : " " + voices_directory);
        return false;
    }
    default_ = voices_.front().name;
    for (const served_voice &v : voices_)
        if (v.name == "default")
            default_ = v.name;
    return true;
}

const served_voice *served_voices::find(const std::string &name) const
{
    const std::string &wanted = name.empty() ? default_ : name;
    for (const served_voice &v : voices_)
        if (v.name == wanted)
            return &v;
    return nullptr;
}

} // namespace orvena_server
