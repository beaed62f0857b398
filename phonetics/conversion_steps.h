// The conversion steps of letters_to_phonemes, written once for any prefix
// search with the contract of find_longest_prefix. Internal to phonetics/.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/bytes.h"
#include "core/engine_context.h"
#include "phonetics/context_lists.h"
#include "phonetics/phoneme_codes.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/rule_table.h"

namespace orvena {

// A search may keep what it found for the next key of the step in memory.
using prefix_search = prefix_match (*)(const byte *key, int32_t start, prefix_memory &memory);
using context_classifier = byte (*)(byte, byte);

// classify_right_context and classify_left_context read from the constant
// tables of context_class_tables.h.
byte right_context_from_table(byte first, byte second);
byte left_context_from_table(byte before_last, byte last);

constexpr byte class_any = '*';
constexpr byte class_word_start = '&';
constexpr byte pattern_end = '$';

// The slot, the letters and the two NUL bytes the right classifier may
// look at.
constexpr int32_t working_copy_size = longest_letter_string + 3;

inline bool ends_with_pause(byte terminator)
{
    if (terminator == 0)
        return true;
    for (const byte *p = pause_punctuation; *p != 0; ++p)
        if (*p == terminator)
            return true;
    return false;
}

// The rule chosen for the text behind the slot at s of the working copy.
struct rule_choice {
    int32_t rule_position; // start of the chosen pattern in the table
    int32_t letters;       // letters it consumes; 0 when no rule fits
    byte slot_class;       // what the slot holds once the rule is chosen
    int32_t examined_end;  // past the last working-copy byte the choice read
};

// One conversion step without its output: the outer search, then the
// candidates of decreasing length with their three attempts. The slot at s
// may turn to "*" on the way.
template <prefix_search search, context_classifier right_class, bool every_attempt>
rule_choice choose_rule(byte *working_copy, int32_t s)
{
    prefix_memory memory;
    prefix_match outer = search(working_copy + s, 0, memory);
    int32_t examined = outer.length + 1;
    if (outer.length < 2) {
        working_copy[s] = class_any;
        outer = search(working_copy + s, 0, memory);
        examined = outer.length + 1 > examined ? outer.length + 1 : examined;
        if (outer.length < 2)
            return {outer.position, 0, working_copy[s], s + examined};
    }
    // The right class of the longest candidate reads one byte further.
    examined = outer.length + 1 > examined ? outer.length + 1 : examined;

    // Slot class, up to longest_prefix_searched - 1 letters, right class, NUL.
    byte key[longest_prefix_searched + 2];
    int32_t p = outer.position;
    int32_t c = outer.length - 1;
    for (;;) {
        const byte right = right_class(working_copy[s + c + 1], working_copy[s + c + 2]);
        std::memcpy(key, working_copy + s, static_cast<size_t>(c) + 1);
        key[c + 1] = right;
        key[c + 2] = 0;

        // A search repeated with the same key from where it ended finds
        // the same place again, so the fast conversion does not repeat an
        // attempt whose key has not changed; the reference does.
        prefix_match found = search(key, p, memory);
        p = found.position;
        bool chosen = found.length == c + 2 && rule_table[p + c + 2] == pattern_end;
        if (!chosen && (every_attempt || right != class_any)) {
            key[c + 1] = class_any;
            found = search(key, p, memory);
            p = found.position;
            chosen = found.length == c + 2 && rule_table[p + c + 2] == pattern_end;
        }
        if (!chosen) {
            const bool slot_changes = working_copy[s] != class_any;
            working_copy[s] = class_any;
            key[0] = class_any;
            key[c + 1] = class_any;
            if (every_attempt || slot_changes) {
                found = search(key, p, memory);
                p = found.position;
                chosen = found.length == c + 2 && rule_table[p + c + 2] == pattern_end;
            }
        }
        if (chosen)
            return {p, c, working_copy[s], s + examined + 1};
        if (c == 1)
            return {p, 0, working_copy[s], s + examined + 1};
        --c;
    }
}

using rule_chooser = rule_choice (*)(byte *working_copy, int32_t s);

// The whole conversion, each step's rule chosen by choose.
template <rule_chooser choose, context_classifier left_class>
int32_t convert_letters(const byte *letter_string, byte *phoneme_string, byte terminator)
{
    int32_t letter_count = 0;
    while (letter_count <= longest_letter_string && letter_string[letter_count] != 0)
        ++letter_count;
    if (letter_count > longest_letter_string)
        return -1;

    // Position 0 is the slot: the left class of the next rule. It later
    // moves onto the last letter consumed, so the unconsumed text always
    // begins right behind it.
    byte working_copy[working_copy_size];
    working_copy[0] = class_word_start;
    std::memcpy(working_copy + 1, letter_string, static_cast<size_t>(letter_count));
    working_copy[letter_count + 1] = 0;
    working_copy[letter_count + 2] = 0;

    phoneme_string[0] = word_boundary_marker;
    phoneme_string[1] = phoneme_terminator;
    int32_t k = 1;
    int32_t s = 0;

    do {
        const rule_choice choice = choose(working_copy, s);
        if (choice.letters == 0)
            return -1;
        working_copy[s] = choice.slot_class;

        const int32_t output = choice.rule_position + choice.letters + 3; // behind the pattern's "$"
        for (int32_t q = output; q < rule_table_length && rule_table[q] != rule_separator; ++q) {
            if (k > phoneme_capacity)
                return -1;
            phoneme_string[k] = rule_table[q];
            ++k;
        }

        s += choice.letters;
        working_copy[s] = left_class(working_copy[s - 1], working_copy[s]);
    } while (s < letter_count);

    if (k > phoneme_capacity - 2)
        return -1;
    const byte end_marker = ends_with_pause(terminator) ? pause_marker : word_boundary_marker;
    phoneme_string[k] = end_marker;
    phoneme_string[k + 1] = end_marker;
    phoneme_string[k + 2] = phoneme_terminator;
    return k + 1;
}

} // namespace orvena
