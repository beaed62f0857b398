#include "cli/system.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <io.h>
#include <windows.h>

namespace orvena_cli {

bool is_terminal(std::FILE *stream)
{
    return _isatty(_fileno(stream)) != 0;
}

bool is_seekable_file(std::FILE *stream)
{
    struct _stat64 info;
    return _fstat64(_fileno(stream), &info) == 0 && (info.st_mode & _S_IFREG) != 0;
}

long read_some(std::FILE *stream, void *buffer, std::size_t size)
{
    const unsigned int most = size > 0x40000000u ? 0x40000000u : static_cast<unsigned int>(size);
    return _read(_fileno(stream), buffer, most);
}

bool truncate_file(std::FILE *stream, uint64_t size)
{
    return std::fflush(stream) == 0 && _chsize_s(_fileno(stream), static_cast<__int64>(size)) == 0 &&
           _fseeki64(stream, static_cast<__int64>(size), SEEK_SET) == 0;
}

bool seek_file(std::FILE *stream, uint64_t offset)
{
    if (offset > static_cast<uint64_t>(INT64_MAX)) {
        errno = EFBIG;
        return false;
    }
    return _fseeki64(stream, static_cast<__int64>(offset), SEEK_SET) == 0;
}

uint64_t file_size(std::FILE *stream)
{
    struct _stat64 info;
    if (_fstat64(_fileno(stream), &info) != 0 || (info.st_mode & _S_IFREG) == 0 || info.st_size < 0)
        return 0;
    return static_cast<uint64_t>(info.st_size);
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
        const HANDLE handle = CreateFileA(candidate.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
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
        std::FILE *stream = _fdopen(descriptor, "w+b");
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

std::string directory_of(const std::string &path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

namespace {

file_identity identity_of_handle(HANDLE handle)
{
    file_identity identity;
    BY_HANDLE_FILE_INFORMATION info;
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &info))
        return identity;
    identity.what = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? file_identity::kind::other
                                                                            : file_identity::kind::regular;
    identity.device = info.dwVolumeSerialNumber;
    identity.inode = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return identity;
}

} // namespace

file_identity identity_of_stream(std::FILE *stream)
{
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return file_identity();
    return identity_of_handle(reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)));
}

file_identity identity_of_file(const std::string &path)
{
    // Directories open only with backup semantics.
    const HANDLE handle = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    const file_identity identity = identity_of_handle(handle);
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    return identity;
}

bool examine_target(const std::string &path, target_facts &facts)
{
    facts = target_facts();
    facts.resolved = path;
    facts.directory_writable = true;
    facts.renamable = true;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
            // A new file: named by its directory and its name there, which
            // Windows compares without regard to case.
            const std::string directory = directory_of(path);
            facts.identity = identity_of_file(directory.empty() ? "." : directory);
            if (facts.identity.what != file_identity::kind::unknown) {
                facts.identity.what = file_identity::kind::absent;
                for (const char c : path.substr(directory.size()))
                    facts.identity.name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
            return true;
        }
        errno = EACCES;
        return error == ERROR_INVALID_NAME;  // a device name such as NUL or CON
    }
    facts.exists = true;
    facts.directory = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    facts.regular = !facts.directory && (attributes & FILE_ATTRIBUTE_DEVICE) == 0;
    facts.writable = (attributes & FILE_ATTRIBUTE_READONLY) == 0;
    facts.write_error = facts.writable ? 0 : EACCES;
    facts.identity = identity_of_file(path);
    return true;
}

std::FILE *open_in_place(const std::string &path)
{
    return std::fopen(path.c_str(), "wb");
}

void take_attributes_of(std::FILE *, const std::string &) {}

// Windows targets are always renamed over (examine_target never finds them
// linked), so this copy without a safety copy is never reached.
bool copy_over(const std::string &from, const std::string &to, const std::string &, std::string &note)
{
    note.clear();
    return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0 && DeleteFileA(from.c_str()) != 0;
}

void guard_standard_streams() {}

bool standard_input_open()
{
    return _fileno(stdin) >= 0;
}

bool standard_output_open()
{
    return _fileno(stdout) >= 0;
}

bool may_lose_its_reader(std::FILE *)
{
    return false;
}

bool reader_has_gone(std::FILE *)
{
    return false;
}

// Windows has no SIGPIPE: a write to a pipe without a reader fails.
void report_broken_pipes() {}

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
void leave_signals_to_the_host() {}
void keep_on_interrupt(const std::string &) {}

} // namespace orvena_cli
