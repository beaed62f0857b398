// A strict host for orvena-sapi.dll with its own engine site, for tests
// under Wine (whose own voice object cannot drive an engine):
//
//   orvena_sapi_test_host DLL TEXTS OUTDIR
//
// It makes the engine by its class (the DLL registered) and through the
// DLL's DllGetClassObject, gives it each shipped voice's token and speaks:
//   - every line of TEXTS ("rate volume text", UTF-8) whole, cut into words
//     and cut every few units: the three must sound the same, and the whole
//     one goes to OUTDIR/FOLDER/NNN.raw and NNN.events (FOLDER the voice's)
//     for comparison with the native whole-text engine;
//   - the cases a screen reader meets: abort, skip, rate and volume
//     changes, pronunciations, bookmarks, silences, bad fragments and
//     formats, a site that refuses audio, two threads, a token whose voice
//     is missing.
// The site checks every call it gets. Exit status 0 when every check held.
#include "test_host_speech.h"
#include "voices.h"

using namespace sapi_host;

namespace {

const orvena_sapi::voice_entry &default_voice = orvena_sapi::shipped_voices[0];

std::wstring token_id(const WCHAR *key)
{
    return std::wstring(L"HKEY_LOCAL_MACHINE\\") + orvena_sapi::voice_tokens_key + L"\\" + key;
}

ISpObjectToken *make_token(const std::wstring &id)
{
    ISpObjectToken *token = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectToken, nullptr, CLSCTX_ALL, IID_ISpObjectToken,
                                reinterpret_cast<void **>(&token)))) {
        fail("no token object");
        return nullptr;
    }
    check_hr(token->SetId(nullptr, id.c_str(), FALSE), S_OK, "the token's SetId");
    return token;
}

// The folder of the shipped voice's folder: voices beside the DLL, or
// beside the DLL's folder in an installation.
std::wstring voices_directory(const WCHAR *dll)
{
    WCHAR full[MAX_PATH] = {};
    GetFullPathNameW(dll, MAX_PATH, full, nullptr);
    std::wstring directory(full);
    directory.resize(directory.find_last_of(L"\\/") + 1);
    const std::wstring beside = directory + L"voices\\";
    if (GetFileAttributesW((beside + default_voice.folder).c_str()) != INVALID_FILE_ATTRIBUTES)
        return beside;
    directory.resize(directory.find_last_of(L"\\/", directory.size() - 2) + 1);
    return directory + L"voices\\";
}

const WCHAR *const voice_files[] = {L"daneshort.bin", L"adrlong.bin", L"intershort.bin", L"dlugkaj.bin", L"lenkaj.bin"};

