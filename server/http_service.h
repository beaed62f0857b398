// The HTTP side: POST /v1/audio/speech (audio streamed in chunks as it is
// spoken), GET /v1/voices, GET /v1/models and GET /health.
#pragma once

#include <memory>
#include <string>

#include "server/server_state.h"

namespace orvena_server {

class http_service {
public:
    explicit http_service(server_state &state);
    ~http_service();
    http_service(const http_service &) = delete;
    http_service &operator=(const http_service &) = delete;

    // Binds the address; false with a message.
    bool bind(std::string &error);
    // Serves until stop(); requests under way are finished first.
    void serve();
    void stop();

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

} // namespace orvena_server
