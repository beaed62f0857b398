// The periods of a phrase as the sequencer writes them, for a caller that
// wants the phrase shorter or longer without changing its pitch.
//
// With a track set in the context (engine_context::periods), the sequencer
// walks the phrase twice. The first walk computes no sample: it records
// every period the phrase would have (its length, the sound it belongs to,
// what kind of material it is) and moves the output position as writing
// would. Then the track's choose function sets, for every period, how many
// times it is heard (0 leaves it out, 1 keeps it, 2 or more repeat it) and
// how much of it: a window of noise or silence, a release, or a held
// window longer than any period, none of which is one period, may be cut
// short. The second walk writes the periods
// so chosen. A left-out period still moves the running noise offset
// exactly as computing it would, so every period kept is, sample for
// sample, the period of the whole phrase. The engine's periods are
// enveloped one by one and laid end to end, never overlapped, so a phrase
// without some of them is as smooth as the whole one; across a window
// left out or cut short (held material, noise and pauses are read as flat
// windows) what would have followed fades into the next window heard, an
// overlap-add of short frames.
//
// Without a track nothing of this runs and the output is the plain one.
#pragma once

#include <cstdint>

namespace orvena {

enum class period_kind : uint8_t {
    voiced,   // a stored period, enveloped
    held,     // a window of a held voiced stretch (a nasal, r, a voiced fricative)
    noise,    // a window of a voiceless sound's noise
    release,  // a plosive's release: one stored stretch longer than any voice's period
    silence,  // a pause
};

struct period_mark {
    int16_t length;     // samples
    uint8_t sound;      // the sound code the period belongs to, 0 for a pause
    period_kind kind;
    bool steady;        // inside one sound: a crossfade between two of its units
    uint8_t times;      // set by choose: how often the period is heard
    int16_t heard;      // set by choose: the samples of it heard each time, at most length
    bool sound_end;     // for choose: the period a sound keeps whatever the tempo
};

// Enough for a full output image of the shortest usual periods; a phrase
// with more keeps the periods past the capacity as they are.
constexpr int32_t period_mark_capacity = 24576;
// A stretch of this many samples or more (a period of 100 Hz or below) is
// no voice's period: a plosive's release, or a window of a held sound.
constexpr int16_t shortest_stretch = 140;
// What would have followed a window fades into the next over this many samples at most.
constexpr int32_t held_fade_length = 48;

struct period_track {
    period_mark marks[period_mark_capacity];
    int32_t count;                                // marks recorded by the first walk
    bool measuring;                               // the first walk is under way
    int32_t next;                                 // the second walk's next mark
    void (*choose)(period_track &track, void *user);
    void *user;
    // What would have followed the last window heard, for the fade; -1
    // when the last period was heard whole, 0 when there is nothing to fade.
    int16_t carry[held_fade_length];
    int32_t carry_length;
};

} // namespace orvena
