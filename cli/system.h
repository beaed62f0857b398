// The few operating-system services the command needs, one file per
// platform (system_posix.cpp, system_win32.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace orvena_cli {

bool is_terminal(std::FILE *stream);
// A regular file that can be written anywhere: not a pipe, a terminal or
// a file opened for appending.
bool is_seekable_file(std::FILE *stream);
// Reads what is there, up to size bytes, without waiting for more once
// some has come. Returns the bytes read, 0 at the end, -1 on an error.
long read_some(std::FILE *stream, void *buffer, std::size_t size);
// Cuts the file open as stream back to size bytes and moves to its end.
bool truncate_file(std::FILE *stream, uint64_t size);
// Size of the regular file open as stream, 0 when not known.
uint64_t file_size(std::FILE *stream);
// Directory holding the running executable, "" when unknown.
std::string executable_directory();
bool directory_holds_file(const std::string &directory, const char *name);
// Creates a new file with a unique name beginning with prefix (a path);
// returns the stream and sets path, or returns nullptr.
std::FILE *create_unique_file(const std::string &prefix, std::string &path);
// Moves from over to, replacing to.
bool replace_file(const std::string &from, const std::string &to);
bool remove_file(const std::string &path);
// Flushes the stream's data to the disk.
bool sync_file(std::FILE *stream);
// The directory for temporary files, with a trailing separator.
std::string temporary_directory();
// A new temporary file for reading and writing in the temporary directory
// that is removed when it is closed (or the process ends); nullptr on
// failure.
std::FILE *create_scratch_file();
// Puts the standard streams into binary mode where that matters.
void use_binary_stdio();
// Removes path if the process is interrupted, until keep_on_interrupt
// takes it off the list again. A few paths at a time.
void remove_on_interrupt(const std::string &path);
void keep_on_interrupt(const std::string &path);

} // namespace orvena_cli
