#include "prosody/phrase_intonation.h"


namespace orvena {
namespace {

constexpr int8_t last_vowel_code = 8;

// Codes above the vowels are consonants, lead-ins and markers; the phoneme
// string holds no code 0, so anything not above 8 is a vowel.
bool is_vowel_or_below(const byte *phoneme_string, int32_t position)
{
    return as_signed_byte(phoneme_string[position]) <= last_vowel_code;
}

int32_t find_vowel_backward(const byte *phoneme_string, int32_t i)
{
    while (i > 0 && !is_vowel_or_below(phoneme_string, i))
        --i;
    return i;
}

void add(int16_t *track, int32_t position, int32_t change)
{
    track[position] = low16(track[position] + change);
}

} // namespace

void apply_phrase_intonation(engine_context &context, const byte *phoneme_string, int32_t count)
{
    int16_t *pitch = context.pitch_track;
    int16_t *rate = context.rate_track;
    // Position 0 is a boundary marker, so 0 stands for "no vowel".
    int32_t last = 0;
    int32_t previous = 0;

    int32_t i = find_vowel_backward(phoneme_string, count);
    if (i > 0) {
        last = i;
        --i;
    }
    // The code directly in front of the last vowel is never taken as the
    // previous vowel, so the two pairs of positions changed stay apart.
    if (i > 0)
        --i;
    i = find_vowel_backward(phoneme_string, i);
    if (i > 0)
        previous = i;

    switch (context.phrase_terminator) {
    case '.':
        // A statement falls: longer periods at the last two vowels.
        if (last > 0) {
            add(pitch, last, -12);
            add(pitch, last + 1, -12);
        }
        if (previous > 0) {
            add(pitch, previous, -6);
            add(pitch, previous + 1, -6);
        }
        break;
    case '?':
        // A question dips at the vowel before the last, rises at the last,
        // and is drawn out around both.
        if (last > 0) {
            add(rate, last, -2);
            add(rate, last + 1, -2);
        }
        if (previous > 0) {
            add(pitch, previous, -8);
            add(rate, previous, -1);
            add(pitch, previous + 1, -16);
            add(rate, previous + 1, -2);
            add(pitch, last, 20);
            add(pitch, last + 1, 28);
        } else if (last > 0) {
            add(pitch, last, 16);
            add(pitch, last + 1, 28);
        }
        break;
    default:
        break;
    }
}

} // namespace orvena
