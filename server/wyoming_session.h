// One Wyoming connection's conversation, apart from its socket: events in,
// the bytes to send back out through a writer that says whether they went.
#pragma once

#include <functional>
#include <string>

#include "server/server_state.h"
#include "server/wyoming_framing.h"

namespace orvena_server {

// False when the bytes could not be sent (the peer has gone).
using wyoming_writer = std::function<bool(const std::string &bytes)>;

// Answers one event; false when the connection should close.
bool answer_wyoming_event(server_state &state, const wyoming_event &event, const wyoming_writer &write,
                          const std::string &client);

// The info event's data.
nlohmann::json wyoming_info(const server_state &state);

} // namespace orvena_server
