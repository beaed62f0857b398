// What the command does beyond speaking a text into one WAV file: books
// (EPUB, HTML, Markdown) and compressed formats, a book chapter by chapter,
// and batches of files spoken by several engines at once.
#pragma once

#include "cli/options.h"

namespace orvena_cli {

// Whether the options ask for any of it.
bool wants_book_command(const options &opts);
// Runs it; the command's exit status.
int run_book_command(const options &opts);

} // namespace orvena_cli
