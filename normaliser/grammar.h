// The grammatical choices of reading numbers, abbreviations and units in
// running Polish text: which case a preposition governs, what a word after
// a number tells of its gender, number and case, and which form a noun
// takes after a number. Every decision the normaliser makes about
// inflection is taken here.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

enum class gram_case : uint8_t { nominative, genitive, dative, accusative, instrumental, locative };

// Masculine personal, masculine animate, masculine inanimate, feminine,
// neuter; plural_only for nouns without a singular (urodziny, drzwi).
enum class gender : uint8_t { masculine_personal, masculine_animate, masculine, feminine, neuter };

// What an inflected word shows of itself: its case, gender and number as
// far as its ending tells them.
struct word_form {
    gram_case grammatical_case;
    gender word_gender;
    bool plural;
    bool known;  // false: the ending tells nothing
};

// The case a preposition governs in front of a number, given what the
// word after the number looks like (the ambiguous ones, w, na, o, po, z,
// za, take the case the noun's ending shows). False for a word that is no
// preposition of this table. The word is lower case UTF-8.
bool case_after_preposition(const char *preposition, const word_form &next, gram_case &out);

// The form of a noun (or of an adjective before it) as its ending shows it.
// Lower case UTF-8.
word_form form_of_word(const char *word);

// Whether the noun names men (pięciu studentów, dwóch przyjaciół).
bool names_men(const char *word);

// Whether the noun has only plural forms (urodziny, drzwi, wakacje).
bool plural_only(const char *word);

// Whether the word is the accusative of a person or animal that is
// masculine (jednego brata, jednego psa).
bool is_animate_accusative(const char *word);

// The slot of a noun's declension after a cardinal number in case c.
enum class noun_slot : uint8_t {
    nominative_singular, genitive_singular, dative_singular, accusative_singular, instrumental_singular,
    locative_singular, nominative_plural, genitive_plural, dative_plural, accusative_plural,
    instrumental_plural, locative_plural
};
noun_slot noun_after_number(uint64_t value, gram_case c);
// After a fraction (trzy i pół kilograma): the genitive singular.
constexpr noun_slot noun_after_fraction = noun_slot::genitive_singular;
// The slot of a noun (or an abbreviation read as one) that is not counted.
noun_slot slot_of(gram_case c, bool plural);

} // namespace orvena
