#include "prosody/word_stress.h"

#include <cstring>

#include "prosody/word_lists.h"

namespace orvena {
namespace {

constexpr int8_t pause_marker = '*';
constexpr int8_t word_boundary_marker = '+';
constexpr int8_t first_vowel_code = 1;
constexpr int8_t last_vowel_code = 8;
constexpr byte blank = ' ';

// The one floating-point step of the engine.
constexpr double stress_factor = 1.33;

int8_t code_at(const byte *phoneme_string, int32_t position)
{
    return as_signed_byte(phoneme_string[position]);
}

bool is_vowel(int8_t code)
{
    return code >= first_vowel_code && code <= last_vowel_code;
}

// A word is in a list when its bytes occur anywhere in the list, so parts
// of entries count and the empty word is in every list.
bool is_in_list(const byte *list, int32_t list_length, const byte *word, int32_t word_length)
{
    if (word_length == 0)
        return true;
    if (word_length > list_length)
        return false;
    // Only the places where the word's first byte stands are compared.
    const byte *const last_start = list + list_length - word_length;
    for (const byte *at = list; at <= last_start; ++at) {
        at = static_cast<const byte *>(std::memchr(at, word[0], static_cast<size_t>(last_start - at) + 1));
        if (at == nullptr)
            return false;
        if (std::memcmp(at, word, static_cast<size_t>(word_length)) == 0)
            return true;
    }
    return false;
}

int32_t skip_blanks(const byte *letter_string, int32_t t, int32_t n)
{
    while (t < n && letter_string[t] == blank)
        ++t;
    return t;
}

int32_t skip_word(const byte *letter_string, int32_t t, int32_t n)
{
    while (t < n && letter_string[t] != blank)
        ++t;
    return t;
}

int32_t skip_to_boundary(const byte *phoneme_string, int32_t p, int32_t count)
{
    while (p < count && code_at(phoneme_string, p) != word_boundary_marker)
        ++p;
    return p;
}

// Moves p from the boundary in front of the next word to that word's end:
// the group then ends behind the word that was taken in.
int32_t take_next_word(const byte *phoneme_string, int32_t p, int32_t count)
{
    while (p < count && code_at(phoneme_string, p) == word_boundary_marker)
        ++p;
    return skip_to_boundary(phoneme_string, p, count);
}

int16_t stress_value(int16_t volume_level)
{
    return static_cast<int16_t>(static_cast<double>(volume_level) * stress_factor);
}

} // namespace

int32_t stress_word_group(engine_context &context, const byte *phoneme_string, int32_t end, bool stay_in_word)
{
    // Start from the group's last code: the markers behind it, pauses as
    // well as boundaries, carry no syllable.
    int32_t e = end;
    while (e > 0 && (code_at(phoneme_string, e) == word_boundary_marker ||
                     code_at(phoneme_string, e) == pause_marker))
        --e;

    int32_t found = 0;
    int32_t last_vowel = e;
    int32_t i = e;
    while (i > 0 && found < 2) {
        const int8_t code = code_at(phoneme_string, i);
        if (is_vowel(code)) {
            ++found;
            last_vowel = i;
        }
        if (stay_in_word && code == word_boundary_marker) {
            found = 2;
            i = last_vowel;
        }
        --i;
    }

    if (i > 0) {
        const int16_t value = stress_value(context.volume_level);
        context.amplitude_track[i] = value;
        context.amplitude_track[i + 1] = value;
        return i + 1;
    }
    return 0;
}

namespace {

void note_stress(stressed_vowels *stressed, int32_t position)
{
    if (stressed == nullptr || position == 0)
        return;
    constexpr int32_t room = static_cast<int32_t>(sizeof stressed->positions / sizeof stressed->positions[0]);
    if (stressed->count < room)
        stressed->positions[stressed->count++] = position;
}

} // namespace

void apply_word_stress(engine_context &context, const byte *letter_string, const byte *phoneme_string, int32_t count,
                       stressed_vowels *stressed)
{
    if (stressed != nullptr)
        stressed->count = 0;
    const int32_t n = static_cast<int32_t>(std::strlen(reinterpret_cast<const char *>(letter_string)));
    int32_t t = 0;
    int32_t p = 0;

    while (t < n && p < count) {
        // A pause marker is passed even behind count; the terminator stops it.
        while (code_at(phoneme_string, p) == pause_marker ||
               (p < count && code_at(phoneme_string, p) == word_boundary_marker))
            ++p;

        t = skip_blanks(letter_string, t, n);
        const int32_t word_start = t;
        t = skip_word(letter_string, t, n);
        const byte *word = letter_string + word_start;
        const int32_t word_length = t - word_start;

        p = skip_to_boundary(phoneme_string, p, count);

        if (is_in_list(preposition_list, preposition_list_length, word, word_length)) {
            t = skip_word(letter_string, skip_blanks(letter_string, t, n), n);
            p = take_next_word(phoneme_string, p, count);
            note_stress(stressed, stress_word_group(context, phoneme_string, p, true));
            continue;
        }

        t = skip_blanks(letter_string, t, n);
        const int32_t next_start = t;
        t = skip_word(letter_string, t, n);
        bool stay_in_word = false;
        if (is_in_list(clitic_list, clitic_list_length, letter_string + next_start, t - next_start)) {
            p = take_next_word(phoneme_string, p, count);
            stay_in_word = true;
        } else {
            t = next_start;
        }
        note_stress(stressed, stress_word_group(context, phoneme_string, p, stay_in_word));
    }
}

} // namespace orvena
