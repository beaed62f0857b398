// Reading a phrase that starts with a sign or digit as Polish number words,
// each followed by one blank, into the letter string.
//
// A leading minus or plus is spoken as a word, leading zeros as one "zero"
// each, a run of one digit or of more than 15 digits digit by digit, and any
// other run as a cardinal number in groups of three with the long-scale
// words tysiąc, milion, miliard and bilion. Every operation writes at the
// position given to it and ends its output with a NUL.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// A "zero", a digit's word read digit by digit, or a scale word is written
// only while fewer bytes than this have been written.
constexpr int32_t number_output_limit = 490;
// A group's own words are written only while fewer bytes than this have
// been written. With both limits the output stays within 499 bytes.
constexpr int32_t group_output_limit = 460;

// Writes the words for the phrase; returns the phrase bytes read (sign,
// leading zeros, digit run), 0 when none.
int32_t read_number(byte *letter_string, const byte *phrase);

// Writes the words of one group of digit_count (0-3) digit characters; a
// lone 1, and a 001 group of a nonzero group_rank, give no word of their own
// (the scale word says it). group_rank is the number of three-digit groups
// that follow. Returns the bytes written.
int32_t group_words(byte *output, const byte *digits, int32_t digit_count, int32_t group_rank);

// Writes the scale word of a group of value group_value (1-999) and rank
// 1-4, in the form Polish uses after that value. Returns the bytes
// written, 0 for rank 0.
int32_t scale_word(byte *output, int32_t group_rank, int32_t group_value);

// Writes word word_number of a blank-separated word list, then a blank.
// Returns the word's length plus one.
int32_t copy_word(byte *output, int32_t word_number, const byte *word_list);

} // namespace orvena
