// Changing the speed of speech without changing its pitch, as a stream.
//
// The method is pitch-synchronous overlap-add. At each splice the period
// of the speech is found (period_search.h), and to speed up, one period is
// left out: the speech fades, over a stretch of L samples, from where it
// is into where it will be one period later, so that the waveforms meet in
// phase; then, below twice the speed, the samples that follow pass through
// unchanged until the next splice. L and the length passed through are
// chosen so that after every splice exactly floor(input * 1000 / speed)
// samples have been produced. To slow down, a period is heard twice (the
// second time fading back into the first) and the rest passes through.
// Nothing but whole periods is removed or repeated, so the harmonics stay
// where they were; the arithmetic is integer, so every platform gives the
// same samples.
//
//   time_scaler scaler;
//   start_time_scale(scaler, 3000);                       // three times as fast
//   scale_samples(scaler, phrase, count, play, &device);  // as often as needed
//   finish_time_scale(scaler, play, &device);             // the held samples
//
// The scaler holds at most 2 * longest_period input samples back (40 ms);
// memory is the structure itself, nothing is allocated.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tempo/period_search.h"

namespace orvena {

// Speeds, in thousandths: 1000 passes the speech through unchanged.
constexpr uint32_t slowest_time_scale = 500;
constexpr uint32_t fastest_time_scale = 8000;

constexpr std::size_t time_scale_held_capacity = 2048;
constexpr std::size_t time_scale_output_capacity = 1024;
// A splice reads two of the longest periods; a slowing splice writes two periods at once.
static_assert(time_scale_held_capacity >= 4 * longest_period, "the held samples take a splice and a part");
static_assert(time_scale_output_capacity >= 2 * longest_period, "the output takes a slowing splice");

struct time_scaler {
    uint32_t speed_permille;
    uint64_t consumed;                 // input samples used up
    uint64_t produced;                 // samples handed on or waiting in output
    uint64_t pass_left;                // input samples to pass through before the next splice
    std::size_t held_start;            // held[held_start .. held_end): input not yet used
    std::size_t held_end;
    std::size_t output_count;          // output[0 .. output_count): produced, not yet handed on
    int16_t held[time_scale_held_capacity];
    int16_t output[time_scale_output_capacity];
};

// Takes n samples; false from the sink stops the call, which then returns false.
using scaled_sink = bool (*)(void *user, const int16_t *samples, std::size_t n);

// Begins a stream at speed_permille, clamped to slowest..fastest_time_scale.
void start_time_scale(time_scaler &scaler, uint32_t speed_permille);

// Takes n input samples (in may be null when n is 0) and hands the scaled
// samples that are ready to out, in calls of any size. The samples handed
// on do not depend on how the input is cut into calls. At speed 1000 the
// input goes to out unchanged, in the same call. False when out stopped;
// the stream must then be started again.
bool scale_samples(time_scaler &scaler, const int16_t *in, std::size_t n, scaled_sink out, void *user);

// Scales and hands on what is held back, so that the whole output is
// floor(input * 1000 / speed) samples long, give or take one period. False
// when out stopped. A new stream needs start_time_scale.
bool finish_time_scale(time_scaler &scaler, scaled_sink out, void *user);

// The output position of input sample k: floor(k * 1000 / speed), where the
// scaler stands after every splice; in between, a sample is heard at most
// one period from there. Monotone, and known before the sample is scaled.
uint64_t scaled_position(const time_scaler &scaler, uint64_t input_sample);

} // namespace orvena
