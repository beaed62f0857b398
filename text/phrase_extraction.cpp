#include "text/phrase_extraction.h"

#include "engine/engine_state.h"
#include "text/number_reading.h"

namespace orvena {

// Placeholder until the front end lands.
int32_t extract_phrase(byte *phrase_buffer, const byte *) { phrase_buffer[0] = 0; return 1; }
byte *fold_to_lower_case(byte *buffer) { return buffer; }
int32_t make_letter_string(byte *letter_string, const byte *) { letter_string[0] = 0; return 0; }

} // namespace orvena
