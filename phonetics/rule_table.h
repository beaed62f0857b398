// The letter-to-sound rule table: 463 rules as one byte string, each rule
// its pattern (left class, letters, right class), "$", its output codes and
// the separator 0xFF; a NUL closes the table.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

constexpr int32_t rule_table_length = 5134;
constexpr byte rule_separator = 0xFF;

extern const byte rule_table[rule_table_length + 1];

} // namespace orvena
