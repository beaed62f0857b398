#include "phonetics/rule_table.h"

namespace orvena {

const byte rule_table[rule_table_length + 1] = {0};

} // namespace orvena
