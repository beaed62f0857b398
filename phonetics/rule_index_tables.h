// The index of the rule table that find_longest_prefix searches, as
// constant arrays written by tools/table_generator (rule_index_tables.cpp).
//
// The table's suffixes are kept in byte order, so the suffixes that begin
// with a given prefix form one run; the runs of a prefix one byte longer lie
// inside it. For every prefix length up to indexed_depth the same suffixes
// are also kept with each run sorted by position, which answers "is there
// an occurrence at or after start" (the run's last entry) and "which is the
// first" (a binary search) directly.
#pragma once

#include <cstdint>

#include "phonetics/rule_table.h"

namespace orvena {

// Patterns are at most ten bytes; one more keeps every search of real text
// inside the index.
constexpr int32_t indexed_depth = 12;

// The suffixes [low, high) of the suffix order; empty when low == high.
struct suffix_run {
    int16_t low;
    int16_t high;
};

// Table positions, ordered by the bytes from there to the table's end.
extern const int16_t rule_suffixes[rule_table_length];
// [depth - 1]: the suffixes, each run sharing depth leading bytes sorted by
// position.
extern const int16_t rule_suffixes_by_position[indexed_depth][rule_table_length];
// The run of each one-byte prefix.
extern const suffix_run first_byte_runs[256];
// Where a first byte's run is long (the classes that open every pattern,
// among others), the runs of its two-byte prefixes are kept as well:
// second_byte_runs[row - 1][second byte], row = second_byte_row[first
// byte]; row 0 for a first byte without them.
extern const byte second_byte_row[256];
extern const suffix_run second_byte_runs[][256];

} // namespace orvena
