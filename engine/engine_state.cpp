#include "engine/engine_state.h"

namespace orvena {

engine_state engine;

} // namespace orvena
