// The HTTP library's connections, each served by a thread of its own up
// to a bound, so that clients who hold a connection open without sending
// (or without reading) keep only their own thread waiting until their
// time runs out; past the bound, connections wait their turn.
#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

namespace orvena_server {

class connection_threads final : public httplib::TaskQueue {
public:
    explicit connection_threads(unsigned most) : most_(most) {}
    void enqueue(std::function<void()> serve) override;
    // Waits until every connection taken has been served.
    void shutdown() override;

private:
    void run(std::function<void()> serve);

    const unsigned most_;
    unsigned running_ = 0;
    std::deque<std::function<void()>> waiting_;
    std::mutex mutex_;
    std::condition_variable idle_;
};

} // namespace orvena_server
