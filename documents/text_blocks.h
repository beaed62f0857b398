// What the readers share: collecting blocks of text, cutting them into
// chapters at headings.
#pragma once

#include <string>
#include <vector>

#include "documents/document.h"

namespace orvena_documents {

// Whitespace runs become one space, control characters go, the ends are
// trimmed.
std::string clean_text(const std::string &text);

// Blocks with the level of each heading (1 to 6), before they are cut into
// chapters.
struct leveled_block {
    text_block block;
    int level = 0;  // a heading's level; 0 for a paragraph
};

// Adds a block of the cleaned text (nothing when it is empty): a heading
// of that level, or a paragraph for level 0.
void add_block(std::vector<leveled_block> &blocks, int level, const std::string &text);

// Cuts the blocks into chapters at the headings of the highest level that
// comes at least twice (a page with one title and many sections is cut at
// the sections); without such headings, one chapter titled by its first
// heading or by fallback_title.
std::vector<chapter> chapters_at_headings(const std::vector<leveled_block> &blocks,
                                          const std::string &fallback_title);

bool ends_with_extension(const std::string &path, const char *extension);

} // namespace orvena_documents
