#include "voice/voice_catalogue.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/directory_listing.h"
#include "platform/file.h"
#include "platform/library_location.h"

#if !defined(ORVENA_DEFAULT_VOICES_DIR) || !defined(ORVENA_LIBRARY_TO_VOICES_DIR)
#error "ORVENA_DEFAULT_VOICES_DIR names the configured voices directory, ORVENA_LIBRARY_TO_VOICES_DIR its path from the library's"
#endif

namespace orvena {

namespace {

constexpr std::size_t longest_description = 4096;

// Copies text into out (size bytes); false when it does not fit.
bool copy_text(char *out, std::size_t size, const char *text, std::size_t length)
{
    if (length + 1 > size)
        return false;
    std::memcpy(out, text, length);
    out[length] = '\0';
    return true;
}

// Joins directory, name and an ending ("/", "/voice.txt", ...) into out.
bool join(char *out, std::size_t size, const char *directory, const char *name, const char *ending)
{
    const int written = std::snprintf(out, size, "%s%s%s", directory, name, ending);
    return written >= 0 && static_cast<std::size_t>(written) < size;
}

// directory with a '/' at its end (one it has is kept).
bool with_slash(const char *directory, char *out, std::size_t size)
{
    const std::size_t length = std::strlen(directory);
    const bool slash = length > 0 && (directory[length - 1] == '/' || directory[length - 1] == '\\');
    return join(out, size, directory, "", slash ? "" : "/");
}

struct description_field {
    const char *key;
    std::size_t offset;
    std::size_t size;
    bool required;
};

#define FIELD(member, required) {#member, offsetof(orvena_voice_info, member), sizeof(orvena_voice_info::member), required}
constexpr description_field description_fields[] = {
    FIELD(name, true), FIELD(gender, true), FIELD(language, false), FIELD(source, true), FIELD(licence, true),
};
#undef FIELD

constexpr const char *genders[] = {"male", "female", "neutral"};

// Which fields a description gave.
using field_marks = bool[sizeof description_fields / sizeof description_fields[0]];

// Takes one line of a description; false (with the reason) when it is not
// key=value or a value does not fit.
bool take_line(const char *line, std::size_t length, std::size_t number, orvena_voice_info &info,
               field_marks &seen)
{
    if (length > 0 && line[length - 1] == '\r')
        --length;
    if (length == 0 || line[0] == '#')
        return true;
    const void *equals = std::memchr(line, '=', length);
    if (equals == nullptr || equals == line) {
        std::snprintf(info.problem, sizeof info.problem, "voice.txt, line %zu: not key=value", number);
        return false;
    }
    const std::size_t key_length = static_cast<std::size_t>(static_cast<const char *>(equals) - line);
    const char *value = line + key_length + 1;
    const std::size_t value_length = length - key_length - 1;
    for (std::size_t i = 0; i < sizeof description_fields / sizeof description_fields[0]; ++i) {
        const description_field &field = description_fields[i];
        if (std::strlen(field.key) != key_length || std::memcmp(field.key, line, key_length) != 0)
            continue;
        if (seen[i])
            return true;  // the first value of a key holds
        char *target = reinterpret_cast<char *>(&info) + field.offset;
        if (value_length == 0 || !copy_text(target, field.size, value, value_length)) {
            std::snprintf(info.problem, sizeof info.problem, "voice.txt, line %zu: the %s is %s", number, field.key,
                          value_length == 0 ? "empty" : "too long");
            return false;
        }
        seen[i] = true;
        return true;
    }
    return true;  // a key for other readers (the voice builder's)
}

struct listing {
    const char *directory;
    orvena_voice_info *voices;
    std::size_t capacity;
    std::size_t kept;
    int found;
};

void visit_entry(const char *name, void *user)
{
    listing &l = *static_cast<listing *>(user);
    char path[sizeof orvena_voice_info::directory];
    if (!valid_voice_name(name) || !join(path, sizeof path, l.directory, name, "/") || !is_directory(path))
        return;
    ++l.found;
    if (l.capacity == 0)
        return;
    // Kept in name order; when the array is full the last name drops out.
    std::size_t at = l.kept;
    while (at > 0 && std::strcmp(l.voices[at - 1].name, name) > 0)
        --at;
    if (at == l.capacity)
        return;
    const std::size_t moved = (l.kept == l.capacity ? l.kept - 1 : l.kept) - at;
    std::memmove(l.voices + at + 1, l.voices + at, moved * sizeof(orvena_voice_info));
    if (l.kept < l.capacity)
        ++l.kept;
    orvena_voice_info &info = l.voices[at];
    read_voice_description(path, name, info);
}

} // namespace

bool valid_voice_name(const char *name)
{
    if (name == nullptr || name[0] == '\0' || name[0] == '-')
        return false;
    std::size_t length = 0;
    for (const char *c = name; *c != '\0'; ++c, ++length) {
        const bool letter = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
        const bool digit = *c >= '0' && *c <= '9';
        if (!letter && !digit && *c != '-' && *c != '_')
            return false;
    }
    return length <= 32;
}

bool voices_directory(char *out, std::size_t size)
{
#if !defined(__EMSCRIPTEN__)
    const char *configured = std::getenv("ORVENA_VOICES");
    if (configured != nullptr && configured[0] != '\0')
        return with_slash(configured, out, size);
#endif
    char beside[1024];
    if (library_directory(beside, sizeof beside)) {
        const std::size_t length = std::strlen(beside);
        if (copy_text(beside + length, sizeof beside - length, ORVENA_LIBRARY_TO_VOICES_DIR,
                      std::strlen(ORVENA_LIBRARY_TO_VOICES_DIR)) &&
            is_directory(beside))
            return copy_text(out, size, beside, std::strlen(beside));
    }
    return copy_text(out, size, ORVENA_DEFAULT_VOICES_DIR, std::strlen(ORVENA_DEFAULT_VOICES_DIR));
}

bool given_or_library_voices(const char *given, char *out, std::size_t size)
{
    return given == nullptr ? voices_directory(out, size) : with_slash(given, out, size);
}

namespace {

// The directory's voice.txt read into text (capacity bytes, one more than
// a description may take); false with the problem in info.
bool read_description_file(const char *directory, orvena_voice_info &info, char *text, std::size_t capacity,
                           uint32_t &length)
{
    char path[sizeof info.directory + 16];
    join(path, sizeof path, directory, "voice.txt", "");
    const file_handle file = open_for_reading(path);
    if (!is_open(file)) {
        if (file.not_a_file != nullptr)
            std::snprintf(info.problem, sizeof info.problem, "its description voice.txt is %s", file.not_a_file);
        else if (file.missing)
            std::snprintf(info.problem, sizeof info.problem, "it has no description (voice.txt)");
        else
            std::snprintf(info.problem, sizeof info.problem, "its description voice.txt cannot be read: %s",
                          file.not_opened);
        return false;
    }
    length = read_into(file, text, static_cast<uint32_t>(capacity));
    close_file(file);
    if (length > longest_description) {
        std::snprintf(info.problem, sizeof info.problem, "its description voice.txt is longer than %zu bytes",
                      longest_description);
        return false;
    }
    return true;
}

// Every line of the description taken into info; seen marks the fields
// given.
bool take_lines(const char *text, uint32_t length, orvena_voice_info &info, field_marks &seen)
{
    const char *line = text;
    const char *end = text + length;
    for (std::size_t number = 1; line < end; ++number) {
        const void *newline = std::memchr(line, '\n', static_cast<std::size_t>(end - line));
        const char *line_end = newline != nullptr ? static_cast<const char *>(newline) : end;
        if (std::memchr(line, '\0', static_cast<std::size_t>(line_end - line)) != nullptr) {
            std::snprintf(info.problem, sizeof info.problem, "voice.txt, line %zu: a NUL byte", number);
            return false;
        }
        if (!take_line(line, static_cast<std::size_t>(line_end - line), number, info, seen))
            return false;
        line = line_end + 1;
    }
    return true;
}

// The description as a whole: every required field given, the voice's own
// name, a known gender.
bool description_holds(const char *name, const field_marks &seen, orvena_voice_info &info)
{
    for (std::size_t i = 0; i < sizeof description_fields / sizeof description_fields[0]; ++i) {
        if (description_fields[i].required && !seen[i]) {
            std::snprintf(info.problem, sizeof info.problem, "its description voice.txt names no %s",
                          description_fields[i].key);
            return false;
        }
    }
    if (std::strcmp(info.name, name) != 0) {
        char described[sizeof info.name];
        std::memcpy(described, info.name, sizeof described);
        copy_text(info.name, sizeof info.name, name, std::strlen(name));
        std::snprintf(info.problem, sizeof info.problem, "its description voice.txt calls it \"%s\"", described);
        return false;
    }
    bool known_gender = false;
    for (const char *gender : genders)
        known_gender = known_gender || std::strcmp(info.gender, gender) == 0;
    if (!known_gender) {
        std::snprintf(info.problem, sizeof info.problem, "voice.txt: the gender \"%s\" is not male, female or neutral",
                      info.gender);
        return false;
    }
    return true;
}

} // namespace

bool read_voice_description(const char *directory, const char *name, orvena_voice_info &info)
{
    std::memset(&info, 0, sizeof info);
    copy_text(info.name, sizeof info.name, name, std::strlen(name));
    if (!copy_text(info.directory, sizeof info.directory, directory, std::strlen(directory))) {
        std::snprintf(info.problem, sizeof info.problem, "its directory name is too long");
        return false;
    }
    char text[longest_description + 1];
    uint32_t length = 0;
    if (!read_description_file(directory, info, text, sizeof text, length))
        return false;
    field_marks seen = {};
    if (!take_lines(text, length, info, seen) || !description_holds(name, seen, info))
        return false;
    if (info.language[0] == '\0')
        copy_text(info.language, sizeof info.language, "pl", 2);
    return true;
}

int list_voices(const char *voices_directory, orvena_voice_info *voices, std::size_t capacity)
{
    listing l{voices_directory, voices, voices == nullptr ? 0 : capacity, 0, 0};
    if (!list_directory(voices_directory, visit_entry, &l))
        return -1;
    return l.found;
}

} // namespace orvena
