// The unit design: which stored material and which period and crossfade
// count each of the 5292 units gets, so that the engine's walk over the
// phoneme pairs reproduces the source voice's sounds and durations.
//
// A pair (left, right) runs from the body of its left code to the body of
// its right code in three segments. The engine plays each segment as one
// full period and then its crossfade periods into the next segment, so at
// the default rate a segment with period P and count N lasts (1 + N) * (P + 2)
// samples; voiced units store one glottal period (P two samples short of it:
// the period at the default pitch) and carry their duration in N, silences,
// noise and releases carry it in P with N = 0. The held voiced sounds (the
// voiced fricatives, r, the nasals and the voice bars) store long stretches
// read flat, but with the voiced P and their duration in N like the periods,
// so that their voicing follows the pitch.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "voice_files.h"

namespace voice_builder {

using pair_counts = std::map<std::pair<int, int>, long>;
// How often a voice bar after the sound left leads to the stop right: the
// sequences left, voice bar, right of the census, keyed (left, right).
using bar_stop_counts = std::map<std::pair<int, int>, long>;

struct voice_unit {
    int32_t start = 0;
    int16_t length = 1;
    int16_t period = 2;
    int16_t transitions = 0;
    std::string material = "silence";  // period, noise, release or silence
    std::string description;
    bool rendered = false;  // cut from the pair's own carrier (not borrowed)
};

struct designed_voice {
    voice_tables tables;
    std::vector<voice_unit> units = std::vector<voice_unit>(unit_total);
    std::vector<std::pair<int, int>> failed_pairs;  // produced but not renderable
    std::vector<std::string> report;                // build log lines
    long pool_used = 0;
};

struct design_options {
    double share_correlation = 0.985;
    // voiced fricatives as long stretches (voicing and noise) instead of single periods
    bool voiced_fricative_stretches = true;
    // the voice bar of voiced stops as one long unit read flat
    bool voice_bar_stretches = true;
    // r and the nasals m n n' as long stretches of the sound held long, like
    // the voiced fricatives: read flat, without the join's per-period envelope
    bool held_sonorants = true;
    // the releases of b d g cut behind the burst's first glottal period, so
    // that the voicing after it comes from periods that follow the pitch
    // (otherwise the release holds several of the source's periods)
    bool short_voiced_releases = false;
    // the stop rendered behind the voice bar in the carrier of the pair
    // (sound, voice bar): the one that most often follows it; d where the
    // census has none
    std::map<int, int> bar_stop;
};

// Renders a carrier for every pair in pairs (the source voice must be
// open), cuts and packs the material, fills the remaining pairs from
// related rendered ones.
designed_voice design_voice(const pair_counts &pairs, const design_options &options,
                            const std::function<void(const std::string &)> &log);

// One line per unit: number, pair, segment, table values, what it holds.
std::string describe_units(const designed_voice &v);

} // namespace voice_builder
