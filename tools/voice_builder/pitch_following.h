// Whether every voiced sound follows the engine's pitch: phrases rich in
// nasals, voiced fricatives, r and w, and the sentences of
// bench/sentences.txt with their stops and affricates, each ending in a
// comma (so no final fall or rise moves the pitch), spoken at every pitch
// setting from -10 to +10; per 25 ms frame the F0 is measured by
// autocorrelation and compared with the period the engine intends, the
// voice's period less the pitch value. Every setting must meet the target
// on its own.
#pragma once

#include <string>
#include <vector>

namespace voice_builder {

constexpr int lowest_pitch_setting = -10;
constexpr int highest_pitch_setting = 10;
// The settings drawn in the picture.
constexpr int drawn_pitch_settings[] = {-10, -5, 0, 5, 10};
constexpr double pitch_tolerance = 0.06;        // a frame within 6 % of the intended F0 follows it
constexpr double pitch_following_target = 0.97;  // the share of voiced frames that must follow it

struct pitch_following {
    int setting = 0;
    double target_hz = 0;  // the F0 the engine intends at this setting
    long voiced_frames = 0;
    long following = 0;  // within pitch_tolerance of target_hz
    long at_source = 0;  // of the others, within pitch_tolerance of the source's F0

    double share() const { return voiced_frames > 0 ? static_cast<double>(following) / voiced_frames : 0.0; }
};

// The phrases measured (UTF-8).
const std::vector<std::string> &pitch_phrases();

// Speaks every phrase at every pitch setting through the engine with the
// voice in ORVENA_DATA, one result per setting from the lowest up. With a
// picture path, draws the F0 track of the first phrase at the drawn
// settings over the bands its vowels aim at.
std::vector<pitch_following> measure_pitch_following(const std::string &picture_path);

// Prints one line per setting and the verdict; true when every setting
// meets the target.
bool print_pitch_following(const std::vector<pitch_following> &results, double source_hz);

} // namespace voice_builder
