#include "engine_object.h"

#include <new>
#include <string>

#include "fragment_speech.h"
#include "module.h"
#include "voices.h"

#include <orvena/orvena_ext.h>

namespace orvena_sapi {

namespace {

// A directory the engine's narrow file calls can open: the path in the
// system's code page, or its short form where the code page cannot hold it.
std::string narrow_path(const std::wstring &path)
{
    std::wstring usable = path;
    BOOL lossy = FALSE;
    int size = WideCharToMultiByte(CP_ACP, 0, usable.c_str(), -1, nullptr, 0, nullptr, &lossy);
    if (lossy) {
        const DWORD length = GetShortPathNameW(path.c_str(), nullptr, 0);
        if (length == 0)
            return std::string();
        usable.assign(length, L'\0');
        usable.resize(GetShortPathNameW(path.c_str(), &usable[0], length));
        size = WideCharToMultiByte(CP_ACP, 0, usable.c_str(), -1, nullptr, 0, nullptr, nullptr);
    }
    if (size <= 0)
        return std::string();
    std::string narrow(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, usable.c_str(), -1, &narrow[0], size, nullptr, nullptr);
    narrow.resize(static_cast<size_t>(size - 1));
    return narrow;
}

bool is_directory(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The folder of the voice a token's key names: a shipped voice's own, and
// for a token of any other voice its key.
std::wstring voice_folder(const std::wstring &key)
{
    for (const voice_entry &voice : shipped_voices)
        if (_wcsicmp(voice.key, key.c_str()) == 0)
            return voice.folder;
    return key;
}

// A voice's folder: voices\<folder>\ beside the DLL, or beside the folder
// the DLL is in, where one installation holds a DLL for each bitness in a
// folder of its own and the voices once.
std::wstring voice_directory(const std::wstring &key)
{
    const std::wstring folder = voice_folder(key);
    const std::wstring beside = module_directory();
    const std::wstring here = beside + L"voices\\" + folder + L"\\";
    if (is_directory(here) || beside.size() < 2)
        return here;
    const size_t parent = beside.find_last_of(L"\\/", beside.size() - 2);
    if (parent == std::wstring::npos)
        return here;
    const std::wstring above = beside.substr(0, parent + 1) + L"voices\\" + folder + L"\\";
    return is_directory(above) ? above : here;
}

// Read at every call, so that a change holds from the next text on.
bool user_wants_linear_rate()
{
    DWORD value = 0;
    DWORD size = sizeof value;
    return RegGetValueW(HKEY_CURRENT_USER, user_settings_key, linear_rate_value, RRF_RT_REG_DWORD, nullptr, &value,
                        &size) == ERROR_SUCCESS &&
           value != 0;
}

// The rates the engine speaks at: its own, and those it resamples to.
constexpr uint32_t offered_rates[] = {ORVENA_SAMPLE_RATE, 16000, 22050};

WAVEFORMATEX pcm_format(uint32_t rate)
{
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = 1;
    format.nSamplesPerSec = rate;
    format.wBitsPerSample = 16;
    format.nBlockAlign = 2;
    format.nAvgBytesPerSec = rate * 2;
    format.cbSize = 0;
    return format;
}

// The offered rate of a format, or 0 for a format the engine cannot give.
uint32_t offered_rate(const GUID *format_id, const WAVEFORMATEX *format)
{
    if (format_id == nullptr || !IsEqualGUID(*format_id, SPDFID_WaveFormatEx) || format == nullptr)
        return 0;
    const WAVEFORMATEX own = pcm_format(format->nSamplesPerSec);
    if (format->wFormatTag != own.wFormatTag || format->nChannels != own.nChannels ||
        format->wBitsPerSample != own.wBitsPerSample || format->nBlockAlign != own.nBlockAlign ||
        format->nAvgBytesPerSec != own.nAvgBytesPerSec)
        return 0;
    for (uint32_t rate : offered_rates)
        if (format->nSamplesPerSec == rate)
            return rate;
    return 0;
}

class engine_object final : public ISpTTSEngine, public ISpObjectWithToken {
public:
    engine_object(orvena_engine *engine) : engine_(engine)
    {
        InitializeCriticalSection(&lock_);
        module_lock();
    }

    ~engine_object()
    {
        if (token_ != nullptr)
            token_->Release();
        orvena_engine_destroy(engine_);
        DeleteCriticalSection(&lock_);
        module_unlock();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_ISpTTSEngine))
            *object = static_cast<ISpTTSEngine *>(this);
        else if (IsEqualIID(iid, IID_ISpObjectWithToken))
            *object = static_cast<ISpObjectWithToken *>(this);
        else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    // ISpObjectWithToken: the token names the voice; its files are in the
    // voice's folder beside the DLL.
    HRESULT STDMETHODCALLTYPE SetObjectToken(ISpObjectToken *token) override
    {
        if (token == nullptr)
            return E_INVALIDARG;
        WCHAR *id = nullptr;
        HRESULT result = token->GetId(&id);
        if (FAILED(result) || id == nullptr)
            return FAILED(result) ? result : E_INVALIDARG;
        std::wstring key(id);
        CoTaskMemFree(id);
        const size_t slash = key.find_last_of(L'\\');
        if (slash != std::wstring::npos)
            key.erase(0, slash + 1);

        EnterCriticalSection(&lock_);
        result = load_voice(key);
        if (SUCCEEDED(result)) {
            token->AddRef();
            if (token_ != nullptr)
                token_->Release();
            token_ = token;
        }
        LeaveCriticalSection(&lock_);
        return result;
    }

    HRESULT STDMETHODCALLTYPE GetObjectToken(ISpObjectToken **token) override
    {
        if (token == nullptr)
            return E_POINTER;
        EnterCriticalSection(&lock_);
        *token = token_;
        if (token_ != nullptr)
            token_->AddRef();
        LeaveCriticalSection(&lock_);
        return *token == nullptr ? S_FALSE : S_OK;
    }

    // ISpTTSEngine
    HRESULT STDMETHODCALLTYPE Speak(DWORD flags, REFGUID format_id, const WAVEFORMATEX *format,
                                    const SPVTEXTFRAG *fragments, ISpTTSEngineSite *site) override
    {
        (void)flags;
        if (site == nullptr)
            return E_INVALIDARG;
        const uint32_t rate = offered_rate(&format_id, format);
        if (rate == 0)
            return ORVENA_SPERR_UNSUPPORTED_FORMAT;
        // One call at a time on one object; a second waits for the first.
        EnterCriticalSection(&lock_);
        HRESULT result = voice_loaded_ ? S_OK : load_voice(shipped_voices[0].key);
        if (SUCCEEDED(result)) {
            speaking_.engine = engine_;
            speaking_.site = site;
            speaking_.output_rate = rate;
            speaking_.linear_rate = user_wants_linear_rate();
            result = speak_fragments(speaking_, fragments);
            speaking_.site = nullptr;
        }
        LeaveCriticalSection(&lock_);
        return result;
    }

    // The format asked for where the engine offers it; its own otherwise,
    // for the caller to convert.
    HRESULT STDMETHODCALLTYPE GetOutputFormat(const GUID *target_id, const WAVEFORMATEX *target_format,
                                              GUID *output_id, WAVEFORMATEX **output_format) override
    {
        if (output_id == nullptr || output_format == nullptr)
            return E_POINTER;
        const uint32_t asked = offered_rate(target_id, target_format);
        *output_format = static_cast<WAVEFORMATEX *>(CoTaskMemAlloc(sizeof(WAVEFORMATEX)));
        if (*output_format == nullptr)
            return E_OUTOFMEMORY;
        **output_format = pcm_format(asked == 0 ? ORVENA_SAMPLE_RATE : asked);
        *output_id = SPDFID_WaveFormatEx;
        return S_OK;
    }

private:
    HRESULT load_voice(const std::wstring &key)
    {
        if (key.empty() || key.find_first_of(L"/\\:") != std::wstring::npos || key == L"." || key == L"..")
            return E_INVALIDARG;
        const std::string directory = narrow_path(voice_directory(key));
        if (directory.empty())
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        const int status = orvena_engine_load_voice(engine_, directory.c_str());
        voice_loaded_ = status == ORVENA_OK;
        if (voice_loaded_)
            return S_OK;
        // A voice that is not there, against one that is there but damaged.
        return orvena_engine_voice_status(engine_) == ORVENA_LOAD_MISSING ? HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND)
                                                        : HRESULT_FROM_WIN32(ERROR_FILE_CORRUPT);
    }

