// The few operating-system services the command needs, one file per
// platform (system_posix.cpp, system_win32.cpp).
#pragma once

#include <cstdio>
#include <string>

namespace orvena_cli {

bool is_terminal(std::FILE *stream);
// Sets a variable of the process environment (read by the library).
bool set_environment(const char *name, const char *value);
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
// Puts the standard streams into binary mode where that matters.
void use_binary_stdio();
// Removes path if the process is interrupted; "" clears it.
void remove_on_interrupt(const std::string &path);

} // namespace orvena_cli
