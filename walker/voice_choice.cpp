#include "walker/voice_choice.h"

#include <cstdio>
#include <cstring>

#include <orvena/orvena_ext.h>
#include <orvena/orvena_text.h>

#include "platform/directory_listing.h"
#include "voice/voice_catalogue.h"
#include "voice/voice_loading.h"
#include "walker/engine_messages.h"

namespace orvena {

namespace {

// A voice refused before its files were read: the engine is left without
// one, its status naming the voice's directory.
void refuse_voice(orvena_engine &engine, const char *directory)
{
    load_report &r = engine.context.last_load;
    engine.context.database_loaded = 0;
    r = load_report{ORVENA_LOAD_MISSING, -1, -1, {}, ""};
    std::snprintf(r.path, sizeof r.path, "%s", directory);
}

// The directory of the voice of that name, ending in '/', with the length
// of the voices directory in front of it; false when it does not fit.
bool named_voice_directory(const char *voices_directory, const char *name, char *directory, std::size_t size,
                           std::size_t &root_length)
{
    if (!given_or_library_voices(voices_directory, directory, size))
        return false;
    root_length = std::strlen(directory);
    return std::snprintf(directory + root_length, size - root_length, "%s/", name) <
           static_cast<int>(size - root_length);
}

} // namespace

int voice_result(orvena_engine &engine)
{
    const load_report &r = engine.context.last_load;
    if (engine.context.database_loaded == 1) {
        clear_message(engine);
        return ORVENA_OK;
    }
    switch (r.status) {
    case ORVENA_LOAD_SHORT:
        std::snprintf(engine.message, sizeof engine.message, "the voice file %s is too short", r.path);
        break;
    case ORVENA_LOAD_NOT_A_FILE:
        std::snprintf(engine.message, sizeof engine.message, "the voice file %s is %s, not a regular file",
                      r.path, r.kind);
        break;
    case ORVENA_LOAD_INVALID_UNIT:
        std::snprintf(engine.message, sizeof engine.message,
                      "the voice in %s is damaged: unit %d lies outside its samples", r.path,
                      static_cast<int>(r.unit));
        break;
    default:
        if (r.path[0] == '\0')
            std::snprintf(engine.message, sizeof engine.message, "cannot find the voice: its directory name is too long");
        else
            std::snprintf(engine.message, sizeof engine.message, "cannot open the voice file %s", r.path);
        break;
    }
    return ORVENA_ERROR_VOICE;
}

int load_named_voice(orvena_engine &engine, const char *voices_directory, const char *name)
{
    if (!valid_voice_name(name)) {
        std::snprintf(engine.message, sizeof engine.message,
                      "\"%.40s\" is not a voice name (up to 32 letters, digits, '-' and '_')", name);
        engine.error_offset = 0;
        return ORVENA_ERROR_ARGUMENT;
    }
    char directory[sizeof orvena_voice_info::directory];
    std::size_t root_length = 0;
    if (!named_voice_directory(voices_directory, name, directory, sizeof directory, root_length))
        return fail(engine, ORVENA_ERROR_VOICE, "the voices directory's name is too long");

    char message[sizeof engine.message];
    if (!is_directory(directory)) {
        refuse_voice(engine, directory);
        directory[root_length] = '\0';
        std::snprintf(message, sizeof message, "voice \"%s\": there is no voice of that name in %.1000s", name,
                      directory);
        return fail(engine, ORVENA_ERROR_VOICE, message);
    }
    orvena_voice_info info;
    if (!read_voice_description(directory, name, info)) {
        refuse_voice(engine, directory);
        std::snprintf(message, sizeof message, "voice \"%s\": %s", name, info.problem);
        return fail(engine, ORVENA_ERROR_VOICE, message);
    }
    load_voice_from_directory(engine.context, directory);
    const int result = voice_result(engine);
    if (result != ORVENA_OK) {
        std::snprintf(message, sizeof message, "voice \"%s\": %.1200s", name, engine.message);
        std::memcpy(engine.message, message, sizeof message);
    }
    return result;
}

} // namespace orvena
