// The command line of orvena.
#pragma once

#include <string>
#include <vector>

#include "cli/phoneme_text.h"

namespace orvena_cli {

enum class input_encoding { utf8, cp1250 };

struct options {
    std::vector<std::string> text_arguments;  // the text given as arguments
    std::string input_file;          // -f; "-" is standard input
    bool has_input_file = false;
    std::string output;              // -o; "-" is standard output
    bool has_output = false;
    bool raw = false;
    int rate = 0;
    int pitch = 0;
    int volume = 100;
    std::string voice;               // a voice's name or directory
    bool list_voices = false;
    std::string words_file;
    bool phonemes = false;
    phoneme_style phoneme_format = phoneme_style::labels;
    input_encoding encoding = input_encoding::utf8;
    bool ssml = false;               // the text is an SSML document
    bool literal = false;            // read the text as written
    bool flat_melody = false;        // each phrase level until its last two vowels
    bool print_text = false;         // print each phrase as the engine reads it
    int tempo = 0;                   // thousandths of rate 0's speed; 0 for none
    std::string dictionary;          // the user dictionary's file
    std::string format;              // --format; empty: by the output's extension
    unsigned bitrate = 0;            // --bitrate in bits per second; 0: the format's default
    std::string title;               // --title and --author: the tags of the files
    std::string author;
    bool chapters = false;           // one file per chapter in the directory -o names
    bool batch = false;              // every argument is an input file
    int jobs = 0;                    // -j: engines at once in a batch; 0: one per core
    bool help = false;
    bool version = false;
};

// Parses argv. Returns false after writing a message to error (the command
// then exits with status 2).
bool parse_options(int argc, char **argv, options &result, std::string &error);

const char *usage_text();

} // namespace orvena_cli
