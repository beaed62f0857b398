// The context classes of every pair of bytes, as constant arrays written by
// tools/table_generator (context_class_tables.cpp) from
// classify_right_context and classify_left_context.
//
// A byte that no context list holds never completes a needle, so every such
// byte gets the same answers in either place: all of them share slot 0, and
// each byte the classifiers test for (the bytes of the lists, the blank and
// the NUL) has a slot of its own. A class is then one look-up by the slots
// of its two bytes.
#pragma once

#include <cstdint>

#include "core/bytes.h"

namespace orvena {

// Room for the slots; the generator stops when the lists name more bytes.
constexpr int32_t context_slot_limit = 32;

// The slot of each byte.
extern const byte context_byte_slot[256];
// [slot of first][slot of second]: classify_right_context.
extern const byte right_context_classes[context_slot_limit][context_slot_limit];
// [slot of before_last][slot of last]: classify_left_context.
extern const byte left_context_classes[context_slot_limit][context_slot_limit];

} // namespace orvena
