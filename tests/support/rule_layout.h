// Where each rule of the rule table begins, found from the separators, for
// tests that name rules by their number.
#pragma once

#include <cstdint>
#include <vector>

#include "phonetics/rule_table.h"

namespace orvena_test {

inline std::vector<int32_t> rule_starts()
{
    std::vector<int32_t> starts{0};
    for (int32_t i = 0; i < orvena::rule_table_length; ++i)
        if (orvena::rule_table[i] == orvena::rule_separator && i + 1 < orvena::rule_table_length)
            starts.push_back(i + 1);
    return starts;
}

// The rule whose byte form contains table position at.
inline int32_t rule_at(int32_t at)
{
    const std::vector<int32_t> starts = rule_starts();
    int32_t rule = 0;
    while (rule + 1 < static_cast<int32_t>(starts.size()) && starts[static_cast<size_t>(rule) + 1] <= at)
        ++rule;
    return rule;
}

} // namespace orvena_test
