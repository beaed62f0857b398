// One request's speech, the same for every protocol: its text, voice and
// speed, spoken on a leased engine into a sink that takes the samples as
// each phrase is ready. A sink that can no longer deliver (the client has
// gone) or a request past its time stops the engine at the next phrase.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "server/engine_pool.h"

namespace orvena_server {

struct speech_order {
    std::string text;                 // UTF-8
    bool ssml = false;
    std::string voice;                // a served voice's name
    int tempo = 0;                    // thousandths of the normal speed; 0: normal
};

// Samples of one phrase; false when they could not be delivered.
using sample_sink = std::function<bool(const int16_t *samples, std::size_t count)>;

struct speech_result {
    int status = 0;                   // the library's status
    std::string message;              // the library's message when it failed
    uint64_t samples = 0;
    bool client_gone = false;
    bool out_of_time = false;
};

speech_result speak_order(engine_lease &lease, const std::string &voices_directory, const speech_order &order,
                          const sample_sink &sink, std::chrono::steady_clock::time_point deadline);

// Whether a text is an SSML document: it opens with <speak (after blanks
// and an XML declaration).
bool looks_like_ssml(const std::string &text);

// The tempo for a speed factor as such clients send it (0.25 to 4): the
// engine speaks from half to six times the normal speed, so slower is half.
int tempo_for_speed(double speed);

} // namespace orvena_server
