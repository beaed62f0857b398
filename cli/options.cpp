#include "cli/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <getopt.h>
#include <strings.h>

namespace orvena_cli {

namespace {

enum long_only_option {
    option_raw = 256,
    option_voice,
    option_list_voices,
    option_words,
    option_phonemes,
    option_input_encoding,
    option_ssml,
    option_literal,
    option_melody,
    option_no_melody,
    option_print_text,
    option_tempo,
    option_dictionary,
    option_version,
    option_format,
    option_bitrate,
    option_title,
    option_author,
    option_chapters,
    option_batch,
};

bool parse_setting(const char *name, const char *text, int low, int high, int &value,
                   std::string &error)
{
    errno = 0;
    char *end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno == ERANGE || parsed < low || parsed > high) {
        error = std::string(name) + " takes a whole number from " + std::to_string(low) + " to " +
                std::to_string(high) + ", not '" + text + "'";
        return false;
    }
    value = static_cast<int>(parsed);
    return true;
}

// The message for an option getopt_long refused, in the spelling the user
// gave it: an unknown name, an ambiguous abbreviation (with the options it
// could stand for), or a value given to an option that takes none.
std::string refused_option(const char *given, int short_option, const struct option *long_options)
{
    if (given == nullptr || std::strncmp(given, "--", 2) != 0 || given[2] == '\0') {
        const std::string spelled = std::string("-") + static_cast<char>(short_option);
        std::string message = "unknown option '" + spelled + "'";
        if (short_option >= '0' && short_option <= '9')
            message += "; a text that starts with '-' goes after '--' (orvena -- '" +
                       std::string(given != nullptr ? given : spelled.c_str()) + "')";
        return message;
    }
    const char *equals = std::strchr(given, '=');
    const std::string name(given + 2, equals != nullptr ? static_cast<std::size_t>(equals - given - 2)
                                                        : std::strlen(given + 2));
    std::vector<const struct option *> matches;
    for (const struct option *o = long_options; o->name != nullptr; ++o) {
        if (name == o->name) {
            matches.assign(1, o);
            break;
        }
        if (std::strncmp(o->name, name.c_str(), name.size()) == 0)
            matches.push_back(o);
    }
    if (matches.empty())
        return "unknown option '--" + name + "'";
    if (matches.size() > 1) {
        std::string message = "option '--" + name + "' is ambiguous; it could be";
        for (std::size_t i = 0; i < matches.size(); ++i)
            message += std::string(i == 0 ? " " : i + 1 == matches.size() ? " or " : ", ") + "'--" +
                       matches[i]->name + "'";
        return message;
    }
    if (equals != nullptr && matches[0]->has_arg == no_argument)
        return std::string("option '--") + matches[0]->name + "' takes no value, not '" + given + "'";
    return "unknown option '" + std::string(given) + "'";
}

// "24k", "24000" or "24" (kb/s), from 6 to 320 kb/s.
bool parse_bitrate(const char *text, unsigned &bitrate, std::string &error)
{
    errno = 0;
    char *end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    long value = parsed;
    if (end != text && (*end == 'k' || *end == 'K') && end[1] == '\0')
        value = parsed * 1000;
    else if (end != text && *end == '\0' && parsed < 1000)
        value = parsed * 1000;
    else if (end == text || *end != '\0')
        value = -1;
    if (errno == ERANGE || value < 6000 || value > 320000) {
        error = std::string("--bitrate takes bits per second from 6k to 320k, not '") + text + "'";
        return false;
    }
    bitrate = static_cast<unsigned>(value);
    return true;
}

bool ends_with(const std::string &text, const char *suffix)
{
    const std::size_t length = std::strlen(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

} // namespace

const char *usage_text()
{
    return "Usage: orvena [OPTION]... [TEXT]...\n"
           "Speaks Polish text: the TEXT arguments, the file given with -f, or\n"
           "standard input.\n"
           "\n"
           "  -f, --file=FILE           read the text from FILE ('-' for standard input)\n"
           "  -o, --output=FILE         write a WAV file ('-' for standard output)\n"
           "      --raw                 write bare 16-bit little-endian samples\n"
           "                            (mono, 14000 per second) instead of a WAV file\n"
           "  -r, --rate=N              speed, -10 (slow) to 10 (fast); default 0\n"
           "  -p, --pitch=N             pitch, -10 (low) to 10 (high); default 0\n"
           "  -a, --volume=N            volume, 0 to 100; default 100\n"
           "      --voice=VOICE         speak with the voice of that name, or the voice\n"
           "                            in that directory (default: $ORVENA_DATA, then\n"
           "                            the voice named default)\n"
           "      --list-voices         list the voices by name and exit\n"
           "      --words=FILE          write the timing of every word to FILE, as JSON\n"
           "                            (FILE.json) or WebVTT (FILE.vtt)\n"
           "      --phonemes[=codes]    print each phrase's phonemes, one phrase a line,\n"
           "                            as labels or as code numbers\n"
           "      --input-encoding=ENC  utf-8 (default) or cp1250 (bytes taken as they are)\n"
           "      --ssml                the text is an SSML document (spoken as it is\n"
           "                            read, of any length)\n"
           "      --tempo=X             speed, 0.5 to 6 times the normal, the pitch kept\n"
           "                            (instead of --rate)\n"
           "      --literal             read the text as written: numbers, dates,\n"
           "                            abbreviations and symbols are not expanded,\n"
           "                            and words are read letter by letter\n"
           "      --melody=KIND         the pitch of the phrases: 'phrase' (default: a\n"
           "                            melody with accents, falls and rises) or\n"
           "                            'design' (level until the last two vowels)\n"
           "      --no-melody           the same as --melody=design\n"
           "      --dictionary=FILE     readings of your own, one 'word<TAB>reading' a line\n"
           "      --print-text          print each phrase as the engine reads it, one a line\n"
           "  -h, --help                show this help and exit\n"
           "      --version             show the version and exit\n"
           "\n"
           "Books, formats and batches:\n"
           "  -f BOOK                   an EPUB, HTML (.html) or Markdown (.md) file is\n"
           "                            read as a reader would: headings, paragraphs\n"
           "                            and lists, a pause after each heading\n"
           "      --format=FORMAT       wav, opus, ogg, mp3 or flac (default: by the\n"
           "                            extension of -o; opus for --chapters and --batch)\n"
           "      --bitrate=N[k]        bits per second of opus, ogg and mp3 (default:\n"
           "                            24k, about 30k and 32k)\n"
           "      --title=TEXT          the files' title and author tags (default:\n"
           "      --author=TEXT         the book's)\n"
           "      --chapters            write one file per chapter, 'NN Title.EXT', and\n"
           "                            a playlist.m3u8 into the directory -o names\n"
           "      --batch               speak each FILE given as an argument into\n"
           "                            DIR/NAME.EXT (-o DIR/), N at once (-j N; default\n"
           "                            one per core); a failed file is reported and the\n"
           "                            others go on\n"
           "  -j, --jobs=N              engines at once in a batch\n"
           "\n"
           "  --                        end of the options: what follows is text, even\n"
           "                            when it starts with '-'\n"
           "\n"
           "Examples:\n"
           "  orvena 'Dzień dobry.'                  play the text\n"
           "  orvena -o mowa.wav -f tekst.txt        write the speech of a file to a WAV file\n"
           "  orvena -- '-5 stopni za oknem.'        a text that starts with '-'\n"
           "\n"
           "Without -o the speech is played when standard output is a terminal\n"
           "(through pw-play, paplay or aplay) and written to standard output as a\n"
           "WAV file otherwise. With --phonemes and without -o only the phonemes\n"
           "are printed. Plain text is spoken as it is read, so a text of any\n"
           "length, or one still arriving on standard input, takes little memory.\n"
           "\n"
           "A regular file named by -o or --words is replaced only once it is complete,\n"
           "keeping its permissions and hard links (a file that must keep its identity\n"
           "is copied over, a copy of its old content kept until that has succeeded);\n"
           "a device or FIFO is written in place. An output that is the input or\n"
           "another output is refused.\n"
           "\n"
           "Exit status: 0 when the text was spoken, 1 when nothing could be spoken\n"
           "(no voice, nothing to say, no player), 2 for a usage error or an input or\n"
           "output that failed.\n";
}

bool parse_options(int argc, char **argv, options &result, std::string &error)
{
    static const struct option long_options[] = {
        {"file", required_argument, nullptr, 'f'},
        {"output", required_argument, nullptr, 'o'},
        {"raw", no_argument, nullptr, option_raw},
        {"rate", required_argument, nullptr, 'r'},
        {"pitch", required_argument, nullptr, 'p'},
        {"volume", required_argument, nullptr, 'a'},
        {"voice", required_argument, nullptr, option_voice},
        {"list-voices", no_argument, nullptr, option_list_voices},
        {"words", required_argument, nullptr, option_words},
        {"phonemes", optional_argument, nullptr, option_phonemes},
        {"input-encoding", required_argument, nullptr, option_input_encoding},
        {"ssml", no_argument, nullptr, option_ssml},
        {"literal", no_argument, nullptr, option_literal},
        {"melody", required_argument, nullptr, option_melody},
        {"no-melody", no_argument, nullptr, option_no_melody},
        {"print-text", no_argument, nullptr, option_print_text},
        {"tempo", required_argument, nullptr, option_tempo},
        {"dictionary", required_argument, nullptr, option_dictionary},
        {"help", no_argument, nullptr, 'h'},
        {"version", no_argument, nullptr, option_version},
        {"format", required_argument, nullptr, option_format},
        {"bitrate", required_argument, nullptr, option_bitrate},
        {"title", required_argument, nullptr, option_title},
        {"author", required_argument, nullptr, option_author},
        {"chapters", no_argument, nullptr, option_chapters},
        {"batch", no_argument, nullptr, option_batch},
        {"jobs", required_argument, nullptr, 'j'},
        {nullptr, 0, nullptr, 0},
    };

    result = options();
    optind = 1;
    opterr = 0;
    for (;;) {
        int index = 0;
        const int before = optind;
        // Options may follow the text; a text that starts with a minus
        // sign goes behind "--".
        const int option = getopt_long(argc, argv, ":f:o:r:p:a:hj:", long_options, &index);
        if (option == -1)
            break;
        switch (option) {
        case 'f':
            result.input_file = optarg;
            result.has_input_file = true;
            break;
        case 'o':
            result.output = optarg;
            result.has_output = true;
            break;
        case option_raw:
            result.raw = true;
            break;
        case 'r':
            if (!parse_setting("--rate", optarg, -10, 10, result.rate, error))
                return false;
            break;
        case 'p':
            if (!parse_setting("--pitch", optarg, -10, 10, result.pitch, error))
                return false;
            break;
        case 'a':
            if (!parse_setting("--volume", optarg, 0, 100, result.volume, error))
                return false;
            break;
        case option_voice:
            result.voice = optarg;
            break;
        case option_list_voices:
            result.list_voices = true;
            break;
        case option_words:
            result.words_file = optarg;
            if (!ends_with(result.words_file, ".json") && !ends_with(result.words_file, ".vtt")) {
                error = "--words needs a file name ending in .json or .vtt, not '" + result.words_file + "'";
                return false;
            }
            break;
        case option_phonemes:
            result.phonemes = true;
            if (optarg == nullptr || std::strcmp(optarg, "labels") == 0) {
                result.phoneme_format = phoneme_style::labels;
            } else if (std::strcmp(optarg, "codes") == 0) {
                result.phoneme_format = phoneme_style::codes;
            } else {
                error = std::string("--phonemes takes 'labels' or 'codes', not '") + optarg + "'";
                return false;
            }
            break;
        case option_input_encoding:
            if (strcasecmp(optarg, "utf-8") == 0 || strcasecmp(optarg, "utf8") == 0) {
                result.encoding = input_encoding::utf8;
            } else if (strcasecmp(optarg, "cp1250") == 0 || strcasecmp(optarg, "windows-1250") == 0) {
                result.encoding = input_encoding::cp1250;
            } else {
                error = std::string("--input-encoding takes 'utf-8' or 'cp1250', not '") + optarg + "'";
                return false;
            }
            break;
        case option_ssml:
            result.ssml = true;
            break;
        case option_literal:
            result.literal = true;
            break;
        case option_melody:
            if (std::strcmp(optarg, "phrase") == 0) {
                result.flat_melody = false;
            } else if (std::strcmp(optarg, "design") == 0) {
                result.flat_melody = true;
            } else {
                error = std::string("--melody takes 'phrase' or 'design', not '") + optarg + "'";
                return false;
            }
            break;
        case option_no_melody:
            result.flat_melody = true;
            break;
        case option_print_text:
            result.print_text = true;
            break;
        case option_dictionary:
            result.dictionary = optarg;
            break;
        case option_tempo: {
            errno = 0;
            char *end = nullptr;
            const double tempo = std::strtod(optarg, &end);
            if (end == optarg || *end != '\0' || errno == ERANGE || !(tempo >= 0.5 && tempo <= 6.0)) {
                error = std::string("--tempo takes a number from 0.5 to 6, not '") + optarg + "'";
                return false;
            }
            result.tempo = static_cast<int>(tempo * 1000.0 + 0.5);
            break;
        }
        case 'h':
            result.help = true;
            break;
        case 'j':
            if (!parse_setting("-j", optarg, 1, 1024, result.jobs, error))
                return false;
            break;
        case option_format:
            result.format = optarg;
            break;
        case option_bitrate:
            if (!parse_bitrate(optarg, result.bitrate, error))
                return false;
            break;
        case option_title:
            result.title = optarg;
            break;
        case option_author:
            result.author = optarg;
            break;
        case option_chapters:
            result.chapters = true;
            break;
        case option_batch:
            result.batch = true;
            break;
        case option_version:
            result.version = true;
            break;
        case ':':
            error = std::string("option '") + argv[optind - 1] + "' needs a value";
            return false;
        default:
            // A long option, or an unknown letter that ended its word,
            // has moved optind past the word.
            error = refused_option(optind > before ? argv[optind - 1] : argv[before], optopt, long_options);
            return false;
        }
    }
    for (int i = optind; i < argc; ++i)
        result.text_arguments.emplace_back(argv[i]);

    if (result.help || result.version)
        return true;
    if (result.batch) {
        if (result.text_arguments.empty() || !result.has_output) {
            error = "--batch needs -o DIR/ and the files to speak";
            return false;
        }
        if (result.has_input_file) {
            error = "--batch takes its files as arguments, not with -f";
            return false;
        }
    }
    if (result.chapters && (!result.has_output || result.output == "-")) {
        error = "--chapters needs a directory for the chapters: -o DIR/";
        return false;
    }
    if (result.jobs != 0 && !result.batch) {
        error = "-j goes with --batch";
        return false;
    }
    if (!result.batch && result.has_input_file && !result.text_arguments.empty()) {
        error = "give the text either as arguments or with -f, not both";
        return false;
    }
    if (result.has_output && result.output.empty()) {
        error = "-o needs a file name ('-' for standard output)";
        return false;
    }
    if (result.has_output && result.output == result.words_file) {
        error = "the speech and the word timings cannot both go to " + result.output;
        return false;
    }
    if (result.phonemes && result.has_output && result.output == "-") {
        error = "--phonemes prints to standard output, so the audio cannot go there too";
        return false;
    }
    return true;
}

} // namespace orvena_cli
