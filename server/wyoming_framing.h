// Wyoming's framing: each event is a JSON header on one line, then
// data_length bytes of JSON data (merged into the header's "data"), then
// payload_length bytes of payload. The reader takes bytes as they come
// and hands out whole events; every length it accepts is bounded, so a
// hostile peer cannot make it hold more than those limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace orvena_server {

struct wyoming_event {
    std::string type;
    nlohmann::json data = nlohmann::json::object();
    std::string payload;
};

struct wyoming_limits {
    std::size_t header = 64 * 1024;
    std::size_t data = 8u << 20;
    std::size_t payload = 1u << 20;
};

class wyoming_reader {
public:
    explicit wyoming_reader(wyoming_limits limits = {}) : limits_(limits) {}

    enum class result { event, need_more, malformed };
    // Appends bytes read from the peer.
    void feed(const char *bytes, std::size_t count) { buffer_.append(bytes, count); }
    // The next whole event; malformed (with a message) when the stream
    // breaks the framing, after which nothing more is read.
    result next(wyoming_event &event, std::string &error);
    // Whether an event has begun but not yet arrived whole.
    bool inside_event() const { return !buffer_.empty(); }

private:
    result fail(std::string message, std::string &error);

    wyoming_limits limits_;
    std::string buffer_;
    bool broken_ = false;
};

// The bytes of one event: its header line (with data_length and
// payload_length when they are not empty), data and payload.
std::string write_wyoming_event(const std::string &type, const nlohmann::json &data, const std::string &payload = "");

} // namespace orvena_server
