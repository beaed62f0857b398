#include "engine/engine_state.h"

namespace orvena {

voice_database voice_tables;
engine_state engine;

} // namespace orvena
