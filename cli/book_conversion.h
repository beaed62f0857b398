// One input spoken into audio files: a text or a plain file as it is read,
// a book (EPUB, HTML, Markdown, or a plain text cut into chapters) chapter
// by chapter into one file or one file per chapter with a playlist. The
// files take their names only when everything for the input has
// succeeded. Used by the command's books and batches, and by the library
// that gives other programs the command's files.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include <orvena/orvena_text.h>

#include "cli/options.h"
#include "cli/progress_bar.h"
#include "encoding/audio_encoder.h"

namespace orvena_cli {

// The share of the whole job done, from every engine at once.
class shared_progress {
public:
    explicit shared_progress(uint64_t total) : total_(total), bar_(static_cast<std::size_t>(total)) {}
    void advance(double amount);
    void finish();

private:
    std::mutex lock_;
    uint64_t total_;
    double done_ = 0;
    progress_bar bar_;
};

struct conversion {
    std::string input;        // the file, or empty for the text of the arguments or standard input
    std::string output;       // a file, "-", or the directory of the chapters
    orvena_encoding::audio_format format = orvena_encoding::audio_format::opus;
    double weight_total = 0;  // its share of the progress
    // Asked after every phrase: false stops the speech, and the input
    // fails with its files discarded. Empty: the speech goes to its end.
    std::function<bool()> goes_on;
};

// Speaks the input of job (as opts read it: its encoding, SSML, chapters,
// the engine's settings, the tags) into its output. False with a message.
bool convert(orvena_engine *engine, const options &opts, const conversion &job, shared_progress *progress,
             std::string &error);

// The format of opts's output: --format, else the output's extension (WAV
// for any other), Opus for a directory of chapters or a batch. False with
// a message when the name is unknown or this build has no such encoder.
bool chosen_format(const options &opts, bool to_directory, orvena_encoding::audio_format &format,
                   std::string &error);
// Refuses an output that names a directory without chapters, or the input
// itself.
bool check_output(const options &opts, const conversion &job, std::string &error);

// Makes the directory unless it is there (made says whether it was made);
// false with a message when it is not a directory or cannot be written in.
bool make_directory(const std::string &directory, bool &made, std::string &error);
std::string without_trailing_slash(std::string directory);

} // namespace orvena_cli
