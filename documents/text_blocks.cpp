/*
 * Holds the text handling the document readers share: cleaning, collecting and cutting into
 * chapters. Readers pass raw text to add_block, which cleans it and drops what is empty, so the
 * list given to chapters_at_headings has no blank blocks from there. That function needs the
 * complete list, because it counts the headings before it cuts.
 */
#include "documents/text_blocks.h"

#include <cstring>

namespace orvena_documents {

std::string clean_text(const std::string &text)
{
    std::string clean;
    clean.reserve(text.size());
    bool space = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, since a negative char from a UTF-8 sequence would otherwise pass the test for
        // control characters.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // A no-break space (U+00A0) is a space too.
        const bool no_break = c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xA0;
        if (c < 0x20 || c == 0x7F || c == ' ' || no_break) {
            space = true;
            if (no_break)
                ++i;
            continue;
        }
        // A space is written only once another character follows, which trims both ends and folds
        // runs into one.
        if (space && !clean.empty())
            clean.push_back(' ');
        space = false;
        clean.push_back(static_cast<char>(c));
    }
    return clean;
}

void add_block(std::vector<leveled_block> &blocks, int level, const std::string &text)
{
    std::string clean = clean_text(text);
    if (clean.empty())
        return;
    leveled_block block;
    block.block.kind = level > 0 ? block_kind::heading : block_kind::paragraph;
    block.block.text = std::move(clean);
    block.level = level;
    blocks.push_back(std::move(block));
}

std::vector<chapter> chapters_at_headings(const std::vector<leveled_block> &blocks,
                                          const std::string &fallback_title)
{
    int counts[7] = {};
    for (const leveled_block &b : blocks)
        if (b.level >= 1 && b.level <= 6)
            ++counts[b.level];
    // The smallest level number with two headings wins: one h1 and three h2 give 2. Single
    // headings above that level cut as well.
    int cut_level = 0;
    for (int level = 1; level <= 6 && cut_level == 0; ++level)
        if (counts[level] >= 2)
            cut_level = level;

    std::vector<chapter> chapters;
    for (const leveled_block &b : blocks) {
        const bool starts = cut_level != 0 && b.level != 0 && b.level <= cut_level;
        // A chapter of nothing but headings (a book's title over its first
        // section) is the start of the next one.
        bool only_headings = !chapters.empty();
        for (std::size_t i = 0; only_headings && i < chapters.back().blocks.size(); ++i)
            only_headings = chapters.back().blocks[i].kind == block_kind::heading;
        // For h1 "Book", h2 "One", text, h2 "Two", text, "One" joins the chapter "Book" opened and
        // renames it, while "Two" opens a second chapter.
        if (chapters.empty() || (starts && !only_headings)) {
            chapters.emplace_back();
            if (b.level != 0)
                chapters.back().title = b.block.text;
        } else if (starts) {
            chapters.back().title = b.block.text;
        }
        // Taken after emplace_back, which may move the chapters and invalidate earlier references.
        chapter &current = chapters.back();
        if (current.title.empty() && b.level != 0)
            current.title = b.block.text;
        current.blocks.push_back(b.block);
    }
    for (chapter &c : chapters)
        if (c.title.empty())
            c.title = fallback_title;
    return chapters;
}

// Only the path is folded to lower case, and only in ASCII, so the extension must be given in
// lower case: "A.EPUB" matches ".epub".
bool ends_with_extension(const std::string &path, const char *extension)
{
    const std::size_t length = std::strlen(extension);
    if (path.size() < length)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        char c = path[path.size() - length + i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != extension[i])
            return false;
    }
    return true;
}

} // namespace orvena_documents
