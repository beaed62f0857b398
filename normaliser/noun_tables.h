// Word lists drawn from the Polish hunspell dictionary by
// tools/table_generator/noun_tables.py (noun_tables.cpp is written by it):
// what a noun's ending alone does not tell the normaliser.
#pragma once

#include <cstddef>
#include <cstdint>

namespace orvena {

// Words sorted in byte order, each ended by '\0', and where each begins.
struct word_list {
    const char *text;
    const uint32_t *starts;
    std::size_t count;
};

// The genitive plurals of the nouns that name men (strażaków, dziennikarzy).
extern const word_list men_genitive_plurals;
// The stems of the feminine nouns in -a, less those told by their ending
// (-ka, -ość, -cja, -sja, -zja, -ia): cebul, osob, godzin.
extern const word_list feminine_noun_stems;

// Whether word[0..length) is on the list.
bool on_list(const word_list &list, const char *word, std::size_t length);

} // namespace orvena
