// The pronunciation stage of the whole-text engine: the phoneme string of a
// phrase, as letter-to-sound conversion wrote it, said the way a careful
// Polish speaker says it.
//
// Word by word, the caller's dictionary (its entries given as sounds), the
// shipped lexicon (with the case endings of the words it lists), the rule for foreign letter groups, the rule for a
// prefix's d before z and ż, and the rule for au and eu give the words whose reading departs from their letters;
// a preposition is read with the word behind it, and a word's first w keeps
// its voicing behind a voiceless word end; then the post-lexical rules run
// over the whole phrase. speak() never comes here.
#pragma once

#include <cstdint>

#include "core/bytes.h"
#include "pronunciation/foreign_spelling.h"
#include "pronunciation/user_dictionary.h"

namespace orvena {

// What the stage changed, one bit a source (with postlexical_rule's bits);
// the foreign spelling groups keep their order of foreign_group.
constexpr uint32_t foreign_source_shift = 12;
enum pronunciation_source_bit : uint32_t {
    source_user_dictionary = 1u << 8,
    source_lexicon = 1u << 9,
    source_diphthong_rule = 1u << 10,
    source_prefix_rule = 1u << 11,
    source_foreign_rule = foreign_letters << foreign_source_shift,
    source_double_consonant_rule = foreign_double_consonant << foreign_source_shift,
    source_german_spelling_rule = foreign_german_spelling << foreign_source_shift,
    source_english_spelling_rule = foreign_english_spelling << foreign_source_shift,
    source_french_spelling_rule = foreign_french_spelling << foreign_source_shift,
    source_italian_spelling_rule = foreign_italian_spelling << foreign_source_shift,
    source_preposition_rule = 1u << 18,
    source_word_start_w_rule = 1u << 19,
    source_inflected_lexicon_rule = 1u << 20,
};
static_assert(source_italian_spelling_rule < source_preposition_rule, "the foreign groups fit below");

// Rewrites positions 0 to count of phoneme_string, the conversion of
// letter_string, and returns the new count (the word boundary markers and
// the end markers stay). dictionary may be null. changed, when given, gets
// the bits of what changed the phrase.
int32_t pronounce_phrase(const byte *letter_string, byte *phoneme_string, int32_t count,
                         const user_dictionary *dictionary, uint32_t *changed = nullptr);

} // namespace orvena
