// Where the text comes from: the arguments, a file, or standard input,
// read a part at a time so that a text of any length takes no more memory
// than one part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/options.h"

namespace orvena_cli {

constexpr std::size_t text_part_size = 64 * 1024;
// The longest text read whole (an SSML document): a bound on the memory a
// document takes, so that an endless input such as /dev/zero is refused
// instead of filling the memory.
constexpr std::size_t most_whole_text_bytes = std::size_t{256} << 20;

class text_input {
public:
    text_input() = default;
    text_input(const text_input &) = delete;
    text_input &operator=(const text_input &) = delete;
    ~text_input();

    // Opens the input the options name. False with a message.
    bool open(const options &opts, std::string &error);
    // Reads the next part, up to size bytes; got is 0 at the end. False
    // with a message when the input cannot be read.
    bool read(char *buffer, std::size_t size, std::size_t &got, std::string &error);
    // Reads all that is left, at most most_whole_text_bytes.
    bool read_all(std::string &text, std::string &error);

    // How messages name it: "the text", "standard input" or the file name.
    const std::string &name() const { return name_; }
    // Its length when known beforehand, else 0.
    uint64_t size() const { return size_; }
    // The file or standard input it is read from; nullptr for arguments.
    std::FILE *stream() const { return file_; }

private:
    std::string name_;
    std::string arguments_;  // the arguments joined by blanks
    std::size_t taken_ = 0;  // bytes of arguments_ read
    std::FILE *file_ = nullptr;
    bool owned_ = false;
    uint64_t size_ = 0;
};

} // namespace orvena_cli
