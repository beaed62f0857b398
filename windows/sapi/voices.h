// The voices this engine ships, one token each. A voice's files are in
// voices\<folder>\ beside the DLL or beside the DLL's folder, the folder
// named as in the source tree's voices/.
#ifndef ORVENA_SAPI_VOICES_H
#define ORVENA_SAPI_VOICES_H

#include <stddef.h>

namespace orvena_sapi {

struct voice_entry {
    const wchar_t *key;      // the token's key
    const wchar_t *folder;   // the voice's folder
    const wchar_t *name;
    const wchar_t *gender;
    const wchar_t *age;
};

constexpr voice_entry shipped_voices[] = {
    {L"Orvena-pl-PL", L"default", L"Orvena Polish", L"Male", L"Adult"},
    {L"Orvena-pl-PL-Ala", L"ala", L"Orvena Ala Polish", L"Female", L"Adult"},
};
constexpr size_t shipped_voice_count = sizeof shipped_voices / sizeof shipped_voices[0];

constexpr const wchar_t *voice_vendor = L"Orvena";
constexpr const wchar_t *voice_language = L"415";
constexpr const wchar_t *voice_tokens_key = L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens";

// The user's settings, under HKEY_CURRENT_USER: FastestRate (a DWORD) not 0
// makes rate +10 the engine's fastest tempo (six times the normal) instead
// of the three times the interface's convention asks for.
constexpr const wchar_t *user_settings_key = L"Software\\Orvena\\Speech";
constexpr const wchar_t *linear_rate_value = L"FastestRate";

} // namespace orvena_sapi

#endif
