// The module's standard output: answers and events, whole lines at a
// time, from the reading thread and the speaking thread at once.
#pragma once

#include <mutex>
#include <string>

namespace orvena_speechd {

class module_output {
public:
    explicit module_output(int fd) : fd_(fd) {}

    // Writes text whole (false once the server is gone: then nothing more is written).
    bool send(const std::string &text);
    // Writes a line, adding its LF.
    bool send_line(const std::string &line) { return send(line + "\n"); }
    bool broken() const;

    // Held while something must be written with no other line in between.
    std::mutex &lock() { return mutex_; }
    // send() for a caller that holds lock().
    bool send_locked(const std::string &text);

private:
    int fd_;
    mutable std::mutex mutex_;
    bool broken_ = false;
};

} // namespace orvena_speechd
