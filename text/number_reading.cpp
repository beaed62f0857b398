#include "text/number_reading.h"

#include "text/character_sets.h"
#include "text/phrase_number_words.h"

namespace orvena {
namespace {

constexpr byte blank = 0x20;
constexpr int32_t longest_grouped_run = 15;

constexpr int32_t singular_form = 1;
constexpr int32_t few_form = 2;
constexpr int32_t many_form = 5;

const byte *const scale_forms[] = {nullptr, thousand_forms, million_forms, milliard_forms,
                                   billion_forms};

int32_t digit_value(byte digit) { return static_cast<int32_t>(digit) - '0'; }

// Tens and units of a group, after its hundreds word if any.
int32_t tens_and_units(byte *output, int32_t tens, int32_t units)
{
    int32_t written = 0;
    if (tens >= 2) {
        written += copy_word(output, tens - 1, tens_words);
        if (units >= 1)
            written += copy_word(output + written, units, unit_words);
    } else if (tens == 1) {
        written += copy_word(output, units, teen_words);
    } else if (units >= 1) {
        written += copy_word(output, units, unit_words);
    }
    return written;
}

} // namespace

int32_t copy_word(byte *output, int32_t word_number, const byte *word_list)
{
    const byte *word = word_list;
    for (int32_t k = 0; k < word_number; ++k) {
        while (*word != blank)
            ++word;
        ++word;
    }
    int32_t length = 0;
    while (word[length] != blank) {
        output[length] = word[length];
        ++length;
    }
    output[length] = blank;
    output[length + 1] = 0;
    return length + 1;
}

int32_t scale_word(byte *output, int32_t group_rank, int32_t group_value)
{
    output[0] = 0;
    if (group_rank < 1 || group_rank > 4)
        return 0;

    // One takes the singular; a value ending in 2, 3 or 4 takes the plural
    // of "few" unless it ends in 12, 13 or 14; everything else takes the
    // plural of "many" (pięć tysięcy, dwanaście tysięcy, dwadzieścia dwa
    // tysiące).
    const int32_t last = group_value % 10;
    const int32_t tens = group_value / 10 % 10;
    int32_t form = many_form;
    if (group_value == 1)
        form = singular_form;
    else if (last >= 2 && last <= 4 && tens != 1)
        form = few_form;
    return copy_word(output, form, scale_forms[group_rank]);
}

int32_t group_words(byte *output, const byte *digits, int32_t digit_count, int32_t group_rank)
{
    output[0] = 0;
    if (digit_count == 1) {
        const int32_t units = digit_value(digits[0]);
        return units >= 2 ? copy_word(output, units, unit_words) : 0;
    }
    if (digit_count == 2)
        return tens_and_units(output, digit_value(digits[0]), digit_value(digits[1]));
    if (digit_count != 3)
        return 0;

    const int32_t hundreds = digit_value(digits[0]);
    const int32_t tens = digit_value(digits[1]);
    const int32_t units = digit_value(digits[2]);
    int32_t written = 0;
    if (hundreds >= 1)
        written += copy_word(output, hundreds - 1, hundreds_words);
    if (hundreds == 0 && tens == 0 && units == 1 && group_rank != 0)
        return written;
    return written + tens_and_units(output + written, tens, units);
}

int32_t read_number(byte *letter_string, const byte *phrase)
{
    int32_t read = 0;
    int32_t written = 0;
    letter_string[0] = 0;

    if (phrase[0] == '-') {
        written += copy_word(letter_string, 0, minus_word);
        read = 1;
    }
    if (phrase[read] == '+') {
        written += copy_word(letter_string + written, 0, plus_word);
        ++read;
    }

    // Zeros still unread at the limit become part of the digit run.
    while (phrase[read] == '0' && written < number_output_limit) {
        written += copy_word(letter_string + written, 0, unit_words);
        ++read;
    }

    int32_t run = 0;
    while (is_digit_byte(phrase[read + run]))
        ++run;

    if (run == 1 || run > longest_grouped_run) {
        for (int32_t k = 0; k < run; ++k) {
            if (written < number_output_limit)
                written += copy_word(letter_string + written, digit_value(phrase[read + k]),
                                     unit_words);
        }
        return read + run;
    }

    int32_t rank = (run - 1) / 3;
    int32_t group_length = run - 3 * rank;
    while (rank >= 0) {
        const byte *group = phrase + read;
        if (written < group_output_limit)
            written += group_words(letter_string + written, group, group_length, rank);
        int32_t value = 0;
        for (int32_t k = 0; k < group_length; ++k)
            value = value * 10 + digit_value(group[k]);
        if (value > 0 && written < number_output_limit)
            written += scale_word(letter_string + written, rank, value);
        read += group_length;
        group_length = 3;
        --rank;
    }
    return read;
}

} // namespace orvena
