// The module's answers to the server's requests, and what it does for them.
//
// Before INIT, and while another message is spoken, a message is refused
// with 301 (the server sends none then). Any other message ends in an event
// the server passes on to its client: one longer than the module keeps, a
// CHAR, KEY or SOUND_ICON of more than one line, or a document the engine
// refuses is answered as spoken and stopped at once (200, 701, 703), the
// reason in the log; an empty one is spoken as silence (200, 701, 702).
// Control characters are read as blanks (see message_text.h).
//
// A parameter block with a line that is not name=value gets 302, an unknown
// name or a bad value 303 (the other lines still apply); an unknown command
// 300. STOP and PAUSE get no answer.
//
// The voice list holds the voices of the voices directory that can be used;
// a message is spoken with the synthesis voice the server names, else with a
// voice of the gender of the voice type (the module's own voice for male
// types), and with the module's own voice when the one asked for cannot be
// loaded.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

#include "speechd/audio_route.h"
#include "speechd/module_config.h"
#include "speechd/module_output.h"
#include "speechd/module_settings.h"
#include "speechd/protocol_reader.h"
#include "speechd/speaker.h"

namespace orvena_speechd {

class module_session {
public:
    module_session(const module_config &config, module_output &output);
    module_session(const module_session &) = delete;
    module_session &operator=(const module_session &) = delete;
    ~module_session();

    // Answers one request; false when the module is to end (QUIT, or a
    // voice that cannot be loaded at INIT).
    bool handle(const module_request &request);
    // Ends any speech, for a server that has gone.
    void finish();

private:
    void initialize();
    void speak(const module_request &request);
    void set(const module_request &request);
    void set_audio(const module_request &request);
    void set_log_level(const module_request &request);
    void debug(const std::string &words);
    void log(const char *what, const std::string &detail);
    int load_own_voice();
    const char *voices_directory() const;
    std::string wanted_voice();
    void load_wanted_voice();
    void list_voices();
    std::vector<orvena_voice_info> usable_voices() const;

    module_config config_;
    module_output &output_;
    orvena_engine *engine_ = nullptr;
    bool initialized_ = false;
    bool failed_ = false;
    module_settings settings_;
    std::string voice_;  // the voice asked for when the engine's was loaded; "" for the module's own
    bool female_voice_found_ = false;
    std::string female_voice_;  // the first female voice listed, "" when none
    audio_route audio_;
    std::unique_ptr<speaker> speaker_;
    std::FILE *debug_file_ = nullptr;
};

} // namespace orvena_speechd
