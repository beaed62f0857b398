// The engine's 14000 samples a second at the rates hosts commonly ask for,
// by linear interpolation in exact integer arithmetic: output sample j
// stands at input position j * from / to, between the two input samples
// around it, so the same input gives the same output on every build and
// a text cut anywhere gives the same output as in one piece. The last
// input sample is held until finish, which gives the rest.
#ifndef ORVENA_SAPI_RESAMPLER_H
#define ORVENA_SAPI_RESAMPLER_H

#include <stddef.h>
#include <stdint.h>

namespace orvena_sapi {

// Takes count samples; false stops the resampling.
typedef bool (*resampler_sink)(void *user, const int16_t *samples, size_t count);

struct resampler {
    uint32_t from = 1;
    uint32_t to = 1;
    uint64_t consumed = 0;   // input samples taken
    uint64_t produced = 0;   // output samples made
    int16_t previous = 0;    // the last input sample taken
    size_t buffered = 0;
    int16_t buffer[1024] = {};
};

// A new signal from one rate to another (both positive).
void resampler_start(resampler &state, uint32_t from, uint32_t to);

// The output of count more input samples, to sink in blocks. False when
// the sink stopped it.
bool resample(resampler &state, const int16_t *samples, size_t count, resampler_sink sink, void *user);

// The output up to the end of the input, and everything still held.
bool resample_finish(resampler &state, resampler_sink sink, void *user);

// The first output sample at or after input sample position: where an
// event at that input sample is heard. ceil(position * to / from).
uint64_t resampled_position(const resampler &state, uint64_t position);

} // namespace orvena_sapi

#endif
