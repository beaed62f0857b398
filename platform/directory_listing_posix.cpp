#include "platform/directory_listing.h"

#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace orvena {

bool list_directory(const char *directory, directory_entry_visitor visit, void *user)
{
    DIR *listing = opendir(directory);
    if (listing == nullptr)
        return false;
    while (const dirent *entry = readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(entry->d_name, user);
    }
    closedir(listing);
    return true;
}

bool is_directory(const char *path)
{
    struct stat info;
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace orvena
