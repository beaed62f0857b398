#include "text/number_reading.h"

namespace orvena {

int32_t read_number(byte *letter_string, const byte *) { letter_string[0] = 0; return 0; }

} // namespace orvena
