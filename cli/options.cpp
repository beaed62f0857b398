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

// Each option with what it sets. A setter returns false after writing a
// message to error.
using option_setter = bool (*)(const char *value, options &result, std::string &error);

bool set_words_file(const char *value, options &result, std::string &error)
{
    result.words_file = value;
    if (ends_with(result.words_file, ".json") || ends_with(result.words_file, ".vtt"))
        return true;
    error = "--words needs a file name ending in .json or .vtt, not '" + result.words_file + "'";
    return false;
}

bool set_phonemes(const char *value, options &result, std::string &error)
{
    result.phonemes = true;
    if (value == nullptr || std::strcmp(value, "labels") == 0) {
        result.phoneme_format = phoneme_style::labels;
    } else if (std::strcmp(value, "codes") == 0) {
        result.phoneme_format = phoneme_style::codes;
    } else {
        error = std::string("--phonemes takes 'labels' or 'codes', not '") + value + "'";
        return false;
    }
    return true;
}

bool set_input_encoding(const char *value, options &result, std::string &error)
{
    if (strcasecmp(value, "utf-8") == 0 || strcasecmp(value, "utf8") == 0) {
        result.encoding = input_encoding::utf8;
    } else if (strcasecmp(value, "cp1250") == 0 || strcasecmp(value, "windows-1250") == 0) {
        result.encoding = input_encoding::cp1250;
    } else {
        error = std::string("--input-encoding takes 'utf-8' or 'cp1250', not '") + value + "'";
        return false;
    }
    return true;
}

bool set_melody(const char *value, options &result, std::string &error)
{
    if (std::strcmp(value, "phrase") == 0) {
        result.flat_melody = false;
    } else if (std::strcmp(value, "design") == 0) {
        result.flat_melody = true;
    } else {
        error = std::string("--melody takes 'phrase' or 'design', not '") + value + "'";
        return false;
    }
    return true;
}

bool set_tempo(const char *value, options &result, std::string &error)
{
    errno = 0;
    char *end = nullptr;
    const double tempo = std::strtod(value, &end);
    if (end == value || *end != '\0' || errno == ERANGE || !(tempo >= 0.5 && tempo <= 6.0)) {
        error = std::string("--tempo takes a number from 0.5 to 6, not '") + value + "'";
        return false;
    }
    result.tempo = static_cast<int>(tempo * 1000.0 + 0.5);
    return true;
}

// An option sets a flag, keeps its value as text, or is read by a setter
// (any of them).
struct option_rule {
    const char *name;
    int has_arg;
    int code; // the short option's letter, or a long_only_option
    bool options::*flag = nullptr;
    std::string options::*text = nullptr;
    option_setter set = nullptr;
};

bool set_rate(const char *v, options &r, std::string &e) { return parse_setting("--rate", v, -10, 10, r.rate, e); }
bool set_pitch(const char *v, options &r, std::string &e) { return parse_setting("--pitch", v, -10, 10, r.pitch, e); }
bool set_volume(const char *v, options &r, std::string &e) { return parse_setting("--volume", v, 0, 100, r.volume, e); }
bool set_jobs(const char *v, options &r, std::string &e) { return parse_setting("-j", v, 1, 1024, r.jobs, e); }
bool set_bitrate(const char *v, options &r, std::string &e) { return parse_bitrate(v, r.bitrate, e); }