    LONG references_ = 1;
    CRITICAL_SECTION lock_;
    orvena_engine *engine_;
    bool voice_loaded_ = false;
    ISpObjectToken *token_ = nullptr;
    fragment_speech speaking_;
};

class class_factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
            *object = static_cast<IClassFactory *>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The factory is static: its count only keeps the DLL loaded.
    ULONG STDMETHODCALLTYPE AddRef() override
    {
        module_lock();
        return 2;
    }
    ULONG STDMETHODCALLTYPE Release() override
    {
        module_unlock();
        return 1;
    }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *outer, REFIID iid, void **object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        orvena_engine *engine = orvena_engine_create();
        if (engine == nullptr)
            return E_OUTOFMEMORY;
        engine_object *created = new (std::nothrow) engine_object(engine);
        if (created == nullptr) {
            orvena_engine_destroy(engine);
            return E_OUTOFMEMORY;
        }
        const HRESULT result = created->QueryInterface(iid, object);
        created->Release();
        return result;
    }

    HRESULT STDMETHODCALLTYPE LockServer(BOOL lock) override
    {
        if (lock)
            module_lock();
        else
            module_unlock();
        return S_OK;
    }
};

class_factory the_factory;

} // namespace

IClassFactory *engine_class_factory() { return &the_factory; }

} // namespace orvena_sapi
