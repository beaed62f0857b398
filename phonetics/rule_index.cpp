// find_longest_prefix answered from the constant index of the rule table in
// rule_index_tables.cpp (see rule_index_tables.h for its layout).
//
// The first byte's run is read from first_byte_runs, and for the long ones
// the second byte's from second_byte_runs; each further byte narrows the
// run by binary search in the suffix order. Beyond
// indexed_depth the occurrences of the indexed prefix are compared byte by
// byte, so any key is answered exactly as the plain scan would answer it.
#include <algorithm>
#include <cstdint>

#include "phonetics/rule_index_tables.h"
#include "phonetics/rule_matcher.h"
#include "phonetics/rule_table.h"

namespace orvena {
namespace {

constexpr int32_t table_length = rule_table_length;
// Runs of this many suffixes or fewer are narrowed by reading them in order.
constexpr int32_t short_run = 12;

// The suffixes of each run sharing depth leading bytes, in position order.
const int16_t *position_row(int32_t depth) { return rule_suffixes_by_position[depth - 1]; }

int32_t suffix_byte(int32_t suffix, int32_t depth)
{
    const int32_t at = rule_suffixes[suffix] + depth;
    return at < table_length ? rule_table[at] : -1;
}

// The part of the run of a depth-byte prefix whose next byte is next.
suffix_run narrow(suffix_run within, int32_t depth, byte next)
{
    int32_t low = within.low;
    int32_t high = within.high;
    if (high - low <= short_run) {
        // A short run is read in order: fewer steps than two binary searches.
        while (low < high && suffix_byte(low, depth) < next)
            ++low;
        int32_t end = low;
        while (end < high && suffix_byte(end, depth) == next)
            ++end;
        return {static_cast<int16_t>(low), static_cast<int16_t>(end)};
    }
    while (low < high) { // first suffix whose byte is not below next
        const int32_t middle = low + (high - low) / 2;
        if (suffix_byte(middle, depth) < next)
            low = middle + 1;
        else
            high = middle;
    }
    const int32_t first = low;
    high = within.high;
    while (low < high) { // first suffix whose byte is above next
        const int32_t middle = low + (high - low) / 2;
        if (suffix_byte(middle, depth) <= next)
            low = middle + 1;
        else
            high = middle;
    }
    return {static_cast<int16_t>(first), static_cast<int16_t>(low)};
}

const int16_t *first_at_or_after(const int16_t *row, suffix_run r, int32_t start)
{
    return std::lower_bound(row + r.low, row + r.high, start,
                            [](int16_t position, int32_t value) { return position < value; });
}

// The key matches at least indexed_depth bytes at or after start: compare
// the occurrences of those bytes one by one, in table order.
prefix_match continue_past_index(const byte *key, int32_t start, suffix_run r)
{
    const int16_t *row = position_row(indexed_depth);
    const int16_t *at = first_at_or_after(row, r, start);
    prefix_match best{*at, indexed_depth};
    for (; at != row + r.high; ++at) {
        int32_t length = indexed_depth;
        while (length < longest_prefix_searched && key[length] != 0 && *at + length < table_length &&
               rule_table[*at + length] == key[length])
            ++length;
        if (length > best.length)
            best = {*at, length};
    }
    return best;
}

// The run of the key's first depth bytes (1 <= depth <= indexed_depth),
// from memory when it holds them; memory then holds them. The runs are
// asked for depth by depth, so the one before is always known.
suffix_run run_of(const byte *key, int32_t depth, prefix_memory &memory)
{
    if (depth <= memory.known)
        return memory.runs[depth];
    suffix_run run{};
    if (depth == 1)
        run = first_byte_runs[key[0]];
    else if (depth == 2 && second_byte_row[key[0]] != 0)
        run = second_byte_runs[second_byte_row[key[0]] - 1][key[1]];
    else
        run = narrow(memory.runs[depth - 1], depth - 1, key[depth - 1]);
    memory.key[depth - 1] = key[depth - 1];
    memory.runs[depth] = run;
    memory.known = depth;
    return run;
}

} // namespace

prefix_match find_longest_prefix(const byte *key, int32_t start)
{
    prefix_memory memory;
    return find_longest_prefix(key, start, memory);
}

prefix_match find_longest_prefix(const byte *key, int32_t start, prefix_memory &memory)
{
    if (key[0] == 0)
        return {start, 0};
    // The runs kept for the bytes this key shares with the last one.
    int32_t same = 0;
    while (same < memory.known && key[same] == memory.key[same])
        ++same;
    memory.known = same;

    suffix_run current = run_of(key, 1, memory);
    // From start 0 every occurrence counts: the position rows are not read.
    if (current.low == current.high || (start > 0 && position_row(1)[current.high - 1] < start))
        return {start, 0};

    // A run holds an occurrence at or after start when its last entry in
    // position order does.
    int32_t depth = 1;
    while (depth < longest_prefix_searched && key[depth] != 0) {
        if (depth == indexed_depth)
            return continue_past_index(key, start, current);
        const suffix_run next = run_of(key, depth + 1, memory);
        if (next.low == next.high || (start > 0 && position_row(depth + 1)[next.high - 1] < start))
            break;
        current = next;
        ++depth;
    }
    const int16_t *row = position_row(depth);
    const int16_t *first = row[current.low] >= start ? row + current.low : first_at_or_after(row, current, start);
    return {*first, depth};
}

} // namespace orvena
