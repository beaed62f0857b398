/*
 * Sorts the start positions of the rule table's suffixes by their bytes, then cuts that order into
 * runs of suffixes that share their first bytes, once for each depth up to indexed_depth. The
 * lengths shared by neighbouring suffixes are worked out once and mark the run borders at every
 * depth. Depth 1 must come first, as it hands out the rows that depth 2 fills.
 */
#include "rule_index_builder.h"

#include <algorithm>
#include <vector>

namespace table_generator {
namespace {

using orvena::indexed_depth;
using orvena::rule_table;

constexpr int32_t table_length = orvena::rule_table_length;

bool suffix_less(int16_t a, int16_t b)
{
    const int32_t length_a = table_length - a;
    const int32_t length_b = table_length - b;
    const int32_t common = std::min(length_a, length_b);
    for (int32_t i = 0; i < common; ++i) {
        if (rule_table[a + i] != rule_table[b + i])
            return rule_table[a + i] < rule_table[b + i];
    }
    // A suffix that is the beginning of another sorts before it, so the end of the table ranks
    // below any byte.
    return length_a < length_b;
}

int32_t common_prefix(int32_t a, int32_t b)
{
    int32_t length = 0;
    while (a + length < table_length && b + length < table_length &&
           rule_table[a + length] == rule_table[b + length])
        ++length;
    return length;
}

} // namespace

void build_rule_index(rule_index &x)
{
    for (int32_t i = 0; i < table_length; ++i)
        x.suffixes[i] = static_cast<int16_t>(i);
    // Suffixes are all different, so the order is total and the output fixed.
    std::sort(x.suffixes, x.suffixes + table_length, suffix_less);

    // shared[i]: leading bytes suffix i has in common with suffix i - 1.
    std::vector<int32_t> shared(static_cast<size_t>(table_length), 0);
    for (int32_t i = 1; i < table_length; ++i)
        shared[static_cast<size_t>(i)] = common_prefix(x.suffixes[i - 1], x.suffixes[i]);

    // Bytes that start no suffix keep this empty run, since the loop below writes only the runs it
    // finds.
    for (orvena::suffix_run &r : x.first_byte)
        r = {0, 0};
    for (orvena::byte &row : x.second_byte_row)
        row = 0;
    for (auto &row : x.second_byte)
        for (orvena::suffix_run &r : row)
            r = {0, 0};
    x.second_byte_row_count = 0;

    for (int32_t depth = 1; depth <= indexed_depth; ++depth) {
        int16_t *row = x.by_position[depth - 1];
        std::copy(x.suffixes, x.suffixes + table_length, row);
        int32_t low = 0;
        // With shared lengths 0, 2, 1, 0 the runs are [0, 3) and [3, 4) at depth 1, and [0, 2),
        // [2, 3) and [3, 4) at depth 2. A suffix shorter than depth stands alone.
        while (low < table_length) {
            int32_t high = low + 1;
            while (high < table_length && shared[static_cast<size_t>(high)] >= depth)
                ++high;
            // Only the copy is put in table order; x.suffixes must stay in byte order for the next
            // depth.
            std::sort(row + low, row + high);
            const orvena::suffix_run found{static_cast<int16_t>(low), static_cast<int16_t>(high)};
            const orvena::byte first = rule_table[x.suffixes[low]];
            // A run of 65 gets a row, one of 64 does not. Rows count from 1 because 0 means none.
            if (depth == 1 && high - low > long_first_byte_run) {
                ++x.second_byte_row_count;
                x.second_byte_row[first] = static_cast<orvena::byte>(x.second_byte_row_count);
            }
            if (depth == 1)
                x.first_byte[first] = found;
            // Rows are numbered at depth 1, before any depth-2 run is seen.
            if (depth == 2 && table_length - x.suffixes[low] >= depth && x.second_byte_row[first] != 0)
                x.second_byte[x.second_byte_row[first] - 1][rule_table[x.suffixes[low] + 1]] = found;
            low = high;
        }
    }
}

} // namespace table_generator
