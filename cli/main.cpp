// orvena: speaks a whole Polish text with the orvena library, phrase by
// phrase, into one WAV file, a player, or standard output.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <orvena/orvena.h>
#include <orvena/orvena_ext.h>

#include "cli/options.h"
#include "cli/phoneme_text.h"
#include "cli/player.h"
#include "cli/progress_bar.h"
#include "cli/system.h"
#include "cli/text_walker.h"
#include "cli/utf8_conversion.h"
#include "cli/voice_location.h"
#include "cli/wav_writer.h"
#include "cli/word_timings.h"

#ifndef ORVENA_VERSION
#define ORVENA_VERSION "unknown"
#endif

using namespace orvena_cli;

namespace {

constexpr int exit_spoken = 0;
constexpr int exit_not_spoken = 1;
constexpr int exit_usage = 2;
constexpr int header_elements = 22;
// Refused pieces are reported one by one up to this many, then counted.
constexpr int refusals_reported = 5;

void complain(const std::string &message)
{
    std::fprintf(stderr, "orvena: %s\n", message.c_str());
}

bool read_stream(std::FILE *stream, std::string &out)
{
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        out.append(buffer, got);
        if (got < sizeof buffer)
            return std::ferror(stream) == 0;
    }
}

// Reads the text; returns false after a message.
bool read_text(const options &opts, std::string &text, std::string &source)
{
    if (!opts.has_input_file && !opts.text_arguments.empty()) {
        source = "the text";
        for (std::size_t i = 0; i < opts.text_arguments.size(); ++i)
            text += (i == 0 ? "" : " ") + opts.text_arguments[i];
        return true;
    }
    if (!opts.has_input_file || opts.input_file == "-") {
        source = "standard input";
        if (!read_stream(stdin, text)) {
            complain("cannot read standard input: " + std::string(std::strerror(errno)));
            return false;
        }
        return true;
    }
    source = opts.input_file;
    std::FILE *file = std::fopen(opts.input_file.c_str(), "rb");
    if (file == nullptr) {
        complain("cannot read " + opts.input_file + ": " + std::strerror(errno));
        return false;
    }
    const bool ok = read_stream(file, text);
    const int saved = errno;
    std::fclose(file);
    if (!ok)
        complain("cannot read " + opts.input_file + ": " + std::strerror(saved));
    return ok;
}

std::string voice_failure()
{
    const std::string file = orvena_load_file();
    switch (orvena_load_status()) {
    case ORVENA_LOAD_MISSING:
        if (file.empty())
            return "cannot find the voice: its directory name is too long";
        return "cannot open the voice file " + file;
    case ORVENA_LOAD_SHORT:
        return "the voice file " + file + " is too short";
    case ORVENA_LOAD_INVALID_UNIT:
        return "the voice in " + file + " is damaged: unit " + std::to_string(orvena_load_unit()) +
               " lies outside its samples";
    default:
        return "the voice could not be loaded";
    }
}

enum class audio_target { none, file, standard_output, player };

