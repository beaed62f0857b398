// The most recent part of the input, kept so that a word can be cut out of
// the text when the engine reports it: the engine's events refer to text a
// few thousand bytes behind the end of what it has been given, never more,
// so a window of fixed size serves a text of any length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace orvena_cli {

constexpr std::size_t input_window_size = 256 * 1024;

class input_window {
public:
    // The bytes are left as the allocator gives them (fresh pages from the
    // system, touched only as the input fills them).
    explicit input_window(std::size_t capacity = input_window_size)
        : bytes_(new char[capacity]), capacity_(capacity)
    {
    }

    // Makes room for capacity bytes (a text read whole); only before the
    // first append.
    void hold_at_least(std::size_t capacity);
    // Adds the next bytes of the input.
    void append(const char *data, std::size_t size);
    // Whether [offset, offset + length) of the input is still held.
    bool holds(uint64_t offset, std::size_t length) const;
    // Those bytes; "" when they are not held.
    std::string bytes_at(uint64_t offset, std::size_t length) const;
    // Bytes taken so far.
    uint64_t end() const { return end_; }

private:
    std::unique_ptr<char[]> bytes_;  // a ring: input byte n at n % capacity_
    std::size_t capacity_;
    uint64_t end_ = 0;
};

} // namespace orvena_cli
