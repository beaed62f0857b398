// A progress bar on standard error for texts that take a while: the share
// done and, once a few seconds have shown the pace, the time left.
#pragma once

#include <chrono>
#include <cstddef>

namespace orvena_cli {

class progress_bar {
public:
    // Shown only when standard error is a terminal and the text is long.
    explicit progress_bar(std::size_t total);
    void update(std::size_t done);
    // Clears the bar.
    void finish();

private:
    std::size_t total_;
    bool shown_ = false;
    int drawn_ = -1;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace orvena_cli
