/*
 * Turns each parsed request into a protocol answer and into work for the engine, the speaker and
 * the audio route. INIT has to succeed before any message is spoken, since it creates the engine
 * and the speaker. SET only changes the stored settings; the next message picks them up, when
 * speak() loads the voice they call for, builds the SSML document and hands it to the speaker with
 * the engine settings. The speaker and the audio route write to the same output, so an answer of
 * several lines goes out in a single send that nothing can split.
 */
#include "speechd/module_session.h"

#include <algorithm>
#include <vector>

#include "speechd/message_text.h"

namespace orvena_speechd {

namespace {

constexpr const char bad_syntax[] = "302 ERROR BAD SYNTAX";
constexpr const char bad_value[] = "303 ERROR INVALID PARAMETER OR VALUE";
constexpr const char cannot_speak[] = "301 ERROR CANT SPEAK";


// How the module plays itself when the server does not take the audio.
constexpr const char default_player[] = "aplay -q -t raw -f S16_LE -r 14000 -c 1";
// Both players are told the same format, signed 16-bit little-endian mono at 14000 Hz, because raw
// samples carry no header to read it from.
constexpr const char pulse_player[] = "paplay --raw --format=s16le --rate=14000 --channels=1";

message_kind kind_of(request_kind kind)
{
    switch (kind) {
    case request_kind::speak_char: return message_kind::character;
    case request_kind::speak_key: return message_kind::key;
    case request_kind::sound_icon: return message_kind::sound_icon;
    default: return message_kind::text;
    }
}

} // namespace

module_session::module_session(const module_config &config, module_output &output)
    : config_(config), output_(output), audio_(output)
{
    if (!config_.audio_copy_directory.empty())
        audio_.keep_copies_in(config_.audio_copy_directory);
}

module_session::~module_session()
{
    // The speaker was given the raw engine pointer, so speech is ended and the speaker destroyed
    // before the engine is. After QUIT this is the second finish(); without a successful INIT
    // there is no speaker and it does nothing.
    finish();
    speaker_.reset();
    if (engine_ != nullptr)
        orvena_engine_destroy(engine_);
    if (debug_file_ != nullptr)
        std::fclose(debug_file_);
}

void module_session::finish()
{
    if (speaker_)
        speaker_->finish();
}

bool module_session::handle(const module_request &request)
{
    switch (request.kind) {
    case request_kind::block_opened:
        output_.send_line(request.acknowledgement);
        break;
    case request_kind::init:
        initialize();
        return !failed_;
    case request_kind::speak:
    case request_kind::speak_char:
    case request_kind::speak_key:
    case request_kind::sound_icon:
        speak(request);
        break;
    case request_kind::stop:
        log("STOP", "");
        if (speaker_)
            speaker_->stop();
        break;
    case request_kind::pause:
        log("PAUSE", "");
        if (speaker_)
            speaker_->pause();
        break;
    case request_kind::list_voices:
        list_voices();
        break;
    case request_kind::set:
        set(request);
        break;
    case request_kind::audio:
        set_audio(request);
        break;
    case request_kind::loglevel:
        set_log_level(request);
        break;
    case request_kind::debug:
        debug(request.text);
        break;
    case request_kind::quit:
        // Speech is ended first, so the QUIT answer is sent after the speaker has been told to
        // finish.
        finish();
        output_.send_line("210 OK QUIT");
        return false;
    case request_kind::unknown:
        log("unknown command", request.text);
        output_.send_line("300 ERR UNKNOWN COMMAND");
        break;
    }
    return true;
}

void module_session::initialize()
{
    if (initialized_) {
        output_.send_line("299-Orvena is ready\n299 OK LOADED SUCCESSFULLY");
        return;
    }
    engine_ = orvena_engine_create();
    // Starts as an error so that a null engine takes the failure path below without a voice being
    // loaded into it.
    int status = ORVENA_ERROR_MEMORY;
    if (engine_ != nullptr)
        status = load_own_voice();
    if (status != ORVENA_OK) {
        std::string why = engine_ != nullptr ? orvena_engine_message(engine_) : "out of memory";
        // A line feed in the reason would begin a line without the 399- prefix and break the
        // answer.
        for (char &c : why)
            if (c == '\n')
                c = ' ';
        output_.send_line("399-Orvena cannot load its voice: " + why + "\n399 ERR CANT INIT MODULE");
        failed_ = true;
        return;
    }
    // Made only once a voice is loaded, so initialized_ implies a speaker; speak() relies on this
    // when it calls busy().
    speaker_ = std::make_unique<speaker>(engine_, output_, audio_);
    initialized_ = true;
    output_.send_line("299-Orvena is ready\n299 OK LOADED SUCCESSFULLY");
}

void module_session::speak(const module_request &request)
{
    log("SPEAK", request.text);
    // The server sends a message only once the module is ready and the
    // last message has ended; a message out of turn is refused outright.
    if (!initialized_ || speaker_->busy()) {
        output_.send_line(cannot_speak);
        return;
    }
    if (request.too_long) {
        speaker_->refuse("a message longer than the module keeps");
        return;
    }
    if (request.kind != request_kind::speak && request.lines > 1) {
        speaker_->refuse("a CHAR, KEY or SOUND_ICON message of more than one line");
        return;
    }
    // Comes after the busy() check, so the voice is not changed under a message still being
    // spoken, and after the refusals, so a refused message loads nothing.
    load_wanted_voice();
    speaker_->speak(document_for(kind_of(request.kind), request.text, settings_.spelling),
                    engine_settings_for(settings_));
}

int module_session::load_own_voice()
{
    return config_.voice_directory.empty() ? orvena_engine_load_default_voice(engine_)
                                           : orvena_engine_load_voice(engine_, config_.voice_directory.c_str());
}

const char *module_session::voices_directory() const
{
    return config_.voices_directory.empty() ? nullptr : config_.voices_directory.c_str();
}

std::vector<orvena_voice_info> module_session::usable_voices() const
{
    std::vector<orvena_voice_info> voices(32);
    const int found = orvena_list_voices(voices_directory(), voices.data(), voices.size());
    // The count is held to the room given: 40 found leaves 32, and a negative result leaves none.
    // Entries that were not filled must go before the next step, as their empty problem text would
    // pass for a usable voice.
    voices.resize(found < 0 ? 0 : std::min(voices.size(), static_cast<std::size_t>(found)));
    voices.erase(std::remove_if(voices.begin(), voices.end(),
                                [](const orvena_voice_info &voice) { return voice.problem[0] != '\0'; }),
                 voices.end());
    return voices;
}

std::string module_session::wanted_voice()
{
    if (!settings_.synthesis_voice.empty())
        return settings_.synthesis_voice;
    // Matches "female1" and "child_female" alike; "male1", "child_male" and "unspecified" give "",
    // which stands for the module's own voice.
    if (settings_.voice_type.find("female") == std::string::npos)
        return std::string();
    // The voices directory is read once for the female types, not for
    // every message.
    if (!female_voice_found_) {
        // Set before the search, so that finding no female voice is remembered too and the
        // directory is not read again.
        female_voice_found_ = true;
        for (const orvena_voice_info &voice : usable_voices())
            if (std::string(voice.gender) == "female") {
                female_voice_ = voice.name;
                break;
            }
    }
    return female_voice_;
}

// Loads the voice the settings ask for when it is not the one loaded; a
// voice that cannot be loaded leaves the module's own voice in its place
// (and is not tried again until another is asked for).
void module_session::load_wanted_voice()
{
    const std::string wanted = wanted_voice();
    if (wanted == voice_)
        return;
    // Recorded before loading, whatever the outcome. If "x" fails, the next message again wants
    // "x", equals voice_ and returns early with the module's own voice still loaded.
    voice_ = wanted;
    if (!wanted.empty() && orvena_engine_load_named_voice(engine_, voices_directory(), wanted.c_str()) == ORVENA_OK)
        return;
    if (!wanted.empty())
        log("voice", orvena_engine_message(engine_));
    // Reached after a failed load and also when the wanted name has gone back to "", where no
    // named voice is tried.
    if (load_own_voice() != ORVENA_OK)
        log("voice", orvena_engine_message(engine_));
}

void module_session::list_voices()
{
    std::string list;
    for (const orvena_voice_info &voice : usable_voices())
        list += std::string("200-") + voice.name + "\t" + voice.language + "\t" + voice.gender + "\n";
    output_.send_line(list + "200 OK VOICE LIST SENT");
}

void module_session::set(const module_request &request)
{
    // Each good line is stored even if another is refused: rate=50 with pitch=200 sets the rate,
    // leaves the pitch as it was and answers 303. A malformed block answers 302 whatever else is
    // wrong.
    bool refused = request.too_long;
    for (const auto &parameter : request.parameters)
        if (apply_setting(settings_, parameter.first, parameter.second) != setting_result::applied)
            refused = true;
    output_.send_line(request.malformed ? bad_syntax : refused ? bad_value : "203 OK SETTINGS RECEIVED");
}

void module_session::set_audio(const module_request &request)
{
    if (request.malformed) {
        output_.send_line(bad_syntax);
        return;
    }
    // If the method is given twice the last one counts. An empty command hands the audio back to
    // the server; a configured player goes before both built-in ones.
    for (const auto &parameter : request.parameters) {
        if (parameter.first != "audio_output_method")
            continue;
        // "server" takes the audio; any other method is the module's to play.
        if (parameter.second == "server")
            audio_.play_with("");
        else if (!config_.player.empty())
            audio_.play_with(config_.player);
        else
            audio_.play_with(parameter.second == "pulse" ? pulse_player : default_player);
    }
    output_.send_line("203 OK AUDIO INITIALIZED");
}

void module_session::set_log_level(const module_request &request)
{
    if (request.malformed) {
        output_.send_line(bad_syntax);
        return;
    }
    bool refused = request.too_long;
    // The level is only checked, so "3" passes and "-1" is refused; what log() writes depends on
    // the debug file alone.
    for (const auto &parameter : request.parameters)
        if (parameter.first != "log_level" || parameter.second.find_first_not_of("0123456789") != std::string::npos)
            refused = true;
    output_.send_line(refused ? bad_value : "203 OK LOGLEVEL SET");
}

// DEBUG ON <file> or DEBUG OFF.
void module_session::debug(const std::string &words)
{
    if (words == "OFF") {
        if (debug_file_ != nullptr)
            std::fclose(debug_file_);
        debug_file_ = nullptr;
        output_.send_line("200 OK DEBUGGING OFF");
        return;
    }
    // A size of 3 is "ON " with no file name after it.
    if (words.compare(0, 3, "ON ") != 0 || words.size() == 3) {
        output_.send_line(bad_syntax);
        return;
    }
    // Opened before the old file is closed, so a failed open leaves the current log running.
    std::FILE *file = std::fopen(words.substr(3).c_str(), "a");
    if (file == nullptr) {
        output_.send_line("303 CANT OPEN CUSTOM DEBUG FILE");
        return;
    }
    if (debug_file_ != nullptr)
        std::fclose(debug_file_);
    debug_file_ = file;
    output_.send_line("200 OK DEBUGGING ON");
}

void module_session::log(const char *what, const std::string &detail)
{
    if (debug_file_ == nullptr)
        return;
    // At most 200 bytes of the detail are written, which keeps long messages from filling the log;
    // the flush puts each entry in the file at once.
    std::fprintf(debug_file_, "%s %.200s\n", what, detail.c_str());
    std::fflush(debug_file_);
}

} // namespace orvena_speechd
