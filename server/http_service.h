// The HTTP side: POST /v1/audio/speech (audio streamed in chunks as it is
// spoken), GET /v1/voices, GET /v1/models and GET /health.
#pragma once

#include <memory>
#include <string>

#include "server/listening_service.h"
#include "server/server_state.h"

namespace orvena_server {

class http_service final : public listening_service {
public:
    explicit http_service(server_state &state);
    ~http_service();
    http_service(const http_service &) = delete;
    http_service &operator=(const http_service &) = delete;

    bool bind(std::string &error) override;
    void serve() override;
    void stop() override;
    std::string where() const override;

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

} // namespace orvena_server
