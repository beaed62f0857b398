// The constant data of the phrase melody: the shapes of a phrase's end,
// the words that steer it and the semitone scale.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// Melody values are eighths of a semitone.
constexpr int32_t eighths_per_octave = 96;

// What a phrase's end does to the melody: the kinds of ending and, for
// each, its shape.
enum class phrase_ending : uint8_t { statement, exclamation, continuation, yes_no_question, word_question, open };

struct ending_shape {
    int16_t line_start;      // the declination line at a sentence's first syllable, against the base
    int16_t line_slope;      // what the line loses each syllable
    int16_t line_floor;      // below which it does not go
    int16_t accent;          // the height of an accent on a stressed syllable
    int16_t first_accent;    // the height of a sentence's first accent (on a question word that opens it)
    bool glides;             // whether the end glides from the last accent on
    int16_t nucleus;         // the last accented syllable, against the line
    int16_t end;             // the phrase's last sound, against the base (or the line)
    bool end_on_line;        // end is measured from the line at the last accent
};

const ending_shape &shape_of(phrase_ending ending);

// 65536 times 2 to the power k / 96, for k from 0 to 95: one octave in
// eighths of a semitone.
inline constexpr int32_t octave_ratios[eighths_per_octave] = {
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

// 2^45 / octave_ratios[k], rounded up: a division by a ratio taken as a
// multiplication. For a numerator n below 2^28, (n * reciprocal) >> 45 is
// n / octave_ratios[k] exactly, because n times each ratio stays below
// 2^45.
constexpr int octave_reciprocal_shift = 45;

struct ratio_reciprocals {
    uint64_t values[eighths_per_octave];
};

constexpr ratio_reciprocals reciprocals_of_octave_ratios()
{
    ratio_reciprocals r{};
    for (int32_t k = 0; k < eighths_per_octave; ++k)
        r.values[k] = reciprocal_for_division(static_cast<uint64_t>(octave_ratios[k]), octave_reciprocal_shift);
    return r;
}

inline constexpr ratio_reciprocals octave_reciprocals = reciprocals_of_octave_ratios();

// Words of a letter string (lower case, Windows-1250, ó read as u), each
// entry preceded by '$' and the list ended by '$', as word stress's lists
// are. ą is 0xB9, ę 0xEA, ż 0xBF.
//
// With the entries, the first letters they begin with, for each length of
// entry (the longest share the last length): a word whose length and
// first letter no entry has is no entry, and its list is not read.
constexpr int32_t filtered_lengths = 16;

struct word_list {
    const byte *entries;
    int32_t length;  // bytes, without the NUL
    uint32_t first_letters[filtered_lengths][8];
};

constexpr int32_t filtered_length(int32_t length) { return length < filtered_lengths ? length : filtered_lengths - 1; }

constexpr word_list listed(const byte *entries, int32_t length)
{
    word_list list{entries, length, {}};
    for (int32_t i = 0; i < length;) {
        int32_t end = i + 1;
        while (end < length && entries[end] != '$')
            ++end;
        if (end > i + 1) {
            const byte first = entries[i + 1];
            list.first_letters[filtered_length(end - i - 1)][first >> 5] |= uint32_t{1} << (first & 31u);
        }
        i = end;
    }
    return list;
}

// A question that opens with one of these asks for something.
constexpr byte question_word_entries[] =
    "$kto$kogo$komu$kim$co$czego$czemu$czym$gdzie$kiedy$dlaczego$jak$jaki$jaka$jakie$jakiego$jakiej$jakim"
    "$ktury$ktura$kture$kturego$kturej$ile$ilu$sk\xB9" "d$dok\xB9" "d$czyj$czyja$czyje$";
// Conjunctions, particles and forms of "być" that carry no accent.
constexpr byte unaccented_word_entries[] =
    "$a$i$czy$\xBF" "e$bo$ale$lub$albo$oraz$lecz$ani$jest$s\xB9$to$si\xEA$by$ju\xBF$te\xBF$no$o$w$z$u$do$";
// Passed over when looking for a sentence's first word.
constexpr byte opening_word_entries[] = "$a$i$no$to$ale$wi\xEA" "c$oraz$";
// A question that opens with one of these asks yes or no.
constexpr byte yes_no_word_entries[] = "$czy$czyli$czy\xBF" "by$";

constexpr word_list question_words = listed(question_word_entries, sizeof question_word_entries - 1);
constexpr word_list unaccented_words = listed(unaccented_word_entries, sizeof unaccented_word_entries - 1);
constexpr word_list opening_words = listed(opening_word_entries, sizeof opening_word_entries - 1);
constexpr word_list yes_no_words = listed(yes_no_word_entries, sizeof yes_no_word_entries - 1);

} // namespace orvena
