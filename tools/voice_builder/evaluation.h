// Evaluation of a built voice against its source: a fixed set of phrases is
// spoken by the engine with the voice and by espeak-ng from the same phoneme
// codes; per phrase the duration ratio and the mel-cepstral distance after
// dynamic time warping are reported, and spectrograms are drawn side by side.
#pragma once

#include <string>

namespace voice_builder {

struct evaluation_options {
    std::string voice_directory;
    std::string output_directory;  // pictures and the figures table
    bool pictures = true;
    std::string phrase;  // when set, this phrase (UTF-8) instead of the set
};

// Returns 0 when every phrase's duration ratio is within 0.85..1.15, the
// mean envelope distance is at most 9.5/4.4 of espeak-ng's distance to itself at
// 150 and 175 words a minute, and at every pitch setting the voiced frames
// follow the intended pitch (pitch_following.h); 1 otherwise.
int evaluate_voice(const evaluation_options &options);

} // namespace voice_builder
