#include "cli/distinct_files.h"

#include <cstdio>
#include <vector>

namespace orvena_cli {

bool same_file(const file_identity &a, const file_identity &b)
{
    using kind = file_identity::kind;
    const bool comparable = a.what == kind::regular || a.what == kind::fifo || a.what == kind::absent;
    return comparable && a.what == b.what && a.device == b.device && a.inode == b.inode && a.name == b.name;
}

namespace {

struct named_file {
    std::string name;     // as messages name it: "-o notes.wav", "standard output"
    std::string content;  // for an input, what it holds: "the text", "the dictionary"
    file_identity identity;
};

file_identity target_identity(const std::string &path)
{
    target_facts facts;
    return examine_target(path, facts) ? facts.identity : file_identity();
}

} // namespace

bool outputs_are_distinct(const options &opts, audio_target target, const text_input &input, std::string &error)
{
    std::vector<named_file> inputs;
    if (input.stream() != nullptr)
        inputs.push_back({input.stream() == stdin ? "standard input" : "-f " + opts.input_file, "the text",
                          identity_of_stream(input.stream())});
    if (!opts.dictionary.empty())
        inputs.push_back({"--dictionary " + opts.dictionary, "the dictionary", identity_of_file(opts.dictionary)});

    std::vector<named_file> outputs;
    if (target == audio_target::file)
        outputs.push_back({"-o " + opts.output, "", target_identity(opts.output)});
    if (!opts.words_file.empty())
        outputs.push_back({"--words " + opts.words_file, "", target_identity(opts.words_file)});
    if (target == audio_target::standard_output || opts.phonemes || opts.print_text)
        outputs.push_back({"standard output", "", identity_of_stream(stdout)});

    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (const named_file &read : inputs) {
            if (same_file(outputs[i].identity, read.identity)) {
                error = outputs[i].name + " is the same file as " + read.name + ": the speech would overwrite " +
                        read.content + " it is made from";
                return false;
            }
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (same_file(outputs[i].identity, outputs[j].identity)) {
                error = outputs[j].name + " and " + outputs[i].name +
                        " are the same file: give each output a file of its own";
                return false;
            }
        }
    }
    return true;
}

} // namespace orvena_cli
