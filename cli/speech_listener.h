// What the command does with the engine's callbacks: audio to the output,
// each word to the timings file, each phrase's phonemes to standard output.
#pragma once

#include <cstddef>
#include <string>

#include <orvena/orvena_text.h>

#include "cli/audio_output.h"
#include "cli/input_window.h"
#include "cli/phoneme_text.h"
#include "cli/progress_bar.h"
#include "cli/word_timings.h"

namespace orvena_cli {

struct speech_listener {
    audio_output *audio = nullptr;
    word_timings_file *words = nullptr;   // null without --words
    bool phonemes = false;
    bool print_text = false;
    phoneme_style phoneme_format = phoneme_style::labels;
    const input_window *window = nullptr; // the input the words are cut from
    bool cp1250 = false;                  // the input is Windows-1250
    progress_bar *progress = nullptr;

    // Why the listener stopped the speech, if it did.
    bool too_long = false;
    std::string failure;                  // a write failed: the message
};

// The speech description for the options, with the listener's callbacks.
orvena_speech listening_speech(speech_listener &listener, const options &opts);

} // namespace orvena_cli
