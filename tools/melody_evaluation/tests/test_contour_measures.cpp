// The evaluation's measures on contours whose answers are known.
#include "contour_measures.h"

#include <cmath>

#include <gtest/gtest.h>

using melody_evaluation::contour;

namespace {

// A glide from one frequency to another, even in semitones, over frames.
contour glide(double from_hz, double to_hz, std::size_t frames)
{
    contour c(frames);
    for (std::size_t f = 0; f < frames; ++f)
        c[f] = from_hz * std::pow(to_hz / from_hz, static_cast<double>(f) / static_cast<double>(frames - 1));
    return c;
}

TEST(ContourMeasures, RangeIsTheMiddleNinetyPercentInSemitones)
{
    // An octave glide: 90 % of it lies between the 5th and 95th percentile.
    EXPECT_NEAR(10.8, melody_evaluation::pitch_range(glide(100, 200, 1001)), 0.05);
    contour with_gaps = glide(100, 200, 1001);
    for (std::size_t f = 0; f < with_gaps.size(); f += 3)
        with_gaps[f] = 0;  // unvoiced frames do not count
    EXPECT_NEAR(10.8, melody_evaluation::pitch_range(with_gaps), 0.1);
    EXPECT_EQ(0.0, melody_evaluation::pitch_range(contour(50, 0.0)));
}

TEST(ContourMeasures, StepsCountOnlyBetweenVoicedFramesOfOneWord)
{
    contour c(40, 140.0);
    c[20] = 280.0;  // an octave jump inside the second word
    c[9] = 0;       // an unvoiced frame breaks the first word's pairs
    c[10] = 70.0;
    EXPECT_NEAR(12.0, melody_evaluation::largest_step_in_words(c, {{0, 10}, {10, 40}}), 1e-9);
    EXPECT_NEAR(0.0, melody_evaluation::largest_step_in_words(c, {{0, 10}, {21, 40}}), 1e-9);
}

TEST(ContourMeasures, TheMedianTakesALoneOctaveErrorAndKeepsAGlide)
{
    contour c = glide(120, 160, 50);
    const contour smooth_glide = melody_evaluation::median_smoothed(c);
    for (std::size_t f = 2; f + 2 < c.size(); ++f)
        EXPECT_NEAR(c[f], smooth_glide[f], 1e-9) << f;
    c[25] *= 2;
    EXPECT_LT(melody_evaluation::median_smoothed(c)[25], 160.0);
    EXPECT_EQ(0.0, melody_evaluation::without_outliers(c, 8.0)[25]);
}

TEST(ContourMeasures, ShapeIgnoresLevelAndWarpingIgnoresTiming)
{
    // The same shape a fifth higher correlates fully.
    contour a = glide(100, 150, 60), b = glide(150, 225, 60);
    const contour rise = glide(150, 100, 60);
    a.insert(a.end(), rise.begin(), rise.end());
    const contour fall = glide(225, 150, 60);
    b.insert(b.end(), fall.begin(), fall.end());
    const auto ta = melody_evaluation::time_normalised(a, 200), tb = melody_evaluation::time_normalised(b, 200);
    EXPECT_NEAR(1.0, melody_evaluation::correlation(ta, tb), 1e-6);
    // The peak late instead of in the middle: time normalisation loses
    // part of the match, warping within the band finds it again.
    contour late = glide(150, 225, 100);
    const contour quick = glide(225, 150, 20);
    late.insert(late.end(), quick.begin(), quick.end());
    const auto tl = melody_evaluation::time_normalised(late, 200);
    const double straight = melody_evaluation::correlation(ta, tl);
    const double warped = melody_evaluation::warped_correlation(ta, tl, 40);
    EXPECT_LT(straight, 0.9);
    EXPECT_GT(warped, straight + 0.05);
    EXPECT_EQ(0.0, melody_evaluation::correlation(ta, std::vector<double>(200, 1.0)));
}

} // namespace
