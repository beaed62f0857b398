// orvena: speaks a Polish text of any length with the orvena library's
// whole-text interface into one WAV file, a player, or standard output.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <orvena/orvena_text.h>

#include "cli/audio_output.h"
#include "cli/book_command.h"
#include "cli/distinct_files.h"
#include "cli/input_window.h"
#include "cli/message_text.h"
#include "cli/options.h"
#include "cli/player.h"
#include "cli/progress_bar.h"
#include "cli/speech_listener.h"
#include "cli/system.h"
#include "cli/text_input.h"
#include "cli/voice_location.h"
#include "cli/word_timings.h"

#ifndef ORVENA_VERSION
#define ORVENA_VERSION "unknown"
#endif

// Where a WAV file becomes RF64: a test build lowers it.
#ifndef ORVENA_RIFF_LIMIT
#define ORVENA_RIFF_LIMIT largest_riff_size
#endif

using namespace orvena_cli;

namespace {

constexpr int exit_spoken = 0;
constexpr int exit_not_spoken = 1;
constexpr int exit_usage = 2;   // a usage error, or an input or output that failed

// A status of our own beside the engine's: the input could not be read.
constexpr int input_unreadable = -100;

void complain(const std::string &message)
{
    std::fprintf(stderr, "orvena: %s\n", message.c_str());
}

class engine_handle {
public:
    engine_handle() : engine_(orvena_engine_create()) {}
    engine_handle(const engine_handle &) = delete;
    engine_handle &operator=(const engine_handle &) = delete;
    ~engine_handle() { orvena_engine_destroy(engine_); }
    orvena_engine *get() const { return engine_; }

private:
    orvena_engine *engine_;
};

std::string voice_hint(bool library_chose)
{
#if defined(_WIN32)
    if (library_chose)
        return " (the library reads its voice from c:/orvena-data/)";
    return " (choose the voice with --voice NAME or DIR; --list-voices lists them)";
#else
    (void)library_chose;
    return " (choose the voice with --voice NAME or DIR, or ORVENA_DATA; --list-voices lists them)";
#endif
}

// Plain text is spoken as it is read: each part goes to the engine as soon
// as it has come, and only the window of recent input is kept for the
// words.
int stream_text(orvena_engine *engine, const orvena_speech &speech, text_input &input, input_window &window,
                std::string &read_error)
{
    int status = orvena_stream_begin(engine, &speech);
    // Not cleared: only what is read is used.
    const std::unique_ptr<char[]> part(new char[text_part_size]);
    while (status == ORVENA_OK) {
        std::size_t got = 0;
        if (!input.read(part.get(), text_part_size, got, read_error))
            return input_unreadable;
        if (got == 0)
            return orvena_stream_end(engine);
        window.append(part.get(), got);
        status = orvena_stream_write(engine, part.get(), got);
    }
    return status;
}

// An SSML document is spoken as it is read, as plain text is; a fault in
// it ends the speech there.
int speak_document(orvena_engine *engine, const orvena_speech &speech, text_input &input, input_window &window,
                   std::string &read_error)
{
    return stream_text(engine, speech, input, window, read_error);
}

// UTF-16 text starts with a byte order mark, or has a zero byte beside
// most of its letters.
bool looks_like_utf16(const input_window &window, std::size_t offset)
{
    const std::string start = window.bytes_at(0, 2);
    if (start == "\xFF\xFE" || start == "\xFE\xFF")
        return true;
    const std::string around = window.bytes_at(offset > 0 ? offset - 1 : 0, 3);
    return around.find('\0') != std::string::npos;
}

// The message for text the engine refused to read.
std::string malformed_input(const orvena_engine *engine, int status, const text_input &input,
                            const input_window &window)
{
    if (status == ORVENA_ERROR_SSML)
        return input.name() + ": " + orvena_engine_message(engine);
    const std::size_t offset = orvena_engine_error_offset(engine);
    const std::string bad = window.bytes_at(offset, 1);
    if (bad.empty())
        return input.name() + ": " + orvena_engine_message(engine);
    char byte_text[8];
    std::snprintf(byte_text, sizeof byte_text, "0x%02X", static_cast<unsigned char>(bad[0]));
    const std::string hint = looks_like_utf16(window, offset)
                                 ? "it looks like UTF-16: convert it first with iconv -f UTF-16 -t UTF-8"
                                 : "for Windows-1250 text use --input-encoding cp1250";
    return input.name() + " is not valid UTF-8: the byte " + byte_text + " at offset " + std::to_string(offset) +
           " does not start a character (" + hint + ")";
}

// What the speech came to, as an exit status and a message.
int spoken_status(const orvena_engine *engine, int status, const speech_listener &listener,
                  const text_input &input, const input_window &window, const std::string &read_error)
{
    if (status == input_unreadable) {
        complain(read_error);
        return exit_usage;
    }
    if (status == ORVENA_ERROR_ENCODING || status == ORVENA_ERROR_SSML) {
        complain(malformed_input(engine, status, input, window));
        return exit_usage;
    }
    if (listener.too_long) {
        complain("the speech would be longer than an RF64 file can hold (16 EiB); use --raw or a "
                 "shorter text");
        return exit_usage;
    }
    if (!listener.failure.empty()) {
        complain(listener.failure);
        return exit_usage;
    }
    if (status == ORVENA_NOTHING_TO_SPEAK) {
        complain("nothing to speak: the text holds no Polish letters or digits");
        return exit_not_spoken;
    }
    if (status != ORVENA_OK) {
        complain(orvena_engine_message(engine));
        return exit_not_spoken;
    }
    return exit_spoken;
}

// Standard output, written to and flushed: false with a message when it
// was closed or the writing failed (a full disk, a closed pipe).
bool standard_output_written(std::string &error)
{
    if (!standard_output_open()) {
        error = "standard output is closed";
        return false;
    }
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return true;
    error = std::string("cannot write to standard output: ") + reason_for(errno);
    return false;
}

int print_and_exit(const std::string &text)
{
    std::string error;
    std::fputs(text.c_str(), stdout);
    if (standard_output_written(error))
        return exit_spoken;
    complain(error);
    return exit_usage;
}

// Every output is opened before the speech starts, so that a target that
// cannot be written is reported at once and nothing is spoken in vain.
bool open_outputs(const options &opts, audio_target target, audio_output &audio, word_timings_file &words,
                  std::string &error)
{
    if ((opts.phonemes || opts.print_text || target == audio_target::standard_output) && !standard_output_open()) {
        error = "standard output is closed";
        return false;
    }
    return audio.open(target, opts, error) && (opts.words_file.empty() || words.open(opts.words_file, error));
}

// Completes every output, then names them: a failure of one leaves none of
// the files half-written or in place.
bool finish_outputs(const options &opts, const std::string &player, audio_output &audio,
                    word_timings_file &words, std::string &error)
{
    if ((opts.phonemes || opts.print_text) && !standard_output_written(error))
        return false;
    if (!audio.finish(player, error))
        return false;
    if (!opts.words_file.empty() && !words.prepare(error))
        return false;
    return audio.commit(error) && (opts.words_file.empty() || words.commit(error));
}

int list_voices_command()
{
    engine_handle engine;
    if (engine.get() == nullptr) {
        complain("out of memory");
        return exit_not_spoken;
    }
    return list_voices(engine.get());
}

// The player the speech goes to when it is played: false, with a message,
// when there is none.
bool choose_player(audio_target target, std::string &player)
{
    if (target != audio_target::player)
        return true;
    player = find_player();
    if (!player.empty())
        return true;
    complain(std::string("no audio player found (looked for ") + known_players() +
             " on the PATH); write the speech to a file with -o FILE.wav");
    return false;
}

// The chosen voice and the user dictionary loaded: exit_spoken, or the
// status to exit with.
int prepare_engine(orvena_engine *engine, const options &opts)
{
    bool library_chose = false;
    if (load_chosen_voice(engine, opts.voice, library_chose) != ORVENA_OK) {
        complain(orvena_engine_message(engine) + voice_hint(library_chose));
        return exit_not_spoken;
    }
    if (!opts.dictionary.empty() && orvena_engine_load_dictionary_file(engine, opts.dictionary.c_str()) != ORVENA_OK) {
        complain(std::string(orvena_engine_message(engine)));
        return exit_usage;
    }
    return exit_spoken;
}

// The text read and spoken into the opened outputs, which are then
// completed.
int speak_into(orvena_engine *engine, const options &opts, text_input &input, const std::string &player,
               audio_output &audio, word_timings_file &words)
{
    input_window window;
    progress_bar progress(static_cast<std::size_t>(input.size()));
    speech_listener listener;
    listener.audio = &audio;
    listener.words = opts.words_file.empty() ? nullptr : &words;
    listener.phonemes = opts.phonemes;
    listener.print_text = opts.print_text;
    listener.phoneme_format = opts.phoneme_format;
    listener.window = &window;
    listener.cp1250 = opts.encoding == input_encoding::cp1250;
    listener.progress = &progress;
    const orvena_speech speech = listening_speech(listener, opts);

    std::string read_error;
    const int status = opts.ssml ? speak_document(engine, speech, input, window, read_error)
                                 : stream_text(engine, speech, input, window, read_error);
    progress.finish();
    const int result = spoken_status(engine, status, listener, input, window, read_error);
    if (result != exit_spoken)
        return result;
    std::string error;
    if (!finish_outputs(opts, player, audio, words, error)) {
        complain(error);
        return exit_usage;
    }
    if (!audio.warning().empty())
        complain(audio.warning());
    return exit_spoken;
}

// A text spoken: its input, its outputs and the engine made ready first,
// so that a fault in any of them is reported before anything is spoken.
int speak_command(const options &opts)
{
    std::string error;
    text_input input;
    if (!input.open(opts, error)) {
        complain(error);
        return exit_usage;
    }
    const audio_target target = choose_audio_target(opts);
    if (!outputs_are_distinct(opts, target, input, error)) {
        complain(error);
        return exit_usage;
    }
    std::string player;
    if (!choose_player(target, player))
        return exit_not_spoken;

    engine_handle engine;
    if (engine.get() == nullptr) {
        complain("out of memory");
        return exit_not_spoken;
    }
    const int prepared = prepare_engine(engine.get(), opts);
    if (prepared != exit_spoken)
        return prepared;

    audio_output audio(ORVENA_RIFF_LIMIT);
    word_timings_file words;
    if (!open_outputs(opts, target, audio, words, error)) {
        complain(error);
        return exit_usage;
    }
    return speak_into(engine.get(), opts, input, player, audio, words);
}

int run(int argc, char **argv)
{
    options opts;
    std::string error;
    if (!parse_options(argc, argv, opts, error)) {
        complain(error);
        std::fprintf(stderr, "Try 'orvena --help' for more information.\n");
        return exit_usage;
    }
    if (opts.help)
        return print_and_exit(usage_text());
    if (opts.version)
        return print_and_exit(std::string("orvena ") + ORVENA_VERSION + "\n");
    if (opts.list_voices)
        return list_voices_command();
    if (wants_book_command(opts))
        return run_book_command(opts);
    return speak_command(opts);
}

} // namespace

int main(int argc, char **argv)
{
    guard_standard_streams();
    report_broken_pipes();
    use_binary_stdio();
    const int result = run(argc, argv);
    // What is still buffered for standard output must reach it too.
    if (std::fclose(stdout) != 0 && result == exit_spoken) {
        complain(std::string("cannot write to standard output: ") + reason_for(errno));
        return exit_usage;
    }
    return result;
}
