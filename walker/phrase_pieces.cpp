#include "walker/phrase_pieces.h"

#include <cstring>

#include "text/character_sets.h"
#include "text/number_reading.h"
#include "text/phrase_number_words.h"

namespace orvena {
namespace {

constexpr byte blank = ' ';
constexpr byte hyphen = '-';
constexpr byte pause_byte = ',';

// Vowels, for cutting a single overlong word behind a syllable
// (a e i o u y and ą ę ó, both cases).
constexpr byte vowel_letters[] = "aeiouyAEIOUY\xB9\xEA\xF3\xA5\xCA\xD3";

bool is_vowel(byte b) { return is_in_set(vowel_letters, b); }

bool is_letter(byte b) { return b != blank && is_phrase_letter(b); }

byte raw_byte(const unit_queue &queue, std::size_t i, byte before_head)
{
    if (i == static_cast<std::size_t>(-1))
        return before_head;
    return i < queued_units(queue) ? queued_unit(queue, i).value : byte{0};
}

void add_word(phrase_piece &piece, const unit_queue &queue, std::size_t first, std::size_t last)
{
    if (piece.word_count >= word_index_capacity)
        return;
    const text_unit &a = queued_unit(queue, first);
    const text_unit &b = queued_unit(queue, last);
    piece.words[piece.word_count++] = {a.offset, b.offset + b.length - a.offset, queue.head + first};
}

void start_piece(phrase_piece &piece, const unit_queue &queue, std::size_t from, std::size_t to, byte terminator)
{
    piece.length = 0;
    piece.word_count = 0;
    piece.is_number = false;
    piece.first_unit = queue.head + from;
    piece.end_unit = queue.head + to;
    piece.terminator = terminator;
}

void close_piece(phrase_piece &piece)
{
    piece.text[piece.length] = piece.terminator;
    piece.text[piece.length + (piece.terminator != 0 ? 1 : 0)] = 0;
}

void append_word(phrase_piece &piece, const byte *word_list, int32_t word_number)
{
    byte word[32];
    const int32_t length = copy_word(word, word_number, word_list);
    if (piece.length + static_cast<std::size_t>(length) + 2 > piece_text_capacity)
        return;
    std::memcpy(piece.text + piece.length, word, static_cast<std::size_t>(length));
    piece.length += static_cast<std::size_t>(length);
}

} // namespace


byte effective_byte(const unit_queue &queue, std::size_t i, byte before_head)
{
    const byte b = raw_byte(queue, i, before_head);
    if (b != hyphen)
        return b;
    const byte before = raw_byte(queue, i - 1, before_head);
    const byte after = raw_byte(queue, i + 1, before_head);
    if (is_digit_byte(after) && !is_letter(before) && !is_digit_byte(before))
        return hyphen;
    if (is_digit_byte(before) && is_digit_byte(after))
        return pause_byte;
    if (is_letter(before) || is_letter(after))
        return blank;
    return pause_byte;
}

bool starts_phrase(const unit_queue &queue, std::size_t i, byte before_head)
{
    const byte b = effective_byte(queue, i, before_head);
    return is_phrase_letter(b) || is_number_start(b);
}

std::size_t letter_run_end(const unit_queue &queue, std::size_t limit, byte before_head)
{
    const std::size_t available = queued_units(queue);
    std::size_t i = 0;
    while (i < limit && i < available && is_phrase_letter(effective_byte(queue, i, before_head)))
        ++i;
    return i;
}

std::size_t letter_cut(const unit_queue &queue, std::size_t run_end, byte before_head)
{
    const std::size_t limit = run_end < letters_per_phrase ? run_end : letters_per_phrase;
    std::size_t last_blank = 0;
    std::size_t words = 0;
    bool in_word = false;
    for (std::size_t i = 0; i < limit; ++i) {
        const bool is_blank = effective_byte(queue, i, before_head) == blank;
        if (is_blank && in_word) {
            if (words >= words_per_phrase)
                return i;
            last_blank = i;
        }
        if (!is_blank && !in_word)
            ++words;
        in_word = !is_blank;
    }
    if (limit == run_end && words <= words_per_phrase)
        return run_end;
    if (last_blank > 0)
        return last_blank;
    for (std::size_t i = limit - 1; i > letters_per_phrase / 2; --i) {
        const byte b = effective_byte(queue, i, before_head);
        if (is_vowel(effective_byte(queue, i - 1, before_head)) && !is_vowel(b) && b != blank)
            return i;
    }
    return limit;
}

std::size_t number_end(const unit_queue &queue, std::size_t limit)
{
    const std::size_t available = queued_units(queue);
    std::size_t i = 1;  // the sign or first digit
    while (i < limit && i < available && is_digit_byte(queued_unit(queue, i).value))
        ++i;
    return i;
}

void letters_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                   byte before_head, phrase_piece &piece)
{
    start_piece(piece, queue, from, to, terminator);
    std::size_t word_start = to;
    for (std::size_t i = from; i < to; ++i) {
        const byte b = effective_byte(queue, i, before_head);
        piece.text[piece.length++] = b;
        if (b != blank && word_start == to)
            word_start = i;
        if (b == blank && word_start != to) {
            add_word(piece, queue, word_start, i - 1);
            word_start = to;
        }
    }
    if (word_start != to)
        add_word(piece, queue, word_start, to - 1);
    close_piece(piece);
}

void number_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                  byte before_head, phrase_piece &piece)
{
    start_piece(piece, queue, from, to, terminator);
    for (std::size_t i = from; i < to; ++i)
        piece.text[piece.length++] = effective_byte(queue, i, before_head);
    add_word(piece, queue, from, to - 1);
    piece.is_number = true;
    close_piece(piece);
}

void digits_piece(const unit_queue &queue, std::size_t from, std::size_t to, byte terminator,
                  byte before_head, phrase_piece &piece)
{
    start_piece(piece, queue, from, to, terminator);
    for (std::size_t i = from; i < to; ++i) {
        const byte b = effective_byte(queue, i, before_head);
        if (is_digit_byte(b))
            append_word(piece, unit_words, static_cast<int32_t>(b - '0'));
        else if (b == '-')
            append_word(piece, minus_word, 0);
        else if (b == '+')
            append_word(piece, plus_word, 0);
        else
            continue;
        add_word(piece, queue, i, i);
    }
    // The words were written with a blank each; the last blank goes, so
    // the piece reads like a letter phrase of the text.
    if (piece.length > 0)
        --piece.length;
    close_piece(piece);
}

} // namespace orvena
