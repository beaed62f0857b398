// Where the module's audio goes: to the server in 705 blocks (what
// speech-dispatcher asks for first), or to a player the module runs itself
// when the server asks the module to play. Either way a copy can be kept
// in a directory (a test setting, for machines without a sound device).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <orvena/orvena_text.h>

#include "speechd/module_output.h"

namespace orvena_speechd {

class audio_route {
public:
    explicit audio_route(module_output &output) : output_(output) {}
    audio_route(const audio_route &) = delete;
    audio_route &operator=(const audio_route &) = delete;
    ~audio_route();

    // Plays through the command line given (run with /bin/sh, raw samples
    // on its standard input) instead of handing audio to the server.
    void play_with(const std::string &command) { player_command_ = command; }
    bool plays_itself() const { return !player_command_.empty(); }
    // Keeps a copy of every message's audio and document in directory.
    void keep_copies_in(const std::string &directory) { copy_directory_ = directory; }

    // A message begins: its document and settings are kept with its audio.
    void begin_message(const std::string &document, const orvena_settings &settings);
    bool send(const int16_t *samples, std::size_t count);
    // The message ends; when cut off, audio still playing is silenced.
    void end_message(bool cut_off);

private:
    bool start_player();
    void stop_player(bool at_once);

    module_output &output_;
    std::string player_command_;
    std::string copy_directory_;
    unsigned message_number_ = 0;
    std::FILE *copy_ = nullptr;
    int player_fd_ = -1;
    int player_pid_ = -1;
    std::string block_;
};

} // namespace orvena_speechd
