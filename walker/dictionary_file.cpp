#include "walker/dictionary_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <orvena/orvena_text.h>

#include "platform/file.h"

namespace orvena {

namespace {

// The file is read in parts of this size; a line must fit in one.
constexpr std::size_t part_size = 8192;

// The whole lines of part[0, held) added to the dictionary, counted from
// line; at is left past the last line added.
dictionary_result add_whole_lines(user_dictionary &dictionary, const char *part, std::size_t held, std::size_t &at,
                                  std::size_t &line)
{
    dictionary_result r{true, 0, ""};
    at = 0;
    for (;;) {
        const void *found = std::memchr(part + at, '\n', held - at);
        if (found == nullptr)
            return r;
        const std::size_t end = static_cast<std::size_t>(static_cast<const char *>(found) - part);
        r = add_dictionary_line(dictionary, part + at, end - at, line++);
        if (!r.ok)
            return r;
        at = end + 1;
    }
}

// Every line of the file added; too_long is set (the dictionary emptied)
// when the file is longer than a dictionary can be.
dictionary_result add_lines(file_handle file, user_dictionary &dictionary, bool &too_long)
{
    char part[part_size];
    std::size_t held = 0;
    std::size_t line = 1;
    std::size_t read = 0;
    for (;;) {
        const uint32_t got = read_into(file, part + held, static_cast<uint32_t>(sizeof part - held));
        held += got;
        read += got;
        if (read > longest_dictionary_file) {
            clear_dictionary(dictionary);
            too_long = true;
            return {true, 0, ""};
        }
        std::size_t at = 0;
        const dictionary_result r = add_whole_lines(dictionary, part, held, at, line);
        if (!r.ok)
            return r;
        std::memmove(part, part + at, held - at);
        held -= at;
        if (got == 0)
            return held > 0 ? add_dictionary_line(dictionary, part, held, line) : r;
        if (held == sizeof part) {
            clear_dictionary(dictionary);
            return {false, line, "the line is longer than 8192 bytes"};
        }
    }
}

} // namespace

int read_dictionary_file(user_dictionary &dictionary, const char *path, char *message, std::size_t capacity)
{
    clear_dictionary(dictionary);
    // A directory, a FIFO (which would wait for a writer) or a device
    // (which may never end) is refused by its type.
    const file_handle file = open_for_reading(path);
    if (!is_open(file)) {
        if (file.not_a_file != nullptr)
            std::snprintf(message, capacity, "cannot read the dictionary %.1000s: it is %s, not a regular file", path,
                          file.not_a_file);
        else
            std::snprintf(message, capacity, "cannot open the dictionary %.1000s: %s", path, file.not_opened);
        return ORVENA_ERROR_ARGUMENT;
    }
    bool too_long = false;
    const dictionary_result r = add_lines(file, dictionary, too_long);
    close_file(file);
    if (too_long) {
        std::snprintf(message, capacity, "cannot read the dictionary %.1000s: it is longer than %zu MiB", path,
                      longest_dictionary_file >> 20);
        return ORVENA_ERROR_DICTIONARY;
    }
    if (!r.ok) {
        std::snprintf(message, capacity, "%.1000s, line %zu: %s", path, r.line, r.why);
        return ORVENA_ERROR_DICTIONARY;
    }
    return ORVENA_OK;
}

} // namespace orvena
