// The DLL's entry points: DllMain, DllGetClassObject, DllCanUnloadNow.
#include "module.h"

#include "engine_interfaces.h"
#include "engine_object.h"

namespace orvena_sapi {

namespace {

HMODULE this_module = nullptr;
// Counts what keeps the DLL loaded. It changes only through interlocked calls, since objects may
// be created and released on different threads at once.
LONG live_count = 0;

} // namespace

void module_lock() { InterlockedIncrement(&live_count); }
void module_unlock() { InterlockedDecrement(&live_count); }

std::wstring module_path()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        // A full buffer means the path was cut: the call then returns the buffer's size, so only a
        // smaller length is a whole path. Otherwise the buffer doubles, 260 to 520 characters and
        // on, and the call is repeated.
        const DWORD length = GetModuleFileNameW(this_module, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring module_directory()
{
    std::wstring path = module_path();
    // The slash stays, so a file name can be appended directly. A failed lookup gives an empty
    // path, finds no slash and stays empty.
    const size_t slash = path.find_last_of(L"\\/");
    path.resize(slash == std::wstring::npos ? 0 : slash + 1);
    return path;
}

} // namespace orvena_sapi

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    // The module's handle is all the DLL keeps; threads need nothing.
    if (reason == DLL_PROCESS_ATTACH)
        orvena_sapi::this_module = module;
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void **object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(clsid, CLSID_OrvenaEngine))
        return CLASS_E_CLASSNOTAVAILABLE;
    return orvena_sapi::engine_class_factory()->QueryInterface(iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    // S_FALSE keeps the DLL in memory while anything is still counted.
    return orvena_sapi::live_count == 0 ? S_OK : S_FALSE;
}
