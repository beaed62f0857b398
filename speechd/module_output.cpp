/*
 * Writes whole strings to one descriptor under a mutex, so that text from two threads does not
 * mix, and remembers a failed write.
 */
#include "speechd/module_output.h"

#include <cerrno>
#include <unistd.h>

namespace orvena_speechd {

bool module_output::send(const std::string &text)
{
    std::lock_guard<std::mutex> hold(mutex_);
    return send_locked(text);
}

bool module_output::send_locked(const std::string &text)
{
    if (broken_)
        return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd_, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // Stays set, because part of the text may already be out and later lines would follow
            // a torn one.
            broken_ = true;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool module_output::broken() const
{
    std::lock_guard<std::mutex> hold(mutex_);
    return broken_;
}

} // namespace orvena_speechd
