// The library's entry function. Every notification is answered with TRUE:
// the engine keeps no per-thread state, its constant tables are complete
// before this runs, and nothing is released at unload.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved)
{
    (void)module;
    (void)reason;
    (void)reserved;
    return TRUE;
}
