// A fixed set of engines shared by the requests. A request leases one for
// the whole of its speech; when all are busy it waits in a bounded queue,
// and beyond that it is turned away at once, so that the server's memory
// and latency stay bounded whatever the clients do.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include <orvena/orvena_text.h>

namespace orvena_server {

class engine_pool;

// One engine, held until the lease goes.
class engine_lease {
public:
    engine_lease() = default;
    engine_lease(engine_lease &&other) noexcept;
    engine_lease &operator=(engine_lease &&other) noexcept;
    engine_lease(const engine_lease &) = delete;
    engine_lease &operator=(const engine_lease &) = delete;
    ~engine_lease();

    explicit operator bool() const { return pool_ != nullptr; }
    orvena_engine *engine() const;
    // Loads the named voice unless the engine holds it already: ORVENA_OK
    // or the library's error, whose message orvena_engine_message() gives.
    int use_voice(const std::string &voices_directory, const std::string &name);

private:
    friend class engine_pool;
    engine_lease(engine_pool *pool, std::size_t slot) : pool_(pool), slot_(slot) {}
    engine_pool *pool_ = nullptr;
    std::size_t slot_ = 0;
};

enum class lease_refusal { none, queue_full, waited_too_long, stopping };

class engine_pool {
public:
    // False from ready() when an engine could not be made.
    engine_pool(unsigned engines, unsigned max_queue);
    engine_pool(const engine_pool &) = delete;
    engine_pool &operator=(const engine_pool &) = delete;
    ~engine_pool();

    bool ready() const { return ready_; }
    // An engine, waiting at most wait for one; an empty lease and the
    // reason when the queue is full, the wait ran out or the pool stops.
    engine_lease lease(std::chrono::milliseconds wait, lease_refusal &refusal);
    // Turns every later lease away; leases already held run on.
    void stop();
    std::size_t size() const { return engines_.size(); }
    std::size_t waiting() const;

private:
    friend class engine_lease;
    void give_back(std::size_t slot);

    struct engine_slot {
        orvena_engine *engine = nullptr;
        std::string voice;            // the voice it holds, "" for none
    };
    std::vector<engine_slot> engines_;
    std::vector<std::size_t> free_;
    unsigned max_queue_;
    std::size_t waiting_ = 0;
    bool stopping_ = false;
    bool ready_ = true;
    mutable std::mutex mutex_;
    std::condition_variable freed_;
};

} // namespace orvena_server
