// The engine object: ISpTTSEngine and ISpObjectWithToken over one engine
// of the whole-text interface, and the class factory that makes it.
#ifndef ORVENA_SAPI_ENGINE_OBJECT_H
#define ORVENA_SAPI_ENGINE_OBJECT_H

#include "engine_interfaces.h"

namespace orvena_sapi {

// The one factory of the DLL; it lives as long as the DLL.
IClassFactory *engine_class_factory();

} // namespace orvena_sapi

#endif
