// Where the speech goes and how it gets there:
//   a target file      a regular file through an atomic file, its own
//                      (its header written last, RF64 when the speech
//                      outgrows RIFF); a device or FIFO in place like
//                      standard output;
//   standard output    bare samples straight through; a WAV file in place
//                      when it is a regular file (its header written
//                      last, left with unknown sizes when the speech
//                      outgrows RIFF), else a WAV stream;
//   a player           a temporary WAV file, played at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "cli/options.h"
#include "cli/wav_writer.h"

namespace orvena_cli {

enum class audio_target { none, file, standard_output, player };

audio_target choose_audio_target(const options &opts);

class audio_output {
public:
    // Beyond riff_limit a WAV file outgrows RIFF.
    explicit audio_output(uint64_t riff_limit = largest_riff_size) : writer_(riff_limit) {}
    audio_output(const audio_output &) = delete;
    audio_output &operator=(const audio_output &) = delete;
    ~audio_output();

    // Opens the target (for a player, its temporary file). False with a
    // message.
    bool open(audio_target target, const options &opts, std::string &error);
    bool wanted() const { return target_ != audio_target::none; }
    // Whether count more samples still fit the output.
    bool fits(std::size_t count) const;
    bool append(const int16_t *samples, std::size_t count);
    // The message for a failed append.
    std::string append_failure() const;
    // Whether the output is a pipe or FIFO whose reader has gone, with the
    // message then: the speech stops at once instead of being written for
    // nobody.
    bool reader_gone(std::string &error) const;
    // Speech that fails leaves nothing behind where that can be undone:
    // the target file keeps its old content, standard output that is a
    // regular file is cut back to where it was.
    // Completes the output: completes the WAV header and puts the target
    // file's content on the disk, or plays the speech through player.
    // False with a message.
    bool finish(const std::string &player, std::string &error);
    // What the user should hear of a finished output, "" when nothing.
    std::string warning() const;
    // Gives the target file its name, once every output is finished.
    bool commit(std::string &error);

private:
    audio_target target_ = audio_target::none;
    bool as_wav_ = true;
    std::string output_;           // the target file's name
    atomic_file file_;
    std::string player_path_;      // the player's temporary file
    std::FILE *player_file_ = nullptr;
    std::FILE *stream_ = nullptr;  // standard output, or the target device or FIFO; else nullptr
    bool watched_ = false;         // stream_ is a pipe, FIFO or socket, whose reader may go
    long rewind_to_ = -1;          // where standard output is cut back to when the speech fails
    bool finished_ = false;
    sample_writer writer_;
    void remove_player_file();
    bool open_stream(std::FILE *stream, const std::string &name, std::string &error);
};

} // namespace orvena_cli
