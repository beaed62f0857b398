// What orvena-server is told on its command line: where to listen, which
// voices to serve, and the limits that keep it standing under load.
#pragma once

#include <cstddef>
#include <string>

namespace orvena_server {

struct listen_address {
    std::string host;                 // a numeric address or a name; "" when not listening
    unsigned short port = 0;
};

struct server_options {
    listen_address http;
    listen_address wyoming;
    std::string voices_directory;     // "" for the library's
    unsigned workers = 0;             // engines; 0: one per core
    std::size_t max_input = 1u << 20; // bytes of text in one request
    unsigned max_queue = 0;           // requests waiting for an engine; 0: four per engine
    unsigned max_connections = 4096;  // connections served at once, on each address
    unsigned client_timeout = 10;     // seconds a client may take to send a request or read audio
    unsigned max_seconds = 300;       // seconds one request may speak
    bool log_text = false;            // whether the log shows what was spoken
    bool help = false;
    bool version = false;
};

// The addresses used when none is given: loopback only.
constexpr unsigned short default_http_port = 8100;
constexpr unsigned short default_wyoming_port = 10200;

// Reads the command line; false with a message on a usage error.
bool parse_server_options(int argc, char **argv, server_options &options, std::string &error);
// "HOST:PORT", "[v6]:PORT", ":PORT" or "PORT" (loopback); false when it is none of them.
bool parse_listen_address(const std::string &text, listen_address &address);
std::string server_usage();

} // namespace orvena_server
