#include "speechd/speaker.h"

#include <algorithm>
#include <cstdio>

namespace orvena_speechd {

namespace {

// Audio goes out in blocks of a tenth of a second, at most a quarter of a
// second ahead of its time.
constexpr std::size_t block_samples = ORVENA_SAMPLE_RATE / 10;
constexpr uint64_t lead_samples = ORVENA_SAMPLE_RATE / 4;
// The server's own index marks, put at the ends of sentences, begin so.
constexpr const char server_mark_prefix[] = "__spd_";
// A message's answer and first event, and the event of one that ends unfinished.
constexpr const char speaking[] = "200 OK SPEAKING\n701 BEGIN\n";
constexpr const char stopped[] = "703 STOP\n";

int on_audio(void *user, const short *samples, std::size_t count)
{
    return static_cast<speaker *>(user)->take_audio(samples, count);
}

int on_event(void *user, const orvena_event *event)
{
    return static_cast<speaker *>(user)->take_event(*event);
}

} // namespace

speaker::speaker(orvena_engine *engine, module_output &output, audio_route &audio)
    : engine_(engine), output_(output), audio_(audio)
{
}

speaker::~speaker()
{
    finish();
}

void speaker::speak(const std::string &document, const orvena_settings &settings)
{
    if (thread_.joinable())
        thread_.join();
    document_ = document;
    speech_ = ORVENA_SPEECH_DEFAULTS;
    // A screen reader must never go silent: broken markup is dropped and
    // its text spoken, and the speech starts with the first sentence.
    speech_.flags = ORVENA_SSML | ORVENA_SSML_LENIENT;
    speech_.settings = settings;
    speech_.on_audio = on_audio;
    speech_.on_event = on_event;
    speech_.user = this;
    accepted_ = false;
    server_marks_ = document.find(server_mark_prefix) != std::string::npos;
    paused_ = false;
    sent_ = 0;
    marks_.clear();
    stop_requested_ = false;
    pause_requested_ = false;
    {
        std::lock_guard<std::mutex> hold(mutex_);
        answered_ = false;
    }
    busy_ = true;
    audio_.begin_message(document_, settings);
    thread_ = std::thread([this] { run(); });
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait(hold, [this] { return answered_; });
}

void speaker::stop()
{
    if (!busy_)
        return;
    stop_requested_ = true;
    std::lock_guard<std::mutex> hold(mutex_);
    changed_.notify_all();
}

void speaker::pause()
{
    if (busy_)
        pause_requested_ = true;
}

void speaker::finish()
{
    stop();
    if (thread_.joinable())
        thread_.join();
}

void speaker::settle()
{
    std::lock_guard<std::mutex> hold(mutex_);
    answered_ = true;
    changed_.notify_all();
}

bool speaker::accept()
{
    if (accepted_)
        return true;
    accepted_ = true;
    const bool sent = output_.send(speaking);
    settle();
    return sent;
}

void speaker::run()
{
    const int status = orvena_speak_text(engine_, document_.data(), document_.size(), &speech_);
    // A document the engine refuses (malformed SSML or UTF-8) is found
    // before anything is spoken; it ends as a message stopped.
    const bool failed = status < 0;
    if (failed)
        std::fprintf(stderr, "sd_orvena: %s\n", orvena_engine_message(engine_));
    accept();
    if (!failed && !stop_requested_ && !paused_)
        report_marks_up_to(UINT64_MAX);
    audio_.end_message(failed || stop_requested_ || paused_);
    {
        // The last event and the end of busy go together, so that the
        // next message never finds this one still speaking.
        std::lock_guard<std::mutex> hold(output_.lock());
        output_.send_locked(failed || stop_requested_ ? stopped
                            : paused_                 ? "704 PAUSE\n"
                                                      : "702 END\n");
        busy_ = false;
    }
}

void speaker::refuse(const std::string &why)
{
    std::fprintf(stderr, "sd_orvena: %s\n", why.c_str());
    output_.send(std::string(speaking) + stopped);
}

bool speaker::report_marks_up_to(uint64_t sample)
{
    while (!marks_.empty() && marks_.front().first <= sample) {
        if (!output_.send("700-" + marks_.front().second + "\n700 INDEX MARK\n"))
            return false;
        const bool pause_here = pauses_at(marks_.front().second);
        marks_.pop_front();
        // A pause takes effect at the mark reached, where the server resumes.
        if (pause_requested_ && pause_here) {
            paused_ = true;
            return false;
        }
    }
    return true;
}

bool speaker::pauses_at(const std::string &mark) const
{
    return !server_marks_ || mark.compare(0, sizeof server_mark_prefix - 1, server_mark_prefix) == 0;
}

bool speaker::wait_for_time_of(uint64_t sample)
{
    if (sample <= lead_samples)
        return !stop_requested_;
    const auto due = first_audio_ + std::chrono::microseconds((sample - lead_samples) * 1000000u / ORVENA_SAMPLE_RATE);
    std::unique_lock<std::mutex> hold(mutex_);
    changed_.wait_until(hold, due, [this] { return stop_requested_.load(); });
    return !stop_requested_;
}

int speaker::take_event(const orvena_event &event)
{
    if (!accept() || stop_requested_)
        return 1;
    if (event.type != ORVENA_EVENT_MARK)
        return 0;
    // A mark's name reaches the server on a line of its own.
    std::string name = event.name != nullptr ? event.name : "";
    std::replace(name.begin(), name.end(), '\n', ' ');
    marks_.emplace_back(event.first_sample, std::move(name));
    return report_marks_up_to(sent_) ? 0 : 1;
}

int speaker::take_audio(const short *samples, std::size_t count)
{
    if (!accept() || stop_requested_)
        return 1;
    if (sent_ == 0)
        first_audio_ = std::chrono::steady_clock::now();
    // A pause asked for while the last phrase was heard, with no mark at
    // its end, falls in front of this one (after the marks standing there),
    // unless it waits for one of the server's marks.
    if (pause_requested_ && sent_ > 0 && !server_marks_) {
        paused_ = true;
        return 1;
    }
    const uint64_t start = sent_;
    const uint64_t end = start + count;
    while (sent_ < end) {
        if (!report_marks_up_to(sent_))
            return 1;
        uint64_t next = std::min<uint64_t>(end, sent_ + block_samples);
        if (!marks_.empty() && marks_.front().first > sent_)
            next = std::min(next, marks_.front().first);
        if (!wait_for_time_of(sent_))
            return 1;
        const auto *block = reinterpret_cast<const int16_t *>(samples + (sent_ - start));
        if (!audio_.send(block, static_cast<std::size_t>(next - sent_)))
            return 1;
        sent_ = next;
    }
    return report_marks_up_to(sent_) ? 0 : 1;
}

} // namespace orvena_speechd
