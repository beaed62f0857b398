// Accessors beside the exported interface, for tools that walk a whole text.
#include <climits>

#include <orvena/orvena_ext.h>

#include "core/engine_context.h"

using orvena::default_context;

extern "C" {

int orvena_input_consumed(void)
{
    // A request whose phrase lies beyond INT_MAX bytes fails and reports
    // nothing taken.
    const std::size_t taken = default_context.input_consumed;
    return taken > static_cast<std::size_t>(INT_MAX) ? 0 : static_cast<int>(taken);
}
const unsigned char *orvena_phoneme_string(void) { return default_context.phoneme_string; }
int orvena_phoneme_count(void) { return default_context.has_phoneme_string ? default_context.phoneme_count : -1; }
int orvena_load_status(void) { return default_context.last_load.status; }
const char *orvena_load_file(void) { return default_context.last_load.path; }
int orvena_load_unit(void)
{
    const orvena::load_report &r = default_context.last_load;
    return r.status == ORVENA_LOAD_INVALID_UNIT ? r.unit : -1;
}

} // extern "C"
