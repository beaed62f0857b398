#include "prosody/melody_tables.h"

namespace orvena {
namespace {

// A statement starts at the voice's pitch and declines; its
// last accent stands high above the line and is the top of the final
// fall. A comma dips on its last accent and rises to go on. A question
// with "czy" (or without a question word) dips on its last stressed
// syllable and rises after it; a question with a question word puts its
// peak on that word, declines, and falls from a high last accent.
constexpr ending_shape shapes[] = {
    //  start slope floor accent first glides nucleus end  on line
    {0, 2, -16, 20, 24, true, 40, -40, false},   // statement
    {4, 2, -16, 26, 30, true, 44, -40, false},   // exclamation
    {0, 2, -16, 20, 24, true, -4, 22, true},     // continuation
    {-4, 2, -14, 14, 24, true, -10, 30, false},  // yes_no_question
    {0, 2, -16, 16, 36, true, 32, -20, false},   // word_question
    {0, 2, -16, 20, 20, false, 0, 0, false},     // open: the phrase goes on without a pause
};

} // namespace

const ending_shape &shape_of(phrase_ending ending) { return shapes[static_cast<int>(ending)]; }

const int32_t octave_ratios[eighths_per_octave] = {
    65536,  66011,  66489,  66971,  67456,  67945,  68438,  68933,
    69433,  69936,  70443,  70953,  71468,  71985,  72507,  73032,
    73562,  74095,  74632,  75172,  75717,  76266,  76819,  77375,
    77936,  78501,  79069,  79642,  80220,  80801,  81386,  81976,
    82570,  83169,  83771,  84378,  84990,  85606,  86226,  86851,
    87480,  88114,  88752,  89396,  90043,  90696,  91353,  92015,
    92682,  93354,  94030,  94711,  95398,  96089,  96785,  97487,
    98193,  98905,  99621,  100343, 101070, 101803, 102540, 103283,
    104032, 104786, 105545, 106310, 107080, 107856, 108638, 109425,
    110218, 111017, 111821, 112631, 113448, 114270, 115098, 115932,
    116772, 117618, 118470, 119329, 120194, 121065, 121942, 122825,
    123715, 124612, 125515, 126425, 127341, 128263, 129193, 130129,
};

} // namespace orvena