// Five files of ten bytes each: every table too short.
void write_broken_voice(const std::wstring &directory)
{
    CreateDirectoryW(directory.substr(0, directory.size() - 1).c_str(), nullptr);
    for (const WCHAR *name : voice_files) {
        const HANDLE file = CreateFileW((directory + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        DWORD written = 0;
        const char bytes[10] = {};
        if (file == INVALID_HANDLE_VALUE || !WriteFile(file, bytes, sizeof bytes, &written, nullptr))
            fail("cannot write the damaged voice");
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
}

void remove_broken_voice(const std::wstring &directory)
{
    for (const WCHAR *name : voice_files)
        DeleteFileW((directory + name).c_str());
    RemoveDirectoryW(directory.substr(0, directory.size() - 1).c_str());
}

// The engine takes the voice its token names, and fails for one that is
// not there without losing the voice it has.
void check_tokens(ISpTTSEngine *engine, const std::wstring &voices)
{
    ISpObjectWithToken *with_token = nullptr;
    check_hr(engine->QueryInterface(IID_ISpObjectWithToken, reinterpret_cast<void **>(&with_token)), S_OK,
             "ISpObjectWithToken");
    if (with_token == nullptr)
        return;
    // Tokens the registry has, for a voice whose folder is not there and
    // for one whose files are cut short.
    for (const WCHAR *key : {L"Orvena-missing", L"Orvena-broken"}) {
        HKEY created = nullptr;
        RegCreateKeyExW(HKEY_LOCAL_MACHINE, (std::wstring(orvena_sapi::voice_tokens_key) + L"\\" + key).c_str(), 0,
                        nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr);
        if (created != nullptr)
            RegCloseKey(created);
    }
    write_broken_voice(voices + L"Orvena-broken\\");
    ISpObjectToken *token = make_token(token_id(default_voice.key));
    ISpObjectToken *missing = make_token(token_id(L"Orvena-missing"));
    if (token != nullptr && missing != nullptr) {
        check_hr(with_token->SetObjectToken(token), S_OK, "SetObjectToken");
        ISpObjectToken *given = nullptr;
        check_hr(with_token->GetObjectToken(&given), S_OK, "GetObjectToken");
        check(given == token, "GetObjectToken is not the token given");
        if (given != nullptr)
            given->Release();
        check(FAILED(with_token->SetObjectToken(missing)), "a token of a missing voice was taken");
        ISpObjectToken *broken = make_token(token_id(L"Orvena-broken"));
        if (broken != nullptr) {
            check_hr(with_token->SetObjectToken(broken), HRESULT_FROM_WIN32(ERROR_FILE_CORRUPT),
                     "SetObjectToken of a damaged voice");
            broken->Release();
        }
        check_hr(with_token->SetObjectToken(nullptr), E_INVALIDARG, "SetObjectToken(NULL)");
        check(!speak_plainly(engine, whole(three_sentences)).audio.empty(), "no voice after a missing one");
    }
    if (token != nullptr)
        token->Release();
    if (missing != nullptr)
        missing->Release();
    with_token->Release();
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-missing");
    RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Orvena-broken");
    remove_broken_voice(voices + L"Orvena-broken\\");
}

// A value of a voice's description (voice.txt, "name=value" lines), or
// "" when the description or the value is not there.
std::wstring description_value(const std::wstring &voice_directory, const char *name)
{
    FILE *file = _wfopen((voice_directory + L"voice.txt").c_str(), L"rb");
    if (file == nullptr)
        return std::wstring();
    char line[512];
    std::wstring value;
    const size_t length = strlen(name);
    while (fgets(line, sizeof line, file) != nullptr)
        if (strncmp(line, name, length) == 0 && line[length] == '=') {
            line[strcspn(line, "\r\n")] = '\0';
            value = widen(line + length + 1);
            break;
        }
    fclose(file);
    return value;
}

// The class and each voice's token as DllRegisterServer wrote them, each
// token's gender the one its voice's description gives.
void check_registry(const WCHAR *dll, const std::wstring &voices)
{
    const std::wstring server_key = L"CLSID\\" ORVENA_ENGINE_CLSID_TEXT L"\\InprocServer32";
    struct expected_value {
        HKEY root;
        std::wstring key;
        const WCHAR *name;
        std::wstring value;
    };
    std::vector<expected_value> expected = {{HKEY_CLASSES_ROOT, server_key, L"ThreadingModel", L"Both"}};
    for (const orvena_sapi::voice_entry &voice : orvena_sapi::shipped_voices) {
        const std::wstring token_key = std::wstring(orvena_sapi::voice_tokens_key) + L"\\" + voice.key;
        const std::wstring attributes = token_key + L"\\Attributes";
        expected.insert(expected.end(), {
            {HKEY_LOCAL_MACHINE, token_key, L"CLSID", ORVENA_ENGINE_CLSID_TEXT},
            {HKEY_LOCAL_MACHINE, token_key, nullptr, voice.name},
            {HKEY_LOCAL_MACHINE, token_key, L"415", voice.name},
            {HKEY_LOCAL_MACHINE, attributes, L"Language", L"415"},
            {HKEY_LOCAL_MACHINE, attributes, L"Gender", voice.gender},
            {HKEY_LOCAL_MACHINE, attributes, L"Age", voice.age},
            {HKEY_LOCAL_MACHINE, attributes, L"Name", voice.name},
            {HKEY_LOCAL_MACHINE, attributes, L"Vendor", L"Orvena"},
        });
        const std::wstring gender = description_value(voices + voice.folder + L"\\", "gender");
        check(!gender.empty() && _wcsicmp(gender.c_str(), voice.gender) == 0,
              "the token's gender is not its voice's", narrow(voice.folder).c_str());
    }
    for (const expected_value &entry : expected) {
        WCHAR value[512] = {};
        DWORD size = sizeof value;
        const LSTATUS status = RegGetValueW(entry.root, entry.key.c_str(), entry.name, RRF_RT_REG_SZ, nullptr, value, &size);
        check(status == ERROR_SUCCESS && entry.value == value, "registry value",
              narrow(entry.key + L" " + (entry.name ? entry.name : L"(default)")).c_str());
    }
    WCHAR server[MAX_PATH] = {};
    DWORD size = sizeof server;
    RegGetValueW(HKEY_CLASSES_ROOT, server_key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, server, &size);
    WCHAR full[MAX_PATH] = {};
    GetFullPathNameW(dll, MAX_PATH, full, nullptr);
    check(_wcsicmp(server, full) == 0, "the server's path is not the DLL's");
}

// Each shipped voice through its token, into OUTDIR/FOLDER; the engine
// keeps the default voice after.
void speak_with_every_voice(ISpTTSEngine *engine, const char *texts, const std::string &outdir)
{
    ISpObjectWithToken *with_token = nullptr;
    check_hr(engine->QueryInterface(IID_ISpObjectWithToken, reinterpret_cast<void **>(&with_token)), S_OK,
             "ISpObjectWithToken");
    if (with_token == nullptr)
        return;
    std::vector<std::vector<unsigned char>> first_texts;
    for (size_t i = 0; i < orvena_sapi::shipped_voice_count + 1; ++i) {
        const orvena_sapi::voice_entry &voice = orvena_sapi::shipped_voices[i % orvena_sapi::shipped_voice_count];
        ISpObjectToken *token = make_token(token_id(voice.key));
        if (token == nullptr)
            continue;
        check_hr(with_token->SetObjectToken(token), S_OK, "SetObjectToken of a shipped voice");
        token->Release();
        if (i == orvena_sapi::shipped_voice_count)
            break;
        const std::string directory = outdir + "/" + narrow(voice.folder);
        CreateDirectoryA(directory.c_str(), nullptr);
        speak_texts(engine, texts, directory);
        first_texts.push_back(speak_plainly(engine, whole(three_sentences)).audio);
    }
    with_token->Release();
    for (size_t i = 1; i < first_texts.size(); ++i)
        check(first_texts[i] != first_texts[0], "two voices sound the same");
}

ISpTTSEngine *engine_by_class()
{
    ISpTTSEngine *engine = nullptr;
    check_hr(CoCreateInstance(CLSID_OrvenaEngine, nullptr, CLSCTX_INPROC_SERVER, IID_ISpTTSEngine,
                              reinterpret_cast<void **>(&engine)),
             S_OK, "CoCreateInstance of the engine's class");
    return engine;
}

ISpTTSEngine *engine_from_dll(HMODULE dll)
{
    typedef HRESULT(STDAPICALLTYPE * get_class_object_fn)(REFCLSID, REFIID, void **);
    const get_class_object_fn get_class_object =
        reinterpret_cast<get_class_object_fn>(reinterpret_cast<void (*)()>(GetProcAddress(dll, "DllGetClassObject")));
    if (get_class_object == nullptr) {
        fail("DllGetClassObject is not exported");
        return nullptr;
    }
    IClassFactory *factory = nullptr;
    check_hr(get_class_object(CLSID_SpObjectToken, IID_IClassFactory, reinterpret_cast<void **>(&factory)),
             CLASS_E_CLASSNOTAVAILABLE, "DllGetClassObject of another class");
    check_hr(get_class_object(CLSID_OrvenaEngine, IID_IClassFactory, reinterpret_cast<void **>(&factory)), S_OK,
             "DllGetClassObject");
    if (factory == nullptr)
        return nullptr;
    IUnknown *unknown = nullptr;
    void *nothing = nullptr;
    check_hr(factory->CreateInstance(nullptr, IID_IUnknown, reinterpret_cast<void **>(&unknown)), S_OK,
             "CreateInstance");
    check_hr(factory->CreateInstance(reinterpret_cast<IUnknown *>(factory), IID_IUnknown, &nothing),
             CLASS_E_NOAGGREGATION, "CreateInstance aggregated");
    factory->Release();
    if (unknown == nullptr)
        return nullptr;
    ISpTTSEngine *engine = nullptr;
    check_hr(unknown->QueryInterface(IID_ISpTTSEngine, reinterpret_cast<void **>(&engine)), S_OK,
             "QueryInterface ISpTTSEngine");
    check_hr(unknown->QueryInterface(IID_ISpVoice, &nothing), E_NOINTERFACE, "QueryInterface of a foreign interface");
    unknown->Release();
    return engine;
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: orvena_sapi_test_host DLL TEXTS OUTDIR\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        fail("CoInitializeEx");
        return 1;
    }
    check_registry(argv[1], voices_directory(argv[1]));
    HMODULE dll = LoadLibraryW(argv[1]);
    if (dll == nullptr) {
        fail("cannot load", narrow(argv[1]).c_str());
        return 1;
    }
    ISpTTSEngine *by_class = engine_by_class();
    ISpTTSEngine *direct = engine_from_dll(dll);
    if (by_class != nullptr && direct != nullptr) {
        check_tokens(by_class, voices_directory(argv[1]));
        check_tokens(direct, voices_directory(argv[1]));
        speak_with_every_voice(by_class, narrow(argv[2]).c_str(), narrow(argv[3]));
        check_abort(direct);
        check_skip(by_class);
        check_setting_changes(direct);
        check_rate_scales(by_class);
        check_fragment_states(direct);
        check_spelling(by_class);
        check_pronunciation(direct);
        check_bookmarks_and_silence(by_class);
        check_bad_input(direct);
        check_threads(by_class, direct);
    }
    if (by_class != nullptr)
        by_class->Release();
    if (direct != nullptr)
        direct->Release();
    CoUninitialize();
    if (failures == 0)
        printf("every check held\n");
    return failures == 0 ? 0 : 1;
}
