// The server's command line: addresses, limits and their errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "server/server_options.h"

using namespace orvena_server;

namespace {

// Takes args by value, since it adds the program's name in front and hands out writable pointers
// into the strings. The pointers are gathered after the insert, which may move the strings, and
// they hold until the call returns.
bool parse(std::vector<std::string> args, server_options &options, std::string &error)
{
    args.insert(args.begin(), "orvena-server");
    std::vector<char *> argv;
    for (std::string &a : args)
        argv.push_back(a.data());
    return parse_server_options(static_cast<int>(argv.size()), argv.data(), options, error);
}

} // namespace

TEST(ServerOptions, AddressesDefaultToLoopback)
{
    struct row {
        const char *text;
        bool valid;
        const char *host;
        unsigned short port;
    };
    // A port alone, with or without its colon, gets the loopback host. An IPv6 host needs
    // brackets, which are not kept in the host; without them the last colon of ::1:8100 would be
    // ambiguous. Ports run from 1 to 65535 with nothing after the digits.
    const row rows[] = {
        {"127.0.0.1:8100", true, "127.0.0.1", 8100}, {":9000", true, "127.0.0.1", 9000},
        {"9000", true, "127.0.0.1", 9000},           {"0.0.0.0:80", true, "0.0.0.0", 80},
        {"[::1]:8100", true, "::1", 8100},           {"localhost:1", true, "localhost", 1},
        {"::1:8100", false, "", 0},                  {"host:0", false, "", 0},
        {"host:65536", false, "", 0},                {"host:", false, "", 0},
        {"host:80x", false, "", 0},                  {"", false, "", 0},
    };
    for (const row &r : rows) {
        listen_address a;
        EXPECT_EQ(parse_listen_address(r.text, a), r.valid) << r.text;
        // In the refused rows host and port are only fillers and are not compared.
        if (r.valid) {
            EXPECT_EQ(a.host, r.host) << r.text;
            EXPECT_EQ(a.port, r.port) << r.text;
        }
    }
}

TEST(ServerOptions, WithNoAddressItServesHttpOnLoopbackOnly)
{
    server_options o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error)) << error;
    EXPECT_EQ(o.http.host, "127.0.0.1");
    EXPECT_EQ(o.http.port, default_http_port);
    EXPECT_TRUE(o.wyoming.host.empty());
    EXPECT_GE(o.workers, 1u);
    // The queue's default follows the workers: 4 workers give 16 places.
    EXPECT_EQ(o.max_queue, 4 * o.workers);
    EXPECT_EQ(o.max_input, 1u << 20);

    server_options w;
    ASSERT_TRUE(parse({"--wyoming", "10300"}, w, error)) << error;
    // Asking for Wyoming alone drops the HTTP default, and its host stays empty. A bare port is
    // completed with the loopback host here too.
    EXPECT_TRUE(w.http.host.empty());
    EXPECT_EQ(w.wyoming.host, "127.0.0.1");
}

TEST(ServerOptions, LimitsAreCheckedAndNamed)
{
    struct row {
        std::vector<std::string> args;
        const char *error_part;        // "" when valid
    };
    // Values may follow an equals sign or come as the next argument; the first row mixes both.
    const row rows[] = {
        {{"--workers=3", "--max-queue", "7", "--max-input=100"}, ""},
        {{"--workers=0"}, "--workers takes a whole number from 1"},
        {{"--workers=-1"}, "--workers"},
        {{"--max-input=1e6"}, "--max-input"},
        {{"--max-queue"}, "--max-queue"},
        {{"--http=nowhere:port"}, "--http takes HOST:PORT"},
        {{"--voices="}, "--voices takes a directory"},
        {{"--listen"}, "unknown option '--listen'"},
    };
    for (const row &r : rows) {
        server_options o;
        std::string error;
        const bool ok = parse(r.args, o, error);
        // An empty error_part also says that the row must parse.
        EXPECT_EQ(ok, r.error_part[0] == '\0') << r.args[0] << ": " << error;
        // Looking for an empty string succeeds at 0, so this check holds for the valid row
        // whatever error contains.
        EXPECT_NE(error.find(r.error_part), std::string::npos) << r.args[0] << ": " << error;
        if (ok && r.args[0] == "--workers=3") {
            EXPECT_EQ(o.workers, 3u);
            // The given 7 wins over the 12 that three workers would bring.
            EXPECT_EQ(o.max_queue, 7u);
            EXPECT_EQ(o.max_input, 100u);
        }
    }
}
