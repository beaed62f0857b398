#include "cli/input_window.h"

#include <cstring>

namespace orvena_cli {

void input_window::hold_at_least(std::size_t capacity)
{
    if (end_ == 0 && capacity > capacity_) {
        bytes_.reset(new char[capacity]);
        capacity_ = capacity;
    }
}

void input_window::append(const char *data, std::size_t size)
{
    const std::size_t capacity = capacity_;
    if (size > capacity) {
        data += size - capacity;
        end_ += size - capacity;
        size = capacity;
    }
    while (size > 0) {
        const std::size_t at = static_cast<std::size_t>(end_ % capacity);
        const std::size_t part = size < capacity - at ? size : capacity - at;
        std::memcpy(bytes_.get() + at, data, part);
        data += part;
        size -= part;
        end_ += part;
    }
}

bool input_window::holds(uint64_t offset, std::size_t length) const
{
    const uint64_t start = end_ > capacity_ ? end_ - capacity_ : 0;
    return offset >= start && offset <= end_ && length <= end_ - offset;
}

std::string input_window::bytes_at(uint64_t offset, std::size_t length) const
{
    std::string out;
    if (!holds(offset, length))
        return out;
    out.reserve(length);
    const std::size_t capacity = capacity_;
    while (out.size() < length) {
        const std::size_t at = static_cast<std::size_t>((offset + out.size()) % capacity);
        const std::size_t part = length - out.size() < capacity - at ? length - out.size() : capacity - at;
        out.append(bytes_.get() + at, part);
    }
    return out;
}

} // namespace orvena_cli
