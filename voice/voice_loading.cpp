#include "voice/voice_loading.h"

#include <cstdio>
#include <cstring>

#include <orvena/orvena_ext.h>

#include "voice/data_directory.h"
#include "platform/file.h"

namespace orvena {
namespace {

struct database_table {
    void *table;
    uint32_t size;
};

// The tables of a voice in the read order of its files.
void list_tables(voice_database &voice, database_table (&tables)[voice_file_count])
{
    tables[0] = {voice.sample_pool, sizeof voice.sample_pool};
    tables[1] = {voice.unit_start, sizeof voice.unit_start};
    tables[2] = {voice.unit_transitions, sizeof voice.unit_transitions};
    tables[3] = {voice.unit_length, sizeof voice.unit_length};
    tables[4] = {voice.unit_period, sizeof voice.unit_period};
}

void report(engine_context &context, int32_t status, int32_t file, int32_t unit, const char *path,
            const char *kind = "")
{
    load_report &r = context.last_load;
    r.status = status;
    r.file = file;
    r.unit = unit;
    r.kind = kind;
    std::snprintf(r.path, sizeof r.path, "%s", path);
}

// The first unit whose material does not lie inside the pool, or -1.
// Computed in 64 bits: a start of 2147483647 plus a length must not wrap.
int32_t first_invalid_unit(const voice_database &voice)
{
    for (int32_t unit = 0; unit < unit_count; ++unit) {
        const int64_t start = voice.unit_start[unit];
        const int64_t length = voice.unit_length[unit];
        if (start < 0)
            return unit;
        if (length > 0 && start + length > sample_pool_size)
            return unit;
    }
    return -1;
}

// A voice whose units reach outside the pool is refused like a missing
// file: synthesis never reads outside sample_pool.
void accept_if_valid(engine_context &context, const char *where)
{
    const int32_t invalid = first_invalid_unit(context.voice);
    if (invalid >= 0) {
        report(context, ORVENA_LOAD_INVALID_UNIT, -1, invalid, where);
        return;
    }
    report(context, ORVENA_LOAD_OK, -1, -1, "");
    context.database_loaded = 1;
}

} // namespace

void load_voice_from_directory(engine_context &context, const char *directory)
{
    context.database_loaded = 0;
    database_table tables[voice_file_count];
    list_tables(context.voice, tables);

    char path[1024];
    const std::size_t length = std::strlen(directory);
    const bool needs_slash = length == 0 || directory[length - 1] != '/';
    const std::size_t directory_length = length + (needs_slash ? 1 : 0);
    if (directory_length + 33 > sizeof path) {
        report(context, ORVENA_LOAD_MISSING, 0, -1, "");
        return;
    }
    std::memcpy(path, directory, length);
    if (needs_slash)
        path[length] = '/';

    for (int32_t i = 0; i < voice_file_count; ++i) {
        std::strcpy(path + directory_length, voice_file_names[i]);
        const file_handle file = open_for_reading(path);
        const bool opened = is_open(file);
        const uint32_t delivered = read_into(file, tables[i].table, tables[i].size);
        close_file(file);
        if (delivered != tables[i].size) {
            const int32_t status = file.not_a_file != nullptr ? ORVENA_LOAD_NOT_A_FILE
                                   : opened                   ? ORVENA_LOAD_SHORT
                                                              : ORVENA_LOAD_MISSING;
            report(context, status, i, -1, path, file.not_a_file != nullptr ? file.not_a_file : "");
            return;
        }
    }
    path[directory_length] = '\0';
    accept_if_valid(context, path);
}

void load_voice_from_memory(engine_context &context, const void *const data[voice_file_count],
                            const std::size_t sizes[voice_file_count])
{
    context.database_loaded = 0;
    database_table tables[voice_file_count];
    list_tables(context.voice, tables);
    for (int32_t i = 0; i < voice_file_count; ++i) {
        if (data[i] == nullptr) {
            report(context, ORVENA_LOAD_MISSING, i, -1, voice_file_names[i]);
            return;
        }
        if (sizes[i] < tables[i].size) {
            report(context, ORVENA_LOAD_SHORT, i, -1, voice_file_names[i]);
            return;
        }
        std::memcpy(tables[i].table, data[i], tables[i].size);
    }
    accept_if_valid(context, "");
}

void load_voice_database(engine_context &context)
{
    char directory[1024];
    if (!data_directory(directory, sizeof directory - 32)) {
        context.database_loaded = 0;
        report(context, ORVENA_LOAD_MISSING, 0, -1, "");
        return;
    }
    load_voice_from_directory(context, directory);
}

} // namespace orvena
