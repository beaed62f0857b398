#include <cstdio>
#include <ctime>
#include <mutex>

#include <nlohmann/json.hpp>

#include "server/server_state.h"

namespace orvena_server {

void log_request(const server_state &state, const std::string &line, const std::string &text)
{
    static std::mutex one_line_at_a_time;
    char when[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    if (gmtime_r(&now, &parts) != nullptr)
        std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &parts);
    std::string shown;
    // The text is quoted as JSON, so that no control character of a
    // client's reaches the terminal or splits the line.
    if (state.options.log_text && !text.empty())
        shown = " text=" + nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::lock_guard<std::mutex> lock(one_line_at_a_time);
    std::fprintf(stderr, "%s %s%s\n", when, line.c_str(), shown.c_str());
}

} // namespace orvena_server
