// Plain text and Markdown: paragraphs between blank lines; chapters at
// lines such as "Rozdział 3" or "ROZDZIAŁ III. Powrót", or at Markdown's
// '#' headings.
#include <cstring>

#include "documents/document.h"
#include "documents/text_blocks.h"

namespace orvena_documents {

namespace {

// Text that ends in a newline gives one more, empty line, and empty text gives a single empty
// line: "a\n" becomes "a" and "". The carriage return of a CRLF ending is dropped.
std::vector<std::string> lines_of(const std::string &text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

// Goes through clean_text, so a line of tabs or no-break spaces separates paragraphs too.
bool blank(const std::string &line)
{
    return clean_text(line).empty();
}

// A short line that starts with the word for a chapter (any case), then a
// space and something more.
bool chapter_line(const std::string &line)
{
    static const char *const words[] = {"Rozdział ", "ROZDZIAŁ ", "rozdział "};
    // Cleaning removes indentation and trailing spaces, so the word alone no longer matches the
    // entries, which end in a space. The limit of 120 counts bytes, and a Polish letter such as
    // "ł" takes two; a longer line is taken for a sentence.
    const std::string clean = clean_text(line);
    if (clean.size() > 120)
        return false;
    for (const char *word : words)
        if (clean.compare(0, std::strlen(word), word) == 0 && clean.size() > std::strlen(word))
            return true;
    return false;
}

// Markdown's inline marks: emphasis and code marks go, a link or an image
// becomes its text.
std::string markdown_inline(const std::string &line)
{
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '*' || c == '_' || c == '`')
            continue;
        // Dropping the mark leaves the bracket to the next round, which treats the image as a
        // link.
        if (c == '!' && i + 1 < line.size() && line[i + 1] == '[')
            continue;
        if (c == '[') {
            const std::size_t close = line.find(']', i);
            if (close != std::string::npos && close + 1 < line.size() && line[close + 1] == '(') {
                const std::size_t end = line.find(')', close);
                if (end != std::string::npos) {
                    // The link text may hold marks of its own, hence the recursion, and the target
                    // is skipped by moving to its closing parenthesis: "see [the *map*](m.png)
                    // now" becomes "see the map now". A bracket that is not part of a complete
                    // link is kept as it stands.
                    out += markdown_inline(line.substr(i + 1, close - i - 1));
                    i = end;
                    continue;
                }
            }
        }
        out.push_back(c);
    }
    return out;
}

// The level of a '#' heading, or 0.
int heading_level(const std::string &line, std::string &text)
{
    std::size_t hashes = 0;
    while (hashes < line.size() && line[hashes] == '#')
        ++hashes;
    // "## Title ##" gives level 2 and "Title"; "#tag", a line of bare hashes and seven hashes give
    // 0. On 0 the text argument is left untouched.
    if (hashes == 0 || hashes > 6 || hashes >= line.size() || line[hashes] != ' ')
        return 0;
    text = line.substr(hashes + 1);
    while (!text.empty() && (text.back() == '#' || text.back() == ' '))
        text.pop_back();
    return static_cast<int>(hashes);
}

// A list item's text without its mark ("- ", "* ", "+ ", "12. "), or false.
bool list_item(const std::string &line, std::string &text)
{
    std::size_t i = 0;
    while (i < line.size() && line[i] == ' ')
        ++i;
    if (i + 1 < line.size() && (line[i] == '-' || line[i] == '*' || line[i] == '+') && line[i + 1] == ' ') {
        text = line.substr(i + 2);
        return true;
    }
    std::size_t digits = i;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9')
        ++digits;
    // For "12. milk" digits stops at 2, the dot and the space follow, and the text starts at 4.
    // "1.5 litres" fails because no space follows the dot.
    if (digits > i && digits + 1 < line.size() && (line[digits] == '.' || line[digits] == ')') &&
        line[digits + 1] == ' ') {
        text = line.substr(digits + 2);
        return true;
    }
    return false;
}

} // namespace

// Lines pile up in paragraph until a blank line, a chapter line or the end of the text closes it.
// The newlines between them become spaces in add_block, which also ignores an empty paragraph, so
// several blank lines in a row add nothing. result.title must be set beforehand, as it names
// chapters without a heading.
void read_plain_text(const std::string &text, document &result)
{
    std::vector<leveled_block> blocks;
    std::string paragraph;
    bool any_chapter_line = false;
    for (const std::string &line : lines_of(text)) {
        if (chapter_line(line)) {
            add_block(blocks, 0, paragraph);
            paragraph.clear();
            add_block(blocks, 1, line);
            any_chapter_line = true;
        } else if (blank(line)) {
            add_block(blocks, 0, paragraph);
            paragraph.clear();
        } else {
            paragraph += line;
            paragraph += '\n';
        }
    }
    add_block(blocks, 0, paragraph);
    // Chapter lines cut the text even when there is only one of them.
    std::vector<chapter> chapters;
    // chapters_at_headings cuts only at a level that occurs twice, so it would leave a single
    // chapter line uncut. Here each heading opens a chapter: an introduction followed by "Rozdział
    // 1" gives two, the first titled by result.title. The heading also stays as the first block of
    // its chapter.
    if (any_chapter_line) {
        for (const leveled_block &b : blocks) {
            if (chapters.empty() || b.level != 0) {
                chapters.emplace_back();
                chapters.back().title = b.level != 0 ? b.block.text : result.title;
            }
            chapters.back().blocks.push_back(b.block);
        }
    } else {
        chapters = chapters_at_headings(blocks, result.title);
    }
    result.chapters = std::move(chapters);
}

void read_markdown(const std::string &text, document &result)
{
    std::vector<leveled_block> blocks;
    std::string paragraph;
    bool in_code = false;
    for (const std::string &line : lines_of(text)) {
        // The fence line itself is dropped. While in_code is set, headings, lists, quotes and
        // inline marks are not interpreted, but blank lines still divide the code into paragraphs.
        if (line.compare(0, 3, "```") == 0 || line.compare(0, 3, "~~~") == 0) {
            in_code = !in_code;
            add_block(blocks, 0, paragraph);
            paragraph.clear();
            continue;
        }
        std::string content;
        const int level = in_code ? 0 : heading_level(line, content);
        if (level != 0) {
            add_block(blocks, 0, paragraph);
            paragraph.clear();
            add_block(blocks, level, markdown_inline(content));
        } else if (!in_code && list_item(line, content)) {
            add_block(blocks, 0, paragraph);
            paragraph.clear();
            // The item stays open, so lines that follow without a blank line or a new item join
            // it.
            paragraph = markdown_inline(content) + '\n';
        } else if (blank(line)) {
            add_block(blocks, 0, paragraph);
            paragraph.clear();
        } else if (!in_code && !line.empty() && line[0] == '>') {
            paragraph += markdown_inline(line.substr(1)) + '\n';
        } else {
            paragraph += (in_code ? line : markdown_inline(line)) + '\n';
        }
    }
    add_block(blocks, 0, paragraph);
    // Has to precede the cut, which takes result.title as its fallback. A title the caller has set
    // is kept.
    if (result.title.empty())
        for (const leveled_block &b : blocks)
            if (b.level == 1) {
                result.title = b.block.text;
                break;
            }
    result.chapters = chapters_at_headings(blocks, result.title);
}

} // namespace orvena_documents
