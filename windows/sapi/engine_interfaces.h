// The engine side of the speech interface: the engine, its site and the
// text fragments, which the MinGW headers do not declare, and the two
// format identifiers no import library defines.
#ifndef ORVENA_SAPI_ENGINE_INTERFACES_H
#define ORVENA_SAPI_ENGINE_INTERFACES_H

#include <windows.h>
#include <mmreg.h>
#include <sapi.h>

// Flag bits that GetActions may combine, so each is tested with a mask: 12 means both rate and
// volume changed. SPVES_CONTINUE is the absence of bits and cannot be masked for.
typedef enum SPVESACTIONS {
    SPVES_CONTINUE = 0,
    SPVES_ABORT = 1 << 0,
    SPVES_SKIP = 1 << 1,
    SPVES_RATE = 1 << 2,
    SPVES_VOLUME = 1 << 3
} SPVESACTIONS;

typedef enum SPVSKIPTYPE { SPVST_SENTENCE = 1 << 0 } SPVSKIPTYPE;

// A node of a linked list ended by a null pNext. The text is bounded by ulTextLen, counted in
// WCHARs, not by a terminator. Field order and types are a binary contract with SAPI.
typedef struct SPVTEXTFRAG {
    struct SPVTEXTFRAG *pNext;
    SPVSTATE State;
    LPCWSTR pTextStart;
    ULONG ulTextLen;
    // Position in the caller's whole text; word and sentence events are reported in these units,
    // and a jump between fragments becomes blanks.
    ULONG ulTextSrcOffset;
} SPVTEXTFRAG;

// {9880499B-CCE9-11D2-B503-00C04F797396}
struct ISpTTSEngineSite : public ISpEventSink {
    // Declaration order fixes the vtable slots after those of ISpEventSink, so reordering or
    // inserting a method would make calls land on the wrong one.
    virtual DWORD STDMETHODCALLTYPE GetActions() = 0;
    // May take fewer than cb bytes; write_bytes resends the rest from pcbWritten.
    virtual HRESULT STDMETHODCALLTYPE Write(const void *pBuff, ULONG cb, ULONG *pcbWritten) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRate(long *pRateAdjust) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetVolume(USHORT *pusVolume) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetSkipInfo(SPVSKIPTYPE *peType, long *plNumItems) = 0;
    // Takes the number really skipped: 5 requested with 2 left at the end of the text reports 3.
    virtual HRESULT STDMETHODCALLTYPE CompleteSkip(long ulNumSkipped) = 0;
};

// {A74D7C8E-4CC5-4F2F-A6EB-804DEE18500E}
struct ISpTTSEngine : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Speak(DWORD dwSpeakFlags, REFGUID rguidFormatId,
                                            const WAVEFORMATEX *pWaveFormatEx,
                                            const SPVTEXTFRAG *pTextFragList,
                                            ISpTTSEngineSite *pOutputSite) = 0;
    // The returned format is allocated with CoTaskMemAlloc and becomes the caller's to free.
    virtual HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID *pTargetFmtId,
                                                      const WAVEFORMATEX *pTargetWaveFormatEx,
                                                      GUID *pOutputFormatId,
                                                      WAVEFORMATEX **ppCoMemOutputWaveFormatEx) = 0;
};

// selectany lets several sources include this definition, with the linker keeping one copy; extern
// overrides the internal linkage const has in C++.
__declspec(selectany) extern const IID IID_ISpTTSEngine = {
    0xA74D7C8E, 0x4CC5, 0x4F2F, {0xA6, 0xEB, 0x80, 0x4D, 0xEE, 0x18, 0x50, 0x0E}};
__declspec(selectany) extern const IID IID_ISpTTSEngineSite = {
    0x9880499B, 0xCCE9, 0x11D2, {0xB5, 0x03, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};
__declspec(selectany) extern const GUID SPDFID_WaveFormatEx = {
    0xC31ADBAE, 0x527F, 0x4FF5, {0xA2, 0x30, 0xF6, 0x2B, 0xB6, 0x1F, 0xF7, 0x0C}};
__declspec(selectany) extern const GUID SPDFID_Text = {
    0x7CEEF9F9, 0x3D13, 0x11D2, {0x9E, 0xE7, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};

// The output format is not one the engine can produce.
#define ORVENA_SPERR_UNSUPPORTED_FORMAT ((HRESULT)0x80045003L)

// The engine's class.
// {7B0E5C1A-3D64-4F2B-9A51-0D6E2C8F4A17}
__declspec(selectany) extern const CLSID CLSID_OrvenaEngine = {
    0x7B0E5C1A, 0x3D64, 0x4F2B, {0x9A, 0x51, 0x0D, 0x6E, 0x2C, 0x8F, 0x4A, 0x17}};
// The same identifier as CLSID_OrvenaEngine in text form; the two must change together.
#define ORVENA_ENGINE_CLSID_TEXT L"{7B0E5C1A-3D64-4F2B-9A51-0D6E2C8F4A17}"

#endif
