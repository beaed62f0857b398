// What both services share: the options, the voices, the engines and
// whether the server is stopping.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "server/engine_pool.h"
#include "server/served_voices.h"
#include "server/server_options.h"

namespace orvena_server {

struct server_state {
    server_options options;
    served_voices voices;
    engine_pool *engines = nullptr;
    std::atomic<bool> stopping{false};

    // How long a request waits in the queue for an engine.
    std::chrono::milliseconds queue_wait() const { return std::chrono::seconds(options.client_timeout); }
    std::chrono::steady_clock::time_point deadline() const
    {
        return std::chrono::steady_clock::now() + std::chrono::seconds(options.max_seconds);
    }
};

// One line on standard error for a request: what was asked and how it
// ended; the text only with --log-text.
void log_request(const server_state &state, const std::string &line, const std::string &text);

} // namespace orvena_server
