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

// Masculine personal (men), masculine animate (other living things),
// masculine inanimate, feminine, neuter.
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
// Whether the word is a form of a feminine noun, as far as its stem or
// ending tells ("osób" of "osoba"). Lower case UTF-8.
bool names_feminine(const char *word);

// The form of a name after a title or a saint's abbreviation ("św. Anny",
// "św. Jana"): after a common noun an -a is a man's genitive ("kościół św.
// Jana"), otherwise a woman's nominative. Lower case UTF-8.
word_form form_of_name(const char *name, bool after_noun);

// Whether the noun names men (pięciu studentów, dwóch przyjaciół).
bool names_men(const char *word);

// Whether the word is a form of a noun of the dictionary's lists (a
// feminine in -a, or a genitive plural naming men): no adjective.
bool is_noun_of_list(const char *word);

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

// The case of a number from the preposition in front of it (or "" when
// there is none), told apart by the word after it where the preposition
// takes two; counted: the number is not one. governed tells whether the
// preposition decided it; nominative when nothing governs it.
// The word in front of the preposition may decide a "z" ("zgodnie z",
// "wraz z": the instrumental).
gram_case case_in_front(const char *preposition, const char *next_word, bool counted, bool &governed,
                        const char *before_preposition = "");

// Whether a word governs the genitive of the number after it: a quantifier
// (dużo, brak), a verb (wymaga) or a noun that names what
// is measured or when ("w ciągu", "w terminie", "na okres", "o długości").
bool governs_genitive(const char *word);

// Whether a verb in front of a number takes its accusative: an infinitive
// or a command of the kitchen and the leaflet ("dodaj 1 łyż." "jedną
// łyżkę", "przyjmować 1 tabl." "jedną tabletkę").
bool takes_accusative(const char *verb);

// Whether "z" after the word takes the instrumental ("zgodnie z art. 7"
// "zgodnie z artykułem siódmym", "wraz z").
bool instrumental_after_z(const char *word_before_z);

// The case the noun after a number shows by itself where nothing in front
// governs the number (a verb does: "nie mam 2 kotów" "dwóch kotów");
// otherwise when the noun does not tell.
gram_case case_shown_by_noun(uint64_t value, const char *noun, gram_case otherwise);

// The gender a cardinal agrees with, from the noun after it (dwie
// kobiety, dwa koty, dwóch studentów, jedno okno, jednego brata).
gender gender_counted(uint64_t value, const char *noun);

// The case, gender and number of an ordinal in front of a noun, with the
// preposition in front of both ("na 4. piętrze" locative neuter, "50.
// urodziny" nominative plural, "przy 3. przecznicy" locative feminine).
void ordinal_agreement(const char *preposition, const char *noun, gram_case &c, gender &g, bool &plural);

} // namespace orvena
