#include "server/server_options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace orvena_server {

namespace {

bool parse_number(const char *text, unsigned long low, unsigned long high, unsigned long &value)
{
    if (text == nullptr || *text < '0' || *text > '9')
        return false;
    char *end = nullptr;
    errno = 0;
    const unsigned long got = std::strtoul(text, &end, 10);
    if (errno != 0 || *end != '\0' || got < low || got > high)
        return false;
    value = got;
    return true;
}

// The value of "--name=value" or of "--name value"; null when missing.
const char *option_value(int argc, char **argv, int &index, const char *name)
{
    const char *arg = argv[index];
    const std::size_t length = std::strlen(name);
    if (std::strncmp(arg, name, length) != 0)
        return nullptr;
    if (arg[length] == '=')
        return arg + length + 1;
    if (arg[length] != '\0' || index + 1 >= argc)
        return nullptr;
    ++index;
    return argv[index];
}

bool is_option(const char *arg, const char *name)
{
    const std::size_t length = std::strlen(name);
    return std::strncmp(arg, name, length) == 0 && (arg[length] == '\0' || arg[length] == '=');
}

} // namespace

bool parse_listen_address(const std::string &text, listen_address &address)
{
    std::string host = "127.0.0.1";
    std::string port = text;
    const std::size_t colon = text.rfind(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        else if (host.find(':') != std::string::npos)
            return false;  // an IPv6 address is written in brackets
        if (host.empty())
            host = "127.0.0.1";
    }
    unsigned long number = 0;
    if (!parse_number(port.c_str(), 1, 65535, number))
        return false;
    address.host = host;
    address.port = static_cast<unsigned short>(number);
    return true;
}

namespace {

// What one of the readers below made of an option.
enum class outcome { not_this, read, refused };

outcome read_flag(const char *arg, server_options &options)
{
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)
        options.help = true;
    else if (std::strcmp(arg, "--version") == 0)
        options.version = true;
    else if (std::strcmp(arg, "--log-text") == 0)
        options.log_text = true;
    else
        return outcome::not_this;
    return outcome::read;
}

// --http and --wyoming, with their value (i moved past it).
outcome read_address(int argc, char **argv, int &i, server_options &options, std::string &error)
{
    const char *arg = argv[i];
    if (!is_option(arg, "--http") && !is_option(arg, "--wyoming"))
        return outcome::not_this;
    const bool http = is_option(arg, "--http");
    const char *value = option_value(argc, argv, i, http ? "--http" : "--wyoming");
    listen_address &address = http ? options.http : options.wyoming;
    if (value != nullptr && parse_listen_address(value, address))
        return outcome::read;
    error = std::string(http ? "--http" : "--wyoming") + " takes HOST:PORT (e.g. 127.0.0.1:" +
            std::to_string(http ? default_http_port : default_wyoming_port) + ")";
    return outcome::refused;
}

outcome read_voices(int argc, char **argv, int &i, server_options &options, std::string &error)
{
    if (!is_option(argv[i], "--voices"))
        return outcome::not_this;
    const char *value = option_value(argc, argv, i, "--voices");
    if (value == nullptr || *value == '\0') {
        error = "--voices takes a directory";
        return outcome::refused;
    }
    options.voices_directory = value;
    return outcome::read;
}

// The numbers the options give, read as they come and set once all are
// read (a queue's default depends on the workers).
struct numbers_given {
    unsigned long workers = 0, max_input, max_queue = 0, max_connections, client_timeout, max_seconds;

    explicit numbers_given(const server_options &options)
        : max_input(options.max_input), max_connections(options.max_connections),
          client_timeout(options.client_timeout), max_seconds(options.max_seconds)
    {
    }
};

outcome read_number(int argc, char **argv, int &i, numbers_given &n, std::string &error)
{
    struct limit {
        const char *name;
        unsigned long low, high;
        unsigned long *target;
    };
    const limit limits[] = {
        {"--workers", 1, 256, &n.workers},
        {"--max-input", 1, 64ul << 20, &n.max_input},
        {"--max-queue", 1, 100000, &n.max_queue},
        {"--max-connections", 1, 100000, &n.max_connections},
        {"--client-timeout", 1, 3600, &n.client_timeout},
        {"--max-seconds", 1, 86400, &n.max_seconds},
    };
    for (const limit &l : limits) {
        if (!is_option(argv[i], l.name))
            continue;
        const char *value = option_value(argc, argv, i, l.name);
        if (parse_number(value, l.low, l.high, *l.target))
            return outcome::read;
        error = std::string(l.name) + " takes a whole number from " + std::to_string(l.low) + " to " +
                std::to_string(l.high);
        return outcome::refused;
    }
    return outcome::not_this;
}

void set_numbers(const numbers_given &n, server_options &options)
{
    const unsigned cores = std::thread::hardware_concurrency();
    options.workers = n.workers != 0 ? static_cast<unsigned>(n.workers) : (cores != 0 ? cores : 1u);
    options.max_input = n.max_input;
    options.max_queue = n.max_queue != 0 ? static_cast<unsigned>(n.max_queue) : 4u * options.workers;
    options.max_connections = static_cast<unsigned>(n.max_connections);
    options.client_timeout = static_cast<unsigned>(n.client_timeout);
    options.max_seconds = static_cast<unsigned>(n.max_seconds);
}

} // namespace

bool parse_server_options(int argc, char **argv, server_options &options, std::string &error)
{
    numbers_given numbers(options);
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        outcome o = read_flag(arg, options);
        if (o == outcome::not_this)
            o = read_address(argc, argv, i, options, error);
        if (o == outcome::not_this)
            o = read_voices(argc, argv, i, options, error);
        if (o == outcome::not_this)
            o = read_number(argc, argv, i, numbers, error);
        if (o == outcome::refused)
            return false;
        if (o == outcome::not_this) {
            error = std::string("unknown option '") + arg + "'";
            return false;
        }
    }
    if (options.http.host.empty() && options.wyoming.host.empty())
        options.http = listen_address{"127.0.0.1", default_http_port};
    set_numbers(numbers, options);
    return true;
}

std::string server_usage()
{
    return "Usage: orvena-server [OPTION]...\n"
           "Serves Polish speech over HTTP (an OpenAI-style /v1/audio/speech) and Home Assistant's\n"
           "Wyoming protocol. With neither address given it serves HTTP on 127.0.0.1:" +
           std::to_string(default_http_port) +
           ".\n\n"
           "      --http=HOST:PORT       serve HTTP there (HOST defaults to 127.0.0.1)\n"
           "      --wyoming=HOST:PORT    serve Wyoming there (HOST defaults to 127.0.0.1)\n"
           "      --voices=DIR           the voices directory (default: the library's)\n"
           "      --workers=N            engines speaking at once (default: one per core)\n"
           "      --max-input=BYTES      the longest text of one request (default 1048576)\n"
           "      --max-queue=N          requests waiting for an engine before 503 (default 4 per engine)\n"
           "      --max-connections=N    connections served at once on each address (default 4096)\n"
           "      --client-timeout=S     seconds a client may take to send or read (default 10)\n"
           "      --max-seconds=S        seconds one request may speak (default 300)\n"
           "      --log-text             log the text of each request (not logged otherwise)\n"
           "  -h, --help                 this help\n"
           "      --version              the version\n"
           "\nA server listening beyond loopback must be given that address explicitly; it has no\n"
           "authentication of its own, so put it behind a proxy that has.\n";
}

} // namespace orvena_server
