#include "cli/system.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace orvena_cli {

bool is_terminal(std::FILE *stream)
{
    return _isatty(_fileno(stream)) != 0;
}

bool set_environment(const char *name, const char *value)
{
    return _putenv_s(name, value) == 0;
}

std::string executable_directory()
{
    char path[MAX_PATH + 1];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::string();
    path[length] = '\0';
    char *slash = std::strrchr(path, '\\');
    if (slash == nullptr)
        return std::string();
    *slash = '\0';
    return path;
}

bool directory_holds_file(const std::string &directory, const char *name)
{
    std::string path = directory;
    if (!path.empty() && path.back() != '/' && path.back() != '\\')
        path += '/';
    path += name;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::FILE *create_unique_file(const std::string &prefix, std::string &path)
{
    for (unsigned int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = prefix + std::to_string(GetCurrentProcessId()) + "-" +
                                      std::to_string(GetTickCount() + attempt);
        const HANDLE handle = CreateFileA(candidate.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            if (GetLastError() == ERROR_FILE_EXISTS)
                continue;
            return nullptr;
        }
        const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_BINARY);
        if (descriptor < 0) {
            CloseHandle(handle);
            DeleteFileA(candidate.c_str());
            return nullptr;
        }
        std::FILE *stream = _fdopen(descriptor, "wb");
        if (stream == nullptr) {
            _close(descriptor);
            DeleteFileA(candidate.c_str());
            return nullptr;
        }
        path = candidate;
        return stream;
    }
    return nullptr;
}

bool replace_file(const std::string &from, const std::string &to)
{
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool remove_file(const std::string &path)
{
    return DeleteFileA(path.c_str()) != 0;
}

bool sync_file(std::FILE *stream)
{
    return _commit(_fileno(stream)) == 0;
}

std::string temporary_directory()
{
    char path[MAX_PATH + 1];
    const DWORD length = GetTempPathA(MAX_PATH, path);
    if (length == 0 || length > MAX_PATH)
        return ".\\";
    return std::string(path, length);
}

void use_binary_stdio()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}

// A console interrupt ends the process without running destructors; the
// temporary file is left behind under its hidden name, the target untouched.
void remove_on_interrupt(const std::string &) {}

} // namespace orvena_cli
