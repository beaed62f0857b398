// A build without the codec and document libraries: books, compressed
// formats, chapters and batches are refused with the reason.
#include <cstdio>

#include "cli/book_command.h"
#include "cli/options.h"

namespace orvena_cli {

namespace {

bool ends_with(const std::string &text, const char *suffix)
{
    const std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

} // namespace

bool wants_book_command(const options &opts)
{
    static const char *const outputs[] = {".opus", ".ogg", ".oga", ".mp3", ".flac"};
    static const char *const inputs[] = {".epub", ".html", ".htm", ".xhtml", ".md"};
    bool wanted = opts.chapters || opts.batch || !opts.format.empty();
    for (const char *e : outputs)
        wanted = wanted || (opts.has_output && ends_with(opts.output, e));
    for (const char *e : inputs)
        wanted = wanted || (opts.has_input_file && ends_with(opts.input_file, e));
    return wanted;
}

int run_book_command(const options &)
{
    std::fprintf(stderr, "orvena: this orvena was built without books, compressed formats, chapters and "
                         "batches (they need libopusenc, LAME, libFLAC, libvorbis, libzip and libxml2)\n");
    return 2;
}

} // namespace orvena_cli
