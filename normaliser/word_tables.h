// The normaliser's word lists: abbreviations, acronyms, units and
// currencies, symbols, foreign words and address parts. Each list is
// constant data, one entry a line; the words are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "normaliser/grammar.h"

namespace orvena {

// How an abbreviation is read.
enum class abbreviation_kind : uint8_t {
    fixed,      // always the same words (np. "na przykład")
    noun,       // a noun: six '|'-separated singular forms, nominative to locative
    adjective,  // words ending in an adjective stem marked by '*' (tzw. "tak zwan*")
};

// Flags of an abbreviation.
constexpr uint8_t abbreviation_title = 1;      // a title before a name: its stop never ends a sentence
constexpr uint8_t abbreviation_needs_name = 2; // read only before a capital or a number (im., sen.)
constexpr uint8_t abbreviation_word_too = 8;   // also a word (por): read as the word where the text ends after it
constexpr uint8_t abbreviation_person = 4;     // a person's title: before a woman's name it keeps its nominative
constexpr uint8_t abbreviation_of_code = 16;   // a code of law (k.c.): in the genitive where nothing governs it
constexpr uint8_t abbreviation_day = 32;       // a day of the week: "w" takes its accusative (w sob. "w sobotę")

struct abbreviation {
    const char *written;  // lower case, as written, stops and single blanks included
    abbreviation_kind kind;
    uint8_t flags;
    const char *reading;
};

// A unit, a currency or a scale word after a number: twelve '|'-separated
// forms (singular then plural, each nominative to locative), or one form
// that does not change; the gender the number agrees with.
struct unit {
    const char *written;  // exactly as written (units are case-sensitive)
    gender noun_gender;
    const char *forms;
};

// An acronym and how it is read, for those read as words or read in a
// way of their own; the others are spelled letter by letter.
struct acronym {
    const char *written;
    const char *reading;
};

struct word_reading {
    const char *written;  // lower case
    const char *reading;
};

extern const abbreviation abbreviations[];
extern const std::size_t abbreviation_count;
extern const unit unit_readings[];
// The hundredths of the złoty and of the euro and dollar, in unit forms.
extern const char grosz_forms[];
extern const char cent_forms[];
extern const char second_forms[];
extern const std::size_t unit_count;
extern const acronym acronyms[];
extern const std::size_t acronym_count;
extern const word_reading foreign_words[];
extern const std::size_t foreign_word_count;
// Symbols read as words where they stand alone or between words.
extern const word_reading symbols[];
extern const std::size_t symbol_count;
// Top-level and common parts of addresses read as words (com "kom").
extern const word_reading address_words[];
extern const std::size_t address_word_count;

// Nouns after which a Roman numeral is an ordinal (rozdział IV, tom II).
bool counts_with_roman(const char *lower_word);

// The tables of abbreviations, acronyms, foreign and address words are
// sorted by their written form (in byte order), so that a word is found by
// halving: the first entry not below key.
template <typename entry>
const entry *first_not_below(const entry *table, std::size_t count, const char *key)
{
    std::size_t low = 0, high = count;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (std::strcmp(table[middle].written, key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return table + low;
}

// The entry written exactly as key, nullptr when there is none.
template <typename entry>
const entry *find_written(const entry *table, std::size_t count, const char *key)
{
    const entry *e = first_not_below(table, count, key);
    return e < table + count && std::strcmp(e->written, key) == 0 ? e : nullptr;
}

// Form k (0-11, see noun_slot) of a unit's or a noun abbreviation's
// '|'-separated forms into out; a single form stands for all of them.
void form_of(const char *forms, std::size_t k, char *out, std::size_t size);

} // namespace orvena
