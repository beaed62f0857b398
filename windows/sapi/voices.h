// The voices this engine ships, one token each. A voice's five files are
// in voices\<key>\ beside the DLL or beside the DLL's folder.
#ifndef ORVENA_SAPI_VOICES_H
#define ORVENA_SAPI_VOICES_H

#include <stddef.h>

namespace orvena_sapi {

struct voice_entry {
    const wchar_t *key;      // the token's key and the voice's folder
    const wchar_t *name;
    const wchar_t *gender;
    const wchar_t *age;
};

constexpr voice_entry shipped_voices[] = {
    {L"Orvena-pl-PL", L"Orvena Polish", L"Male", L"Adult"},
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
