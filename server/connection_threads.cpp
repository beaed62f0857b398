#include "server/connection_threads.h"

#include <pthread.h>

#include <memory>
#include <utility>

namespace orvena_server {

namespace {

// A connection's thread needs little stack: the speech runs on it, but
// the engine's memory is its own.
constexpr std::size_t connection_stack = 512 * 1024;

struct started_work {
    connection_threads *queue;
    std::function<void()> serve;
};

} // namespace

void connection_threads::enqueue(std::function<void()> serve)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_ >= most_) {
            waiting_.push_back(std::move(serve));
            return;
        }
        ++running_;
    }
    // A thread of our own, detached: it serves this connection and then
    // whatever waits, and counts itself out when nothing does.
    auto work = std::make_unique<started_work>(started_work{this, std::move(serve)});
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, connection_stack);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread;
    const int failed = pthread_create(
        &thread, &attributes,
        [](void *raw) -> void * {
            std::unique_ptr<started_work> w(static_cast<started_work *>(raw));
            w->queue->run(std::move(w->serve));
            return nullptr;
        },
        work.get());
    pthread_attr_destroy(&attributes);
    if (failed == 0) {
        work.release();
        return;
    }
    // No thread to be had: the connection waits for one that ends, or,
    // when none is running, is served on this thread.
    std::function<void()> now;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (running_ > 1) {
            --running_;
            waiting_.push_back(std::move(work->serve));
            return;
        }
        now = std::move(work->serve);
    }
    run(std::move(now));
}

void connection_threads::run(std::function<void()> serve)
{
    for (;;) {
        serve();
        std::lock_guard<std::mutex> lock(mutex_);
        if (waiting_.empty()) {
            if (--running_ == 0)
                idle_.notify_all();
            return;
        }
        serve = std::move(waiting_.front());
        waiting_.pop_front();
    }
}

void connection_threads::shutdown()
{
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return running_ == 0 && waiting_.empty(); });
}

} // namespace orvena_server
