// The body of POST /v1/audio/speech, as clients of OpenAI-style speech
// services send it: {"model", "input", "voice", "response_format",
// "speed"} and our own "ssml". model is taken and ignored.
#pragma once

#include <cstddef>
#include <string>

#include "encoding/audio_encoder.h"
#include "server/served_voices.h"
#include "server/speech_order.h"

namespace orvena_server {

struct speech_request {
    speech_order order;
    orvena_encoding::audio_format format = orvena_encoding::audio_format::mp3;
};

struct request_fault {
    int http_status = 0;              // 0: none; else 400 or 413
    std::string message;
};

// Reads a body; a fault says what is wrong with it, and nothing of the
// text itself.
request_fault read_speech_request(const std::string &body, std::size_t max_input, const served_voices &voices,
                                  speech_request &request);

} // namespace orvena_server