const option_rule option_rules[] = {
    {"file", required_argument, 'f', &options::has_input_file, &options::input_file},
    {"output", required_argument, 'o', &options::has_output, &options::output},
    {"raw", no_argument, option_raw, &options::raw},
    {"rate", required_argument, 'r', nullptr, nullptr, set_rate},
    {"pitch", required_argument, 'p', nullptr, nullptr, set_pitch},
    {"volume", required_argument, 'a', nullptr, nullptr, set_volume},
    {"voice", required_argument, option_voice, nullptr, &options::voice},
    {"list-voices", no_argument, option_list_voices, &options::list_voices},
    {"words", required_argument, option_words, nullptr, nullptr, set_words_file},
    {"phonemes", optional_argument, option_phonemes, nullptr, nullptr, set_phonemes},
    {"input-encoding", required_argument, option_input_encoding, nullptr, nullptr, set_input_encoding},
    {"ssml", no_argument, option_ssml, &options::ssml},
    {"literal", no_argument, option_literal, &options::literal},
    {"melody", required_argument, option_melody, nullptr, nullptr, set_melody},
    {"no-melody", no_argument, option_no_melody, &options::flat_melody},
    {"print-text", no_argument, option_print_text, &options::print_text},
    {"tempo", required_argument, option_tempo, nullptr, nullptr, set_tempo},
    {"dictionary", required_argument, option_dictionary, nullptr, &options::dictionary},
    {"help", no_argument, 'h', &options::help},
    {"version", no_argument, option_version, &options::version},
    {"format", required_argument, option_format, nullptr, &options::format},
    {"bitrate", required_argument, option_bitrate, nullptr, nullptr, set_bitrate},
    {"title", required_argument, option_title, nullptr, &options::title},
    {"author", required_argument, option_author, nullptr, &options::author},
    {"chapters", no_argument, option_chapters, &options::chapters},
    {"batch", no_argument, option_batch, &options::batch},
    {"jobs", required_argument, 'j', nullptr, nullptr, set_jobs},
};

bool apply_rule(const option_rule &rule, const char *value, options &result, std::string &error)
{
    if (rule.flag != nullptr)
        result.*rule.flag = true;
    if (rule.text != nullptr)
        result.*rule.text = value;
    return rule.set == nullptr || rule.set(value, result, error);
}

// The rules in getopt_long's form, ended by a zero entry.
const struct option *long_options()
{
    static const std::vector<struct option> list = [] {
        std::vector<struct option> made;
        for (const option_rule &rule : option_rules)
            made.push_back({rule.name, rule.has_arg, nullptr, rule.code});
        made.push_back({nullptr, 0, nullptr, 0});
        return made;
    }();
    return list.data();
}

const option_rule *rule_of(int code)
{
    for (const option_rule &rule : option_rules)
        if (rule.code == code)
            return &rule;
    return nullptr;
}

// The options that cannot go together, or lack what they need.
bool options_agree(const options &result, std::string &error)
{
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
    if (result.chapters && (!result.has_output || result.output == "-"))
        error = "--chapters needs a directory for the chapters: -o DIR/";
    else if (result.jobs != 0 && !result.batch)
        error = "-j goes with --batch";
    else if (!result.batch && result.has_input_file && !result.text_arguments.empty())
        error = "give the text either as arguments or with -f, not both";
    else if (result.has_output && result.output.empty())
        error = "-o needs a file name ('-' for standard output)";
    else if (result.has_output && result.output == result.words_file)
        error = "the speech and the word timings cannot both go to " + result.output;
    else if (result.phonemes && result.has_output && result.output == "-")
        error = "--phonemes prints to standard output, so the audio cannot go there too";
    else
        return true;
    return false;
}

// The text of --help, as it is printed.
constexpr char usage[] =
    "Usage: orvena [OPTION]... [TEXT]...\n"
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

} // namespace

const char *usage_text() { return usage; }

bool parse_options(int argc, char **argv, options &result, std::string &error)
{
    result = options();
    optind = 1;
    opterr = 0;
    for (;;) {
        int index = 0;
        const int before = optind;
        // Options may follow the text; a text that starts with a minus
        // sign goes behind "--".
        const int option = getopt_long(argc, argv, ":f:o:r:p:a:hj:", long_options(), &index);
        if (option == -1)
            break;
        if (option == ':') {
            error = std::string("option '") + argv[optind - 1] + "' needs a value";
            return false;
        }
        const option_rule *rule = rule_of(option);
        if (rule == nullptr) {
            // A long option, or an unknown letter that ended its word,
            // has moved optind past the word.
            error = refused_option(optind > before ? argv[optind - 1] : argv[before], optopt, long_options());
            return false;
        }
        if (!apply_rule(*rule, optarg, result, error))
            return false;
    }
    for (int i = optind; i < argc; ++i)
        result.text_arguments.emplace_back(argv[i]);
    return result.help || result.version || options_agree(result, error);
}

} // namespace orvena_cli
