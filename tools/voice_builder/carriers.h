// Carrier words: for each phoneme pair a short nonsense word in which the
// pair is spoken between neutral context ("ta ... ta"), rendered by the
// source voice and cut into one interval per code.
#pragma once

#include <string>
#include <vector>

#include "espeak_source.h"
#include "sound_codes.h"

namespace voice_builder {

struct carrier {
    std::vector<int> codes;   // the word as sound codes, lead-ins included
    int left_position = 0;    // index of the pair's left code in codes
    int stressed = -1;        // index of the vowel that carries the stress, or -1
};

// The carrier of the pair (left, right). A pair ending in the voice bar
// renders bar_stop behind it.
carrier make_carrier(int left, int right, int bar_stop = code_d);

// espeak-ng phoneme input for a code sequence, with the stress mark on the
// vowel at index stressed (-1: none). A word break keeps espeak-ng from
// fusing a stop and the following fricative into an affricate.
std::string to_espeak_phonemes(const std::vector<int> &codes, int stressed);

struct interval {
    int begin = 0;  // samples at 14000 Hz
    int end = 0;
};

// One interval per code of the carrier. Lead-in codes get the closure or
// voice bar cut off the neighbouring intervals. Returns false when the
// rendering's phonemes do not line up with the codes.
bool segment_carrier(const std::vector<int> &codes, const rendering &r,
                     std::vector<interval> &intervals, std::string &error);

// Per sample: the position in its glottal period at which periods are cut
// (0 up to the glottal period), or -1 outside voiced stretches. Cuts fall a fixed distance
// before the excitation peak, so that all periods start at the same phase.
std::vector<int> cut_phase_map(const signal &y);

// The cut start of the period that contains t, or of the first period
// starting at t or later (from_t). Kept inside y.
int period_start(const signal &y, const std::vector<int> &phase, double t, bool from_t);

} // namespace voice_builder
