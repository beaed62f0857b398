#include "cli/audio_output.h"

#include <cerrno>
#include <cstring>

#include "cli/message_text.h"
#include "cli/player.h"
#include "cli/system.h"

namespace orvena_cli {

audio_target choose_audio_target(const options &opts)
{
    if (opts.has_output)
        return opts.output == "-" ? audio_target::standard_output : audio_target::file;
    if (opts.phonemes || opts.print_text)
        return audio_target::none;
    return is_terminal(stdout) ? audio_target::player : audio_target::standard_output;
}

audio_output::~audio_output()
{
    remove_player_file();
    if (!finished_ && rewind_to_ >= 0)
        truncate_file(stdout, static_cast<uint64_t>(rewind_to_));
}

void audio_output::remove_player_file()
{
    if (player_file_ != nullptr) {
        std::fclose(player_file_);
        player_file_ = nullptr;
    }
    if (!player_path_.empty()) {
        remove_file(player_path_);
        keep_on_interrupt(player_path_);
        player_path_.clear();
    }
}

bool audio_output::open_stream(std::FILE *stream, const std::string &name, std::string &error)
{
    stream_ = stream;
    watched_ = may_lose_its_reader(stream);
    const bool seekable = is_seekable_file(stream);
    if (!writer_.open(stream, as_wav_, seekable ? wav_output::file : wav_output::stream)) {
        error = "cannot write the speech to " + name + ": " + reason_for(errno);
        return false;
    }
    if (seekable && stream == stdout)
        rewind_to_ = writer_.start();
    return true;
}

bool audio_output::open(audio_target target, const options &opts, std::string &error)
{
    target_ = target;
    as_wav_ = !opts.raw || target == audio_target::player;
    output_ = opts.output;
    switch (target) {
    case audio_target::none:
        return true;
    case audio_target::file:
        if (!file_.open(output_, error))
            return false;
        if (file_.in_place())
            return open_stream(file_.stream(), output_, error);
        if (writer_.open(file_.stream(), as_wav_, wav_output::own_file))
            return true;
        error = "cannot write " + output_ + ": " + reason_for(errno);
        return false;
    case audio_target::standard_output:
        return open_stream(stdout, "standard output", error);
    case audio_target::player:
        player_file_ = create_unique_file(temporary_directory() + "orvena-", player_path_);
        if (player_file_ != nullptr) {
            remove_on_interrupt(player_path_);
            if (writer_.open(player_file_, true, wav_output::own_file))
                return true;
        }
        error = std::string("cannot make a temporary file for the player: ") + reason_for(errno);
        return false;
    }
    return false;
}

bool audio_output::fits(std::size_t count) const
{
    return writer_.fits(count);
}

bool audio_output::append(const int16_t *samples, std::size_t count)
{
    return target_ == audio_target::none || writer_.append(samples, count);
}

std::string audio_output::append_failure() const
{
    const std::string reason = reason_for(errno);
    switch (target_) {
    case audio_target::file:
        return "cannot write " + output_ + ": " + reason;
    case audio_target::standard_output:
        return "cannot write the speech to standard output: " + reason;
    case audio_target::player:
        return "cannot write the temporary file for the player: " + reason;
    case audio_target::none:
        break;
    }
    return reason;
}

bool audio_output::finish(const std::string &player, std::string &error)
{
    finished_ = true;
    switch (target_) {
    case audio_target::none:
        return true;
    case audio_target::file:
    case audio_target::standard_output: {
        const bool written = writer_.finish();
        if (written && (target_ == audio_target::standard_output || file_.prepare()))
            return true;
        error = (target_ == audio_target::file ? "cannot write " + output_
                                               : std::string("cannot write the speech to standard output")) +
                ": " + reason_for(errno);
        return false;
    }
    case audio_target::player: {
        const bool written = writer_.finish();
        const bool closed = std::fclose(player_file_) == 0;
        player_file_ = nullptr;
        std::string play_error;
        const bool played = written && closed && play_file(player, player_path_, play_error);
        remove_player_file();
        if (!played)
            error = written && closed ? play_error : "cannot write the temporary file for the player";
        return played;
    }
    }
    return false;
}

std::string audio_output::warning() const
{
    if (!writer_.left_unsized())
        return "";
    const std::string where = target_ == audio_target::standard_output ? "standard output" : output_;
    return "warning: the speech is longer than a RIFF WAV file can hold; the WAV header in " + where +
           " gives its sizes as unknown, as on a pipe (ffmpeg and sox read it to its end; -o FILE makes an RF64 "
           "file instead)";
}

bool audio_output::reader_gone(std::string &error) const
{
    if (!watched_ || !reader_has_gone(stream_))
        return false;
    error = (stream_ == stdout ? std::string("cannot write the speech to standard output")
                               : "cannot write " + output_) +
            ": " + reason_for(EPIPE);
    return true;
}

bool audio_output::commit(std::string &error)
{
    return target_ != audio_target::file || file_.commit(error);
}

} // namespace orvena_cli