bool write_text_file(const std::string &path, const std::string &content)
{
    atomic_file file;
    if (!file.open(path))
        return false;
    if (std::fwrite(content.data(), 1, content.size(), file.stream()) != content.size())
        return false;
    return file.commit();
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
    if (opts.help) {
        std::fputs(usage_text(), stdout);
        return exit_spoken;
    }
    if (opts.version) {
        std::printf("orvena %s\n", ORVENA_VERSION);
        return exit_spoken;
    }

    std::string original, source;
    if (!read_text(opts, original, source))
        return exit_usage;

    cp1250_code_page code_page;
    if (!code_page.load()) {
        complain("this system cannot convert text to Windows-1250; give the text in that code page "
                 "with --input-encoding cp1250");
        return exit_usage;
    }
    converted_text text;
    if (opts.encoding == input_encoding::utf8) {
        std::size_t bad = 0;
        if (!code_page.from_utf8(original, text, bad)) {
            char byte_text[8];
            std::snprintf(byte_text, sizeof byte_text, "0x%02X", static_cast<unsigned char>(original[bad]));
            complain(source + " is not valid UTF-8: the byte " + byte_text + " at offset " +
                     std::to_string(bad) +
                     " does not start a character (for Windows-1250 text use --input-encoding cp1250)");
            return exit_usage;
        }
    } else {
        text = cp1250_code_page::from_cp1250(original);
    }

    audio_target target = audio_target::none;
    if (opts.has_output)
        target = opts.output == "-" ? audio_target::standard_output : audio_target::file;
    else if (!opts.phonemes)
        target = is_terminal(stdout) ? audio_target::player : audio_target::standard_output;
    const bool as_wav = !opts.raw || target == audio_target::player;

    std::string player;
    if (target == audio_target::player) {
        player = find_player();
        if (player.empty()) {
            complain(std::string("no audio player found (looked for ") + known_players() +
                     " on the PATH); write the speech to a file with -o FILE.wav");
            return exit_not_spoken;
        }
    }

    if (!opts.voice.empty()) {
        set_environment("ORVENA_DATA", opts.voice.c_str());
    } else {
        const char *configured = std::getenv("ORVENA_DATA");
        if (configured == nullptr || configured[0] == '\0') {
            const std::string bundled = build_tree_voice();
            if (!bundled.empty())
                set_environment("ORVENA_DATA", bundled.c_str());
        }
    }

    // A target file takes the audio as it comes; the other targets get it
    // from a spool file at the end.
    atomic_file output_file;
    sample_spool spool;
    if (target == audio_target::file) {
        if (!output_file.open(opts.output) || !spool.open_in(output_file.stream(), as_wav)) {
            complain("cannot write " + opts.output + ": " + std::strerror(errno));
            return exit_not_spoken;
        }
    } else if (target != audio_target::none && !spool.open()) {
        complain(std::string("cannot make a temporary file for the speech: ") + std::strerror(errno));
        return exit_not_spoken;
    }

    std::vector<word_timing> words;
    const original_span span_of = [&](std::size_t from, std::size_t to) {
        const std::size_t offset = text.origin[from];
        if (opts.encoding == input_encoding::utf8)
            return std::make_pair(original.substr(offset, text.origin[to] - offset), offset);
        return std::make_pair(code_page.to_utf8(std::string_view(original).substr(from, to - from)), offset);
    };

    progress_bar progress(text.bytes.size());
    std::size_t spoken = 0;
    uint64_t audio_samples = 0;
    int refused = 0;
    bool too_long = false;
    bool spool_failed = false;

    walk_callbacks callbacks;
    callbacks.spoken = [&](const walked_phrase &phrase) {
        const unsigned int size = wielkosc_sygn;
        const uint64_t samples = size > header_elements ? size - header_elements : 0;
        if (target != audio_target::none) {
            if (as_wav && spool.samples() + samples > most_wav_samples) {
                too_long = true;
                return false;
            }
            if (!spool.append(sygnal_wyj + header_elements, static_cast<std::size_t>(samples))) {
                spool_failed = true;
                return false;
            }
        }
        if (opts.phonemes) {
            const std::string line = phoneme_line(orvena_phoneme_string(), orvena_phoneme_count(),
                                                  opts.phoneme_format);
            std::printf("%s\n", line.c_str());
        }
        if (!opts.words_file.empty()) {
            phrase_words phrase_info{phrase.start, phrase.end, phrase.is_number, audio_samples,
                                     samples, {}};
            const unsigned int counted = liczba_slow < ORVENA_WORD_INDEX_CAPACITY ? liczba_slow
                                                                                  : ORVENA_WORD_INDEX_CAPACITY - 1;
            phrase_info.word_starts.assign(indeksy, indeksy + counted + 1);
            add_phrase_words(phrase_info, text.bytes, span_of, words);
        }
        audio_samples += samples;
        ++spoken;
        return true;
    };
    callbacks.refused = [&](const walked_phrase &phrase) {
        ++refused;
        if (refused <= refusals_reported) {
            const auto [word, offset] = span_of(phrase.start, phrase.end);
            progress.finish();
            complain("could not speak '" + word + "' at offset " + std::to_string(offset) +
                     "; passed over");
        }
    };
    callbacks.progress = [&](std::size_t done) { progress.update(done); };

    phrase_engine engine{[&](const char *phrase_text) { return speak(phrase_text, opts.rate, opts.pitch, opts.volume); },
                         [] { return orvena_input_consumed(); }};
    const walk_result walked = walk_text(text.bytes, engine, callbacks);
    progress.finish();
    if (refused > refusals_reported)
        complain(std::to_string(refused - refusals_reported) + " more parts could not be spoken");
    std::fflush(stdout);

    if (walked == walk_result::engine_failed) {
#if defined(_WIN32)
        complain(voice_failure() + " (the library reads its voice from c:/orvena-data/)");
#else
        complain(voice_failure() + " (choose the voice directory with --voice DIR or ORVENA_DATA)");
#endif
        return exit_not_spoken;
    }
    if (too_long) {
        complain("the speech would be longer than a WAV file can hold (4 GB); use --raw or a "
                 "shorter text");
        return exit_usage;
    }
    if (spool_failed) {
        if (target == audio_target::file)
            complain("cannot write " + opts.output + ": " + std::strerror(errno));
        else
            complain(std::string("cannot store the speech in a temporary file: ") + std::strerror(errno));
        return exit_not_spoken;
    }
    if (spoken == 0) {
        complain("nothing to speak: the text holds no Polish letters or digits");
        return exit_not_spoken;
    }

    switch (target) {
    case audio_target::none:
        break;
    case audio_target::standard_output:
        if (!spool.write_to(stdout, as_wav)) {
            complain(std::string("cannot write the speech to standard output: ") + std::strerror(errno));
            return exit_not_spoken;
        }
        break;
    case audio_target::file:
        if (!spool.finish_in_place() || !output_file.commit()) {
            complain("cannot write " + opts.output + ": " + std::strerror(errno));
            return exit_not_spoken;
        }
        break;
    case audio_target::player: {
        std::string path;
        std::FILE *file = create_unique_file(temporary_directory() + "orvena-", path);
        if (file == nullptr) {
            complain(std::string("cannot make a temporary file for the player: ") + std::strerror(errno));
            return exit_not_spoken;
        }
        remove_on_interrupt(path);
        const bool written = spool.write_to(file, true);
        const bool closed = std::fclose(file) == 0;
        std::string play_error;
        const bool played = written && closed && play_file(player, path, play_error);
        remove_file(path);
        remove_on_interrupt("");
        if (!played) {
            complain(written && closed ? play_error : "cannot write the temporary file for the player");
            return exit_not_spoken;
        }
        break;
    }
    }

    if (!opts.words_file.empty()) {
        const bool json = opts.words_file.size() >= 5 &&
                          opts.words_file.compare(opts.words_file.size() - 5, 5, ".json") == 0;
        if (!write_text_file(opts.words_file, json ? words_as_json(words) : words_as_webvtt(words))) {
            complain("cannot write " + opts.words_file + ": " + std::strerror(errno));
            return exit_not_spoken;
        }
    }
    return exit_spoken;
}

} // namespace

int main(int argc, char **argv)
{
    use_binary_stdio();
    return run(argc, argv);
}
