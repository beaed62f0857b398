#include "synthesis/unit_join.h"

namespace orvena {

void join_units(int16_t, int16_t) {}

} // namespace orvena
