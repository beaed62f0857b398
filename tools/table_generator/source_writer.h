// Writes the generated tables as C++ source text.
#pragma once

#include <string>

#include "context_class_builder.h"
#include "rule_index_builder.h"

namespace table_generator {

// The command that rewrites the committed tables, named in their heading.
constexpr const char *regenerate_command = "cmake --build build --target regenerate_tables";

std::string rule_index_source(const rule_index &x);
std::string context_class_source(const context_class_tables &x);

} // namespace table_generator
