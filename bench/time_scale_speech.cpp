/*
 * Turns the benchmark sentences into samples and runs samples through either time scaler. Speech
 * is collected by a callback that appends to a vector, and the same input can then go to both
 * scalers. Each is fed part by part, then flushed for what it still holds, so the two outputs can
 * be compared in length and cost.
 */
#include "time_scale_speech.h"

#include "bench_voice.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <orvena/orvena_text.h>
#include <sonic.h>

#include "tempo/time_scale.h"

namespace orvena_bench {

namespace {

// Returning 0 lets the speech go on; the scaler's callback below signals the same with true.
int keep_audio(void *user, const short *samples, size_t count)
{
    auto *out = static_cast<std::vector<int16_t> *>(user);
    out->insert(out->end(), samples, samples + count);
    return 0;
}

bool keep_scaled(void *user, const int16_t *samples, std::size_t count)
{
    auto *out = static_cast<std::vector<int16_t> *>(user);
    out->insert(out->end(), samples, samples + count);
    return true;
}

} // namespace

const std::vector<std::string> &bench_sentences()
{
    static const std::vector<std::string> all = [] {
        std::ifstream file(ORVENA_SOURCE_DIR "/bench/sentences.txt");
        std::vector<std::string> list;
        for (std::string line; std::getline(file, line);)
            if (!line.empty())
                list.push_back(line);
        if (list.empty())
            throw std::runtime_error("no sentences in bench/sentences.txt");
        return list;
    }();
    return all;
}

std::vector<int16_t> speak_at_rate_0(const std::string &text)
{
    std::vector<int16_t> audio;
    orvena_speech speech = ORVENA_SPEECH_DEFAULTS;
    speech.on_audio = keep_audio;
    speech.user = &audio;
    if (orvena_speak_text(bench_engine(), text.data(), text.size(), &speech) != ORVENA_OK)
        throw std::runtime_error("the library did not speak the text");
    return audio;
}

std::vector<int16_t> scale_with_orvena(const std::vector<int16_t> &input, uint32_t speed_permille,
                                       std::size_t part)
{
    orvena::time_scaler scaler;
    std::vector<int16_t> out;
    // Room for the expected length and some spare, to save reallocations: 14000 samples at 3000
    // permille reserve 4666 + 1024.
    out.reserve(input.size() * 1000u / speed_permille + 1024u);
    orvena::start_time_scale(scaler, speed_permille);
    // The last part may be shorter: 3000 samples in parts of 1400 go in as 1400, 1400 and 200.
    // part must be above zero, or at would never advance.
    for (std::size_t at = 0; at < input.size(); at += part)
        orvena::scale_samples(scaler, input.data() + at, std::min(part, input.size() - at), keep_scaled, &out);
    orvena::finish_time_scale(scaler, keep_scaled, &out);
    return out;
}

std::vector<int16_t> scale_with_sonic(const std::vector<int16_t> &input, uint32_t speed_permille,
                                      std::size_t part)
{
    std::vector<int16_t> out(input.size() * 1000u / speed_permille + 4096u);
    std::size_t produced = 0;
    sonicStream stream = sonicCreateStream(14000, 1);
    sonicSetSpeed(stream, static_cast<float>(speed_permille) / 1000.0f);
    sonicSetPitch(stream, 1.0f);
    sonicSetRate(stream, 1.0f);
    // Reads until the stream has nothing ready, which early on may be at once, as libsonic holds
    // input back until it has enough to work on.
    auto drain = [&] {
        for (;;) {
            const int room = static_cast<int>(out.size() - produced);
            const int got = sonicReadShortFromStream(stream, out.data() + produced, room);
            if (got <= 0)
                return;
            produced += static_cast<std::size_t>(got);
            // Grown as soon as it is full: with no room left the next read would return 0 and look
            // like an empty stream.
            if (produced == out.size())
                out.resize(out.size() * 2);
        }
    };
    for (std::size_t at = 0; at < input.size(); at += part) {
        const int n = static_cast<int>(std::min(part, input.size() - at));
        sonicWriteShortToStream(stream, const_cast<short *>(input.data() + at), n);
        drain();
    }
    // Forces out the samples libsonic still holds; they must be drained before the stream is
    // destroyed.
    sonicFlushStream(stream);
    drain();
    sonicDestroyStream(stream);
    // Drops the unused tail of the buffer, so that size() is the true output length.
    out.resize(produced);
    return out;
}

} // namespace orvena_bench
