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


} // namespace orvena
