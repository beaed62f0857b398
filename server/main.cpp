// orvena-server: Polish speech for programs on the same machine or
// network, over HTTP and Wyoming, from a pool of engines.
#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/engine_pool.h"
#include "server/http_service.h"
#include "server/server_options.h"
#include "server/server_state.h"
#include "server/wyoming_service.h"

using namespace orvena_server;

namespace {

constexpr int exit_ok = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

void complain(const std::string &message) { std::fprintf(stderr, "orvena-server: %s\n", message.c_str()); }

// Every thread inherits a mask without the stopping signals, so that one
// thread takes them with sigwait; a broken connection is an error of a
// write, never a signal.
sigset_t stopping_signals()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

int serve(server_state &state)
{
    std::vector<std::unique_ptr<listening_service>> services;
    if (!state.options.http.host.empty())
        services.push_back(std::make_unique<http_service>(state));
    if (!state.options.wyoming.host.empty())
        services.push_back(std::make_unique<wyoming_service>(state));
    std::string error;
    std::string serving = std::to_string(state.engines->size()) + " engines";
    for (const auto &service : services) {
        if (!service->bind(error)) {
            complain(error);
            return exit_failed;
        }
        serving += ", " + service->where();
    }
    std::vector<std::thread> threads;
    for (const auto &service : services)
        threads.emplace_back([&service] { service->serve(); });
    complain(serving);

    const sigset_t set = stopping_signals();
    int signal_number = 0;
    sigwait(&set, &signal_number);
    complain("stopping (signal " + std::to_string(signal_number) + "): finishing the requests under way");
    state.stopping = true;
    state.engines->stop();
    for (const auto &service : services)
        service->stop();
    for (std::thread &t : threads)
        t.join();
    return exit_ok;
}

} // namespace

int main(int argc, char **argv)
{
    const sigset_t set = stopping_signals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    server_state state;
    std::string error;
    if (!parse_server_options(argc, argv, state.options, error)) {
        complain(error);
        std::fprintf(stderr, "Try 'orvena-server --help' for more information.\n");
        return exit_usage;
    }
    if (state.options.help) {
        std::fputs(server_usage().c_str(), stdout);
        return exit_ok;
    }
    if (state.options.version) {
        std::printf("orvena-server %s\n", ORVENA_SERVER_VERSION);
        return exit_ok;
    }
    if (!state.voices.read(state.options.voices_directory, error)) {
        complain(error);
        return exit_failed;
    }
    engine_pool engines(state.options.workers, state.options.max_queue);
    if (!engines.ready()) {
        complain("out of memory for " + std::to_string(state.options.workers) + " engines");
        return exit_failed;
    }
    state.engines = &engines;
    return serve(state);
}
