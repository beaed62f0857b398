// The Wyoming side: describe is answered with info (a tts program and its
// voices); synthesize with audio-start, audio-chunks as the speech comes
// and audio-stop; ping with pong. One thread a connection, up to a bound.
#pragma once

#include <memory>
#include <string>

#include "server/listening_service.h"
#include "server/server_state.h"

namespace orvena_server {

class wyoming_service final : public listening_service {
public:
    explicit wyoming_service(server_state &state);
    ~wyoming_service();
    wyoming_service(const wyoming_service &) = delete;
    wyoming_service &operator=(const wyoming_service &) = delete;

    bool bind(std::string &error) override;
    void serve() override;
    void stop() override;
    std::string where() const override;

private:
    struct impl;
    std::unique_ptr<impl> impl_;
};

} // namespace orvena_server
