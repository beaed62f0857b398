// The names in a directory, for the voice catalogue: one call per entry
// (not "." or ".."), in the order the system gives them.
#pragma once

namespace orvena {

using directory_entry_visitor = void (*)(const char *name, void *user);

// Calls visit for every entry of directory; false when it cannot be read.
bool list_directory(const char *directory, directory_entry_visitor visit, void *user);

// Whether path names a directory (following links).
bool is_directory(const char *path);

} // namespace orvena
