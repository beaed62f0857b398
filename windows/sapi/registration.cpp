// DllRegisterServer and DllUnregisterServer: the engine's class, and one
// voice token per shipped voice with the attributes clients choose a voice
// by. Unregistering removes exactly these keys and is not an error when
// they are already gone.
#include <string>

#include "engine_interfaces.h"
#include "module.h"
#include "voices.h"

namespace orvena_sapi {

namespace {

// Registering and unregistering both build on this one path, so what is removed is what was
// written.
const std::wstring class_key = std::wstring(L"CLSID\\") + ORVENA_ENGINE_CLSID_TEXT;

// Creates the key with any missing parents, or opens the one there, and overwrites the value, so
// registering twice gives the same result. A null name sets the key's default value.
LSTATUS set_string(HKEY root, const std::wstring &key, const wchar_t *name, const std::wstring &value)
{
    HKEY opened = nullptr;
    LSTATUS status = RegCreateKeyExW(root, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                                     &opened, nullptr);
    if (status != ERROR_SUCCESS)
        return status;
    // The registry counts bytes, including the ending zero: "Both" is (4 + 1) * 2 = 10.
    status = RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE *>(value.c_str()),
                            static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
    return status;
}

// A key that is not there counts as deleted at either step, which lets unregistering be repeated
// and lets a half-finished registration be cleared.
LSTATUS delete_tree(HKEY root, const std::wstring &key)
{
    const LSTATUS status = RegDeleteTreeW(root, key.c_str());
    if (status == ERROR_FILE_NOT_FOUND)
        return ERROR_SUCCESS;
    if (status != ERROR_SUCCESS)
        return status;
    // The key itself, where the tree call left it.
    const LSTATUS removed = RegDeleteKeyW(root, key.c_str());
    return removed == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : removed;
}

LSTATUS register_class()
{
    // COM finds the DLL to load in the default value of InprocServer32. "Both" lets the engine be
    // created directly in a single-threaded or a multithreaded apartment, without a proxy between
    // it and its caller.
    const std::wstring server = class_key + L"\\InprocServer32";
    LSTATUS status = set_string(HKEY_CLASSES_ROOT, class_key, nullptr, L"Orvena speech engine");
    if (status == ERROR_SUCCESS)
        status = set_string(HKEY_CLASSES_ROOT, server, nullptr, module_path());
    if (status == ERROR_SUCCESS)
        status = set_string(HKEY_CLASSES_ROOT, server, L"ThreadingModel", L"Both");
    return status;
}

LSTATUS register_voice(const voice_entry &voice)
{
    const std::wstring token = std::wstring(voice_tokens_key) + L"\\" + voice.key;
    const std::wstring attributes = token + L"\\Attributes";
    // The key pointers refer to the two strings above, which must outlive the table.
    // voice_language serves twice: as the name of a token value holding the voice's name, and as
    // the data of the Language attribute.
    const struct {
        const std::wstring *key;
        const wchar_t *name;
        std::wstring value;
    } values[] = {
        {&token, nullptr, voice.name},
        {&token, voice_language, voice.name},
        {&token, L"CLSID", ORVENA_ENGINE_CLSID_TEXT},
        {&attributes, L"Name", voice.name},
        {&attributes, L"Language", voice_language},
        {&attributes, L"Gender", voice.gender},
        {&attributes, L"Age", voice.age},
        {&attributes, L"Vendor", voice_vendor},
    };
    for (const auto &value : values) {
        // Stops at the first failure and leaves the values already written; DllRegisterServer
        // removes them.
        const LSTATUS status = set_string(HKEY_LOCAL_MACHINE, *value.key, value.name, value.value);
        if (status != ERROR_SUCCESS)
            return status;
    }
    return ERROR_SUCCESS;
}

LSTATUS unregister_all()
{
    // A failure does not end the work: the other voices and the class are still deleted, and the
    // first error is the one reported.
    LSTATUS first_failure = ERROR_SUCCESS;
    for (const voice_entry &voice : shipped_voices) {
        const LSTATUS status = delete_tree(HKEY_LOCAL_MACHINE, std::wstring(voice_tokens_key) + L"\\" + voice.key);
        if (first_failure == ERROR_SUCCESS)
            first_failure = status;
    }
    const LSTATUS status = delete_tree(HKEY_CLASSES_ROOT, class_key);
    return first_failure == ERROR_SUCCESS ? status : first_failure;
}

} // namespace

} // namespace orvena_sapi

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer()
{
    // The class goes first, as every token refers to it by its CLSID. The loop tests status before
    // each voice, so one failure skips all that follow.
    LSTATUS status = orvena_sapi::register_class();
    for (const orvena_sapi::voice_entry &voice : orvena_sapi::shipped_voices) {
        if (status != ERROR_SUCCESS)
            break;
        status = orvena_sapi::register_voice(voice);
    }
    if (status == ERROR_SUCCESS)
        return S_OK;
    // Nothing half-registered stays behind.
    orvena_sapi::unregister_all();
    // The error returned is the one that stopped the registration; the outcome of the clean-up is
    // not looked at.
    return HRESULT_FROM_WIN32(status);
}

extern "C" HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    const LSTATUS status = orvena_sapi::unregister_all();
    return status == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(status);
}
