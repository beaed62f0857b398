// Speaks one message at a time on a thread of its own, while the reading
// thread stays free to take STOP and PAUSE.
//
// The engine walks the message phrase by phrase; its audio is handed on in
// blocks of a tenth of a second, never more than a quarter of a second
// ahead of the time it takes to hear, so that an index mark is reported as
// the audio reaches it and a stop is heard at once. The speaking thread
// writes the message's answer and events itself, in this order:
//
//   200 OK SPEAKING, 701 BEGIN, then audio and 700 index marks, then one of
//   702 END, 703 STOP (after STOP, or at once for a document the engine
//   refuses: malformed SSML or UTF-8), 704 PAUSE (after PAUSE: at the next
//   index mark, or in front of the next phrase when the phrase being heard
//   has none; in a document that holds the server's own marks, __spd_...,
//   only at one of those, since the server resumes from them and completes
//   a pause only there; with none of them left the message runs to its end)
//
// A message the server waits on always ends in one of these events: a 3xx
// answer to a message leaves its client without any.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include <orvena/orvena_text.h>

#include "speechd/audio_route.h"
#include "speechd/module_output.h"

namespace orvena_speechd {

class speaker {
public:
    speaker(orvena_engine *engine, module_output &output, audio_route &audio);
    speaker(const speaker &) = delete;
    speaker &operator=(const speaker &) = delete;
    ~speaker();

    // Begins a message; returns once its answer has been written.
    void speak(const std::string &document, const orvena_settings &settings);
    // Answers a message that cannot be spoken (why goes to the log) as one
    // stopped at once; only while not busy.
    void refuse(const std::string &why);
    // Whether a message is being spoken (its last event not yet written).
    bool busy() const { return busy_.load(); }
    void stop();
    void pause();
    // Stops and waits for the thread.
    void finish();

    // Called by the engine.
    int take_audio(const short *samples, std::size_t count);
    int take_event(const orvena_event &event);

private:
    void run();
    bool accept();
    bool report_marks_up_to(uint64_t sample);
    bool pauses_at(const std::string &mark) const;
    bool wait_for_time_of(uint64_t sample);
    void settle();

    orvena_engine *engine_;
    module_output &output_;
    audio_route &audio_;
    std::thread thread_;
    std::atomic<bool> busy_{false};
    std::atomic<bool> stop_requested_{false};
    std::atomic<bool> pause_requested_{false};

    std::mutex mutex_; // guards answered_ and the waits
    std::condition_variable changed_;
    bool answered_ = false; // the message's answer has been written

    // The message being spoken (the speaking thread's own).
    std::string document_;
    orvena_speech speech_{};
    bool accepted_ = false;
    bool server_marks_ = false; // the document holds the server's own marks
    bool paused_ = false;
    uint64_t sent_ = 0;
    std::chrono::steady_clock::time_point first_audio_;
    std::deque<std::pair<uint64_t, std::string>> marks_;
};

} // namespace orvena_speechd
