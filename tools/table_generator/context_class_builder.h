// Works out the context class tables declared in
// phonetics/context_class_tables.h from the classifiers.
#pragma once

#include <cstdint>

#include "phonetics/context_class_tables.h"

namespace table_generator {

struct context_class_tables {
    orvena::byte byte_slot[256];
    int32_t slot_count;
    // The byte each slot stands for; slot 0 stands for every unnamed byte.
    int32_t slot_byte[orvena::context_slot_limit];
    orvena::byte right[orvena::context_slot_limit][orvena::context_slot_limit];
    orvena::byte left[orvena::context_slot_limit][orvena::context_slot_limit];
};

// False when the lists name more bytes than the tables have slots for.
bool build_context_class_tables(context_class_tables &x);

} // namespace table_generator
