// find_longest_prefix answered from an index of the rule table, built once
// when the library is loaded, in static storage.
//
// The table's suffixes are kept in byte order, so the suffixes that begin
// with a given prefix form one run; the runs of a prefix one byte longer lie
// inside it. For every prefix length up to indexed_depth the same suffixes
// are also kept with each run sorted by position, which answers "is there
// an occurrence at or after start" (the run's last entry) and "which is the
// first" (a binary search) directly. Beyond indexed_depth the occurrences of
// the indexed prefix are compared byte by byte, so any key is answered
// exactly as the plain scan would answer it.
#include <algorithm>
#include <cstdint>

#include "phonetics/rule_matcher.h"
#include "phonetics/rule_table.h"

namespace orvena {
namespace {

constexpr int32_t table_length = rule_table_length;
// Patterns are at most ten bytes; one more keeps every search of real text
// inside the index.
constexpr int32_t indexed_depth = 12;

struct run {
    int16_t low;  // first suffix of the run
    int16_t high; // one past the last
};

struct table_index {
    // Table positions, ordered by the bytes from there to the table's end.
    int16_t suffixes[table_length];
    // [depth]: the suffixes, each run sharing depth leading bytes sorted by
    // position. Row 0 is unused.
    int16_t by_position[indexed_depth + 1][table_length];
    // The runs of the one-byte and two-byte prefixes; empty when absent.
    run first_byte[256];
    run first_two_bytes[256][256];
};

table_index index_storage;

int32_t suffix_byte(int32_t suffix, int32_t depth)
{
    const int32_t at = index_storage.suffixes[suffix] + depth;
    return at < table_length ? rule_table[at] : -1;
}

bool suffix_less(int16_t a, int16_t b)
{
    const int32_t length_a = table_length - a;
    const int32_t length_b = table_length - b;
    const int32_t common = std::min(length_a, length_b);
    for (int32_t i = 0; i < common; ++i) {
        if (rule_table[a + i] != rule_table[b + i])
            return rule_table[a + i] < rule_table[b + i];
    }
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

bool build_index()
{
    table_index &x = index_storage;
    for (int32_t i = 0; i < table_length; ++i)
        x.suffixes[i] = static_cast<int16_t>(i);
    std::sort(x.suffixes, x.suffixes + table_length, suffix_less);

    // shared[i]: leading bytes suffix i has in common with suffix i - 1.
    static int16_t shared[table_length];
    shared[0] = 0;
    for (int32_t i = 1; i < table_length; ++i)
        shared[i] = static_cast<int16_t>(common_prefix(x.suffixes[i - 1], x.suffixes[i]));

    for (int32_t depth = 1; depth <= indexed_depth; ++depth) {
        int16_t *row = x.by_position[depth];
        std::copy(x.suffixes, x.suffixes + table_length, row);
        int32_t low = 0;
        while (low < table_length) {
            int32_t high = low + 1;
            while (high < table_length && shared[high] >= depth)
                ++high;
            std::sort(row + low, row + high);
            if (table_length - x.suffixes[low] >= depth) {
                const byte first = rule_table[x.suffixes[low]];
                const run found{static_cast<int16_t>(low), static_cast<int16_t>(high)};
                if (depth == 1)
                    x.first_byte[first] = found;
                if (depth == 2)
                    x.first_two_bytes[first][rule_table[x.suffixes[low] + 1]] = found;
            }
            low = high;
        }
    }
    return true;
}

const bool index_built = build_index();

// The part of the run [low, high) of a depth-byte prefix whose next byte
// is next.
run narrow(run within, int32_t depth, byte next)
{
    int32_t low = within.low;
    int32_t high = within.high;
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

const int16_t *first_at_or_after(const int16_t *row, run r, int32_t start)
{
    return std::lower_bound(row + r.low, row + r.high, start,
                            [](int16_t position, int32_t value) { return position < value; });
}

// The key matches at least indexed_depth bytes at or after start: compare
// the occurrences of those bytes one by one, in table order.
prefix_match continue_past_index(const byte *key, int32_t start, run r)
{
    const int16_t *row = index_storage.by_position[indexed_depth];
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

} // namespace

prefix_match find_longest_prefix(const byte *key, int32_t start)
{
    const table_index &x = index_storage;
    if (key[0] == 0)
        return {start, 0};
    run current = x.first_byte[key[0]];
    if (current.low == current.high || x.by_position[1][current.high - 1] < start)
        return {start, 0};

    // A run holds an occurrence at or after start when its last entry in
    // position order does.
    int32_t depth = 1;
    while (depth < longest_prefix_searched && key[depth] != 0) {
        if (depth == indexed_depth)
            return continue_past_index(key, start, current);
        const run next = depth == 1 ? x.first_two_bytes[key[0]][key[1]] : narrow(current, depth, key[depth]);
        if (next.low == next.high || x.by_position[depth + 1][next.high - 1] < start)
            break;
        current = next;
        ++depth;
    }
    const int16_t *row = x.by_position[depth];
    const int16_t *first = row[current.low] >= start ? row + current.low : first_at_or_after(row, current, start);
    return {*first, depth};
}

} // namespace orvena
