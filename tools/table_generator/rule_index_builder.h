// Builds the index of the rule table declared in phonetics/rule_index_tables.h.
#pragma once

#include <cstdint>

#include "phonetics/rule_index_tables.h"
#include "phonetics/rule_table.h"

namespace table_generator {

struct rule_index {
    int16_t suffixes[orvena::rule_table_length];
    int16_t by_position[orvena::indexed_depth][orvena::rule_table_length]; // [depth - 1]
    orvena::suffix_run first_byte[256];                                    // empty when absent
    orvena::byte second_byte_row[256];                                     // 0: none
    int32_t second_byte_row_count;
    orvena::suffix_run second_byte[256][256]; // [row - 1][second byte]
};

// First-byte runs longer than this get their two-byte runs kept.
constexpr int32_t long_first_byte_run = 64;

void build_rule_index(rule_index &x);

} // namespace table_generator
