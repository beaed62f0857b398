#include "server/engine_pool.h"

#include <utility>

namespace orvena_server {

engine_lease::engine_lease(engine_lease &&other) noexcept : pool_(other.pool_), slot_(other.slot_)
{
    other.pool_ = nullptr;
}

engine_lease &engine_lease::operator=(engine_lease &&other) noexcept
{
    if (this != &other) {
        if (pool_ != nullptr)
            pool_->give_back(slot_);
        pool_ = std::exchange(other.pool_, nullptr);
        slot_ = other.slot_;
    }
    return *this;
}

engine_lease::~engine_lease()
{
    if (pool_ != nullptr)
        pool_->give_back(slot_);
}

orvena_engine *engine_lease::engine() const
{
    return pool_->engines_[slot_].engine;
}

int engine_lease::use_voice(const std::string &voices_directory, const std::string &name)
{
    // Only this lease touches its slot, so the voice is read without the lock.
    std::string &held = pool_->engines_[slot_].voice;
    if (held == name)
        return ORVENA_OK;
    held.clear();
    const int status = orvena_engine_load_named_voice(
        engine(), voices_directory.empty() ? nullptr : voices_directory.c_str(), name.c_str());
    if (status == ORVENA_OK)
        held = name;
    return status;
}

engine_pool::engine_pool(unsigned engines, unsigned max_queue) : max_queue_(max_queue)
{
    engines_.resize(engines);
    for (std::size_t i = 0; i < engines_.size(); ++i) {
        engines_[i].engine = orvena_engine_create();
        if (engines_[i].engine == nullptr)
            ready_ = false;
        free_.push_back(engines_.size() - 1 - i);
    }
}

engine_pool::~engine_pool()
{
    for (engine_slot &s : engines_)
        orvena_engine_destroy(s.engine);
}

engine_lease engine_pool::lease(std::chrono::milliseconds wait, lease_refusal &refusal)
{
    std::unique_lock<std::mutex> lock(mutex_);
    refusal = lease_refusal::none;
    if (stopping_) {
        refusal = lease_refusal::stopping;
        return {};
    }
    if (free_.empty()) {
        if (waiting_ >= max_queue_) {
            refusal = lease_refusal::queue_full;
            return {};
        }
        ++waiting_;
        const bool got = freed_.wait_for(lock, wait, [this] { return stopping_ || !free_.empty(); });
        --waiting_;
        if (stopping_) {
            refusal = lease_refusal::stopping;
            return {};
        }
        if (!got) {
            refusal = lease_refusal::waited_too_long;
            return {};
        }
    }
    const std::size_t chosen = free_.back();
    free_.pop_back();
    return engine_lease(this, chosen);
}

void engine_pool::give_back(std::size_t slot)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        free_.push_back(slot);
    }
    freed_.notify_one();
}

void engine_pool::stop()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    freed_.notify_all();
}

std::size_t engine_pool::waiting() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return waiting_;
}

} // namespace orvena_server
