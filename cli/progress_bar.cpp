#include "cli/progress_bar.h"

#include <cstdio>

#include "cli/system.h"

namespace orvena_cli {

namespace {

// About half a minute of speech; shorter texts are over before a bar helps.
constexpr std::size_t long_text = 2000;
constexpr int bar_width = 40;

} // namespace

progress_bar::progress_bar(std::size_t total)
    : total_(total), shown_(total >= long_text && is_terminal(stderr))
{
}

void progress_bar::update(std::size_t done)
{
    if (!shown_ || total_ == 0)
        return;
    const int percent = static_cast<int>(done >= total_ ? 100 : done * 100 / total_);
    if (percent == drawn_)
        return;
    drawn_ = percent;
    char bar[bar_width + 1];
    const int filled = percent * bar_width / 100;
    for (int i = 0; i < bar_width; ++i)
        bar[i] = i < filled ? '#' : '.';
    bar[bar_width] = '\0';
    // The time left, from the pace so far, once that pace means something.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    char left[32] = "";
    if (elapsed >= 2.0 && percent > 0 && percent < 100) {
        const long seconds = static_cast<long>(elapsed * (100 - percent) / percent + 0.5);
        std::snprintf(left, sizeof left, "  %ld:%02ld left", seconds / 60, seconds % 60);
    }
    std::fprintf(stderr, "\rorvena: [%s] %3d%%%-16s", bar, percent, left);
    std::fflush(stderr);
}

void progress_bar::finish()
{
    if (!shown_ || drawn_ < 0)
        return;
    std::fprintf(stderr, "\r%*s\r", bar_width + 32, "");
    std::fflush(stderr);
    drawn_ = -1;
}

} // namespace orvena_cli
