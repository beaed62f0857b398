#include "server/speech_order.h"

#include <cmath>

namespace orvena_server {

namespace {

struct speech_run {
    const sample_sink *sink;
    std::chrono::steady_clock::time_point deadline;
    speech_result result;
};

int take_audio(void *user, const short *samples, std::size_t count)
{
    auto &run = *static_cast<speech_run *>(user);
    if (std::chrono::steady_clock::now() > run.deadline) {
        run.result.out_of_time = true;
        return 1;
    }
    if (!(*run.sink)(reinterpret_cast<const int16_t *>(samples), count)) {
        run.result.client_gone = true;
        return 1;
    }
    run.result.samples += count;
    return 0;
}

} // namespace

speech_result speak_order(engine_lease &lease, const std::string &voices_directory, const speech_order &order,
                          const sample_sink &sink, std::chrono::steady_clock::time_point deadline)
{
    speech_run run{&sink, deadline, {}};
    run.result.status = lease.use_voice(voices_directory, order.voice);
    if (run.result.status != ORVENA_OK) {
        run.result.message = orvena_engine_message(lease.engine());
        return run.result;
    }
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.input = ORVENA_INPUT_UTF8;
    speech.flags = order.ssml ? ORVENA_SSML : 0u;
    speech.settings.tempo = order.tempo;
    speech.on_audio = take_audio;
    speech.user = &run;
    run.result.status = orvena_speak_text(lease.engine(), order.text.data(), order.text.size(), &speech);
    if (run.result.status < 0)
        run.result.message = orvena_engine_message(lease.engine());
    return run.result;
}

bool looks_like_ssml(const std::string &text)
{
    std::size_t i = 0;
    auto skip_blanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n'))
            ++i;
    };
    skip_blanks();
    if (text.compare(i, 3, "\xEF\xBB\xBF") == 0) {
        i += 3;
        skip_blanks();
    }
    if (text.compare(i, 5, "<?xml") == 0) {
        const std::size_t end = text.find("?>", i);
        if (end == std::string::npos)
            return false;
        i = end + 2;
        skip_blanks();
    }
    return text.compare(i, 6, "<speak") == 0 &&
           (i + 6 == text.size() || text[i + 6] == '>' || text[i + 6] == ' ' || text[i + 6] == '\t' ||
            text[i + 6] == '\r' || text[i + 6] == '\n' || text[i + 6] == '/');
}

int tempo_for_speed(double speed)
{
    if (speed == 1.0)
        return 0;
    const long tempo = std::lround(speed * 1000.0);
    return static_cast<int>(tempo < 500 ? 500 : tempo);
}

} // namespace orvena_server
