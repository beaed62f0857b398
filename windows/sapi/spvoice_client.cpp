// A client that speaks through the system's voice object, as programs and
// screen readers do: it finds the engine's voice among the Polish voices,
// speaks into a WAV file and follows the words.
//
//   orvena_spvoice_client WAV
//
// Exit status 0 when the voice was found, the text spoken into the file
// and both words reported; 1 with the first call that failed otherwise.
#include <stdio.h>
#include <wchar.h>

#include <sperror.h>

#include "engine_interfaces.h"

namespace {

// Prints the failing call with its HRESULT in hex and returns 1, so a caller can pass the value
// straight on as the exit status.
int failed(const char *call, HRESULT result)
{
    fprintf(stderr, "%s: 0x%08lx\n", call, static_cast<unsigned long>(result));
    return 1;
}

// The engine's voice among those that speak Polish.
HRESULT find_voice(ISpObjectToken **found)
{
    *found = nullptr;
    ISpObjectTokenCategory *category = nullptr;
    HRESULT result = CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                      reinterpret_cast<void **>(&category));
    if (FAILED(result))
        return result;
    IEnumSpObjectTokens *tokens = nullptr;
    // The category has to be bound to the voices key before it can enumerate. A failure here skips
    // EnumTokens, and both outcomes meet at the Release below.
    result = category->SetId(SPCAT_VOICES, FALSE);
    // 415 is the hexadecimal language identifier of Polish, written as the tokens' Language
    // attribute holds it. It is a required attribute, so voices of other languages are not
    // enumerated.
    if (SUCCEEDED(result))
        result = category->EnumTokens(L"Language=415", nullptr, &tokens);
    category->Release();
    if (FAILED(result))
        return result;
    ISpObjectToken *token = nullptr;
    // Testing *found first ends the loop at the first match without fetching another token. The
    // matching token keeps its reference, which passes to the caller; every other token is
    // released here.
    while (*found == nullptr && tokens->Next(1, &token, nullptr) == S_OK) {
        WCHAR *id = nullptr;
        if (SUCCEEDED(token->GetId(&id)) && id != nullptr && wcsstr(id, L"Orvena-pl-PL") != nullptr)
            *found = token;
        else
            token->Release();
        // The identifier is the caller's to free. CoTaskMemFree accepts null, so a failed GetId
        // needs no case of its own.
        CoTaskMemFree(id);
    }
    tokens->Release();
    return *found != nullptr ? S_OK : SPERR_NOT_FOUND;
}

int speak_into(const WCHAR *path)
{
    ISpObjectToken *voice_token = nullptr;
    HRESULT result = find_voice(&voice_token);
    if (FAILED(result))
        return failed("finding the voice", result);
    ISpVoice *voice = nullptr;
    result = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void **>(&voice));
    if (FAILED(result))
        return failed("CoCreateInstance(SpVoice)", result);
    ISpStream *stream = nullptr;
    result = CoCreateInstance(CLSID_SpStream, nullptr, CLSCTX_ALL, IID_ISpStream, reinterpret_cast<void **>(&stream));
    if (FAILED(result))
        return failed("CoCreateInstance(SpStream)", result);

    // Mono 16-bit PCM: a block is 2 bytes, so 22050 samples a second make 44100 bytes a second.
    // The derived fields must change together with the rate.
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = 22050;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = 44100;
    // SAPI expects both reserved bits in an event mask as a validity check, so they go along with
    // the word boundary bit.
    const ULONGLONG words = (1ull << SPEI_WORD_BOUNDARY) | (1ull << SPEI_RESERVED1) | (1ull << SPEI_RESERVED2);
    int status = 0;
    // The calls depend on each other in this order, and the first failure ends the chain. Each
    // branch only sets status, so the releases at the end run either way.
    if (FAILED(result = voice->SetVoice(voice_token)))
        status = failed("SetVoice", result);
    else if (FAILED(result = stream->BindToFile(path, SPFM_CREATE_ALWAYS, &SPDFID_WaveFormatEx, &format, words)))
        status = failed("BindToFile", result);
    else if (FAILED(result = voice->SetOutput(stream, TRUE)))
        status = failed("SetOutput", result);
    else if (FAILED(result = voice->SetInterest(words, words)))
        status = failed("SetInterest", result);
    else if (FAILED(result = voice->Speak(L"Dzień dobry.", SPF_DEFAULT, nullptr)))
        status = failed("Speak", result);
    else if (FAILED(result = voice->WaitUntilDone(INFINITE)))
        status = failed("WaitUntilDone", result);
    // The events are read after WaitUntilDone, when both words of the text have been queued. Eight
    // places leave room for more than the two expected, so surplus words would be counted and fail
    // the test.
    if (status == 0) {
        SPEVENT events[8] = {};
        ULONG count = 0;
        result = voice->GetEvents(8, events, &count);
        ULONG heard = 0;
        for (ULONG i = 0; i < count; ++i)
            heard += events[i].eEventId == SPEI_WORD_BOUNDARY ? 1 : 0;
        if (FAILED(result) || heard != 2) {
            fprintf(stderr, "GetEvents: 0x%08lx, %lu words\n", static_cast<unsigned long>(result), heard);
            status = 1;
        }
    }
    // Closing the stream completes the WAV file before its last reference goes.
    stream->Close();
    stream->Release();
    voice->Release();
    voice_token->Release();
    return status;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: orvena_spvoice_client WAV\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return failed("CoInitializeEx", E_FAIL);
    const int status = speak_into(argv[1]);
    CoUninitialize();
    return status;
}
