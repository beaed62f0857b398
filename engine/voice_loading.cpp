#include "engine/voice_loading.h"

#include <cstring>

#include <orvena/orvena_ext.h>

#include "engine/data_directory.h"
#include "engine/engine_state.h"
#include "platform/file.h"

namespace orvena {
namespace {

struct database_file {
    const char *name;
    void *table;
    uint32_t size;
};

void report(int32_t status, int32_t file, int32_t unit, const char *path)
{
    load_report &r = engine.last_load;
    r.status = status;
    r.file = file;
    r.unit = unit;
    std::strncpy(r.path, path, sizeof r.path - 1);
    r.path[sizeof r.path - 1] = '\0';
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

} // namespace

void load_voice_database()
{
    voice_database &voice = engine.voice;
    const database_file files[5] = {
        {"daneshort.bin", voice.sample_pool, sizeof voice.sample_pool},
        {"adrlong.bin", voice.unit_start, sizeof voice.unit_start},
        {"intershort.bin", voice.unit_transitions, sizeof voice.unit_transitions},
        {"dlugkaj.bin", voice.unit_length, sizeof voice.unit_length},
        {"lenkaj.bin", voice.unit_period, sizeof voice.unit_period},
    };

    char path[1024];
    if (!data_directory(path, sizeof path - 32)) {
        report(ORVENA_LOAD_MISSING, 0, -1, "");
        return;
    }
    const std::size_t directory_length = std::strlen(path);

    for (int32_t i = 0; i < 5; ++i) {
        std::strcpy(path + directory_length, files[i].name);
        const file_handle file = open_for_reading(path);
        const bool opened = is_open(file);
        const uint32_t delivered = read_into(file, files[i].table, files[i].size);
        close_file(file);
        if (delivered != files[i].size) {
            report(opened ? ORVENA_LOAD_SHORT : ORVENA_LOAD_MISSING, i, -1, path);
            return;
        }
    }

    // A database whose units reach outside the pool is refused like a
    // missing file: synthesis never reads outside sample_pool.
    const int32_t invalid = first_invalid_unit(voice);
    if (invalid >= 0) {
        path[directory_length] = '\0';
        report(ORVENA_LOAD_INVALID_UNIT, -1, invalid, path);
        return;
    }
    report(ORVENA_LOAD_OK, -1, -1, "");
    engine.database_loaded = 1;
}

} // namespace orvena
