// Measures of an F0 contour (one value per 10 ms frame, 0 where the frame
// is unvoiced): its range, its steps inside words, and how closely its
// shape follows another contour of the same sentence.
#pragma once

#include <cstddef>
#include <vector>

namespace melody_evaluation {

using contour = std::vector<double>;  // Hz per frame, 0 for unvoiced frames

struct frame_span {
    std::size_t first, end;  // frames [first, end)
};

// Each voiced frame replaced by the median of the voiced frames among it
// and its two neighbours on either side: a lone frame the tracker read an
// octave off goes, a glide stays.
contour median_smoothed(const contour &hz);

// The contour without the frames further than limit semitones from its
// median (the tracker's octave and fifth errors): they become unvoiced.
contour without_outliers(const contour &hz, double limit);

// Semitones from the median of the voiced frames (0 for unvoiced frames).
contour semitones_from_median(const contour &hz);

// The 95th less the 5th percentile of the voiced frames, in semitones.
double pitch_range(const contour &hz);

// The largest step in semitones between neighbouring voiced frames that
// lie inside one of the words.
double largest_step_in_words(const contour &hz, const std::vector<frame_span> &words);

// The contour in semitones from its median from its first to its last
// voiced frame, gaps filled straight across, read at points equally spaced
// in that time.
std::vector<double> time_normalised(const contour &hz, std::size_t points);

// Pearson's correlation of two equally long series (0 when either is flat).
double correlation(const std::vector<double> &a, const std::vector<double> &b);

// The correlation of two time-normalised series after dynamic time
// warping: the path of least squared difference from the first points to
// the last, never further than band points from the diagonal, each point
// pair on the path counted once.
double warped_correlation(const std::vector<double> &a, const std::vector<double> &b, std::size_t band);

} // namespace melody_evaluation
