#include "core/engine_context.h"

namespace orvena {

// Zero-initialised: a context without a voice, in no space of the file.
engine_context default_context;

const char *const voice_file_names[voice_file_count] = {
    "daneshort.bin", "adrlong.bin", "intershort.bin", "dlugkaj.bin", "lenkaj.bin",
};

} // namespace orvena
