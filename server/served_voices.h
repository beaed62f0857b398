// The voices a server offers: read once from the voices directory at
// start. A request names one of them; nothing it sends becomes a path.
#pragma once

#include <string>
#include <vector>

namespace orvena_server {

struct served_voice {
    std::string name;
    std::string gender;
    std::string language;
    std::string source;
};

class served_voices {
public:
    // False with a message when the directory cannot be read or holds no usable voice.
    bool read(const std::string &voices_directory, std::string &error);
    const std::vector<served_voice> &all() const { return voices_; }
    // The voice of that name, or null; "" names the default voice.
    const served_voice *find(const std::string &name) const;
    const std::string &default_name() const { return default_; }

private:
    std::vector<served_voice> voices_;
    std::string default_;
};

} // namespace orvena_server
