// The DLL's own state: its module handle, the count of live objects and
// locks that keeps it loaded, and where its files are.
#ifndef ORVENA_SAPI_MODULE_H
#define ORVENA_SAPI_MODULE_H

#include <windows.h>

#include <string>

namespace orvena_sapi {

void module_lock();
void module_unlock();

// The DLL's full path, and its directory with a trailing backslash.
std::wstring module_path();
std::wstring module_directory();

} // namespace orvena_sapi

#endif
