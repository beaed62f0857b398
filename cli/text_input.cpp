#include "cli/text_input.h"

#include <cerrno>
#include <cstring>

#include "cli/message_text.h"
#include "cli/system.h"

namespace orvena_cli {

text_input::~text_input()
{
    if (file_ != nullptr && owned_)
        std::fclose(file_);
}

bool text_input::open(const options &opts, std::string &error)
{
    if (!opts.has_input_file && !opts.text_arguments.empty()) {
        name_ = "the text";
        for (std::size_t i = 0; i < opts.text_arguments.size(); ++i)
            arguments_ += (i == 0 ? "" : " ") + opts.text_arguments[i];
        size_ = arguments_.size();
        return true;
    }
    if (!opts.has_input_file || opts.input_file == "-") {
        name_ = "standard input";
        if (!standard_input_open()) {
            error = "standard input is closed: give the text as arguments or with -f FILE";
            return false;
        }
        file_ = stdin;
        size_ = file_size(file_);
        return true;
    }
    name_ = opts.input_file;
    file_ = std::fopen(opts.input_file.c_str(), "rb");
    if (file_ == nullptr) {
        error = "cannot read " + name_ + ": " + reason_for(errno);
        return false;
    }
    owned_ = true;
    size_ = file_size(file_);
    return true;
}

bool text_input::read(char *buffer, std::size_t size, std::size_t &got, std::string &error)
{
    if (file_ == nullptr) {
        got = arguments_.size() - taken_ < size ? arguments_.size() - taken_ : size;
        std::memcpy(buffer, arguments_.data() + taken_, got);
        taken_ += got;
        return true;
    }
    // A pipe's text is spoken as it arrives, not once a whole part has come.
    const long read = read_some(file_, buffer, size);
    if (read < 0) {
        error = "cannot read " + name_ + ": " + reason_for(errno);
        got = 0;
        return false;
    }
    got = static_cast<std::size_t>(read);
    return true;
}

bool text_input::read_all(std::string &text, std::string &error)
{
    const auto too_long = [&] {
        error = name_ + " is longer than " + std::to_string(most_whole_text_bytes >> 20) +
                " MB, the most an SSML document may be (it is read whole); split it into smaller documents";
        return false;
    };
    if (size_ > most_whole_text_bytes)
        return too_long();
    char buffer[text_part_size];
    for (;;) {
        std::size_t got = 0;
        if (!read(buffer, sizeof buffer, got, error))
            return false;
        if (got == 0)
            return true;
        if (got > most_whole_text_bytes - text.size())
            return too_long();
        text.append(buffer, got);
    }
}

} // namespace orvena_cli
