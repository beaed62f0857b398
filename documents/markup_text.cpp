/*
 * Turns HTML bytes into cleaned text blocks with heading levels, plus a map from element ids to
 * block indexes, by walking the tree libxml2 builds. read_markup parses, reads title and author
 * from the head, then lets markup_walker collect the body; read_html goes on to cut the blocks
 * into chapters. The walker gathers text in one pending string and passes it to add_block at block
 * borders, so a last flush must follow the walk. Results are copied out of the tree, which is
 * freed when read_markup returns.
 */
#include "documents/markup_text.h"

#include <cstring>
#include <memory>

#include <strings.h>

#include "documents/document.h"

namespace orvena_documents {

namespace {

struct html_document_deleter {
    void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
};

bool one_of(const xmlNode *node, const char *const *names)
{
    for (; *names != nullptr; ++names)
        if (named(node, *names))
            return true;
    return false;
}

// A skipped element takes its whole subtree with it, ids included. The head is here because
// read_head reads it separately. Both lists need the closing nullptr, where one_of stops.
const char *const left_out[] = {"head", "script", "style", "nav", "template", "noscript", "rt", "rp", nullptr};
const char *const blocks[] = {"p",      "div",     "li",    "blockquote", "dd",     "dt",     "td",
                              "th",     "tr",      "pre",   "section",    "article", "figcaption",
                              "caption", "ul",     "ol",    "dl",         "table",  "header", "footer",
                              "aside",  "main",    "hr",    "body",       "address", "figure", nullptr};

// The third character must end the name, so "h2" gives 2 while "hr" and "h12" give 0.
int heading_level(const xmlNode *node)
{
    if (node->name == nullptr)
        return 0;
    const char *name = reinterpret_cast<const char *>(node->name);
    if ((name[0] == 'h' || name[0] == 'H') && name[1] >= '1' && name[1] <= '6' && name[2] == '\0')
        return name[1] - '0';
    return 0;
}

class markup_walker {
public:
    explicit markup_walker(markup_text &result) : result_(result) {}

    void walk(const xmlNode *parent, int depth)
    {
        // Nesting deeper than any real page is read as flat text.
        for (const xmlNode *node = parent->children; node != nullptr; node = node->next) {
            if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
                if (node->content != nullptr)
                    current_ += reinterpret_cast<const char *>(node->content);
                continue;
            }
            if (node->type != XML_ELEMENT_NODE || one_of(node, left_out))
                continue;
            const std::string id = attribute(node, "id");
            const int level = heading_level(node);
            const bool block = level != 0 || one_of(node, blocks);
            // Text pending from before the element becomes a block first, so that the anchor
            // points at the element's own text. An inline element with an id therefore splits its
            // paragraph in two.
            if (block || !id.empty())
                flush();
            // The index is that of the next block to be added, so it equals the final block count
            // when no text follows. For a repeated id, emplace keeps the first position.
            if (!id.empty())
                result_.anchors.emplace(id, result_.blocks.size());
            // clean_text later makes this newline a space, which keeps the words around the break
            // apart.
            if (named(node, "br"))
                current_ += '\n';
            const int outer = level_;
            if (level != 0)
                level_ = level;
            if (depth < 200)
                walk(node, depth + 1);
            // Must come before the level is restored, or a heading's text would be filed under the
            // level outside it.
            if (block)
                flush();
            level_ = outer;
        }
    }

    void flush()
    {
        add_block(result_.blocks, level_, current_);
        current_.clear();
    }

private:
    markup_text &result_;
    std::string current_;
    int level_ = 0;
};

const xmlNode *find_element(const xmlNode *node, const char *name, int depth = 0)
{
    for (; node != nullptr; node = node->next) {
        if (node->type == XML_ELEMENT_NODE && named(node, name))
            return node;
        if (depth < 200) {
            const xmlNode *found = find_element(node->children, name, depth + 1);
            if (found != nullptr)
                return found;
        }
    }
    return nullptr;
}

void read_head(const xmlNode *head, markup_text &result)
{
    for (const xmlNode *node = head != nullptr ? head->children : nullptr; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (named(node, "title"))
            result.title = clean_text(node_text(node));
        else if (named(node, "meta") && strcasecmp(attribute(node, "name").c_str(), "author") == 0)
            result.author = clean_text(attribute(node, "content"));
    }
}

// Takes the node and its following siblings, so callers pass a first child. Entity reference nodes
// match neither branch and drop out.
void gather_text(const xmlNode *node, std::string &text, int depth)
{
    for (; node != nullptr; node = node->next) {
        if ((node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) && node->content != nullptr)
            text += reinterpret_cast<const char *>(node->content);
        else if (node->type == XML_ELEMENT_NODE && depth < 200)
            gather_text(node->children, text, depth + 1);
    }
}

} // namespace

bool named(const xmlNode *node, const char *name)
{
    return node->name != nullptr && strcasecmp(reinterpret_cast<const char *>(node->name), name) == 0;
}

// A missing attribute and an empty one both give "". The node must be an element, and unlike in
// named, the case of the name counts.
std::string attribute(const xmlNode *node, const char *name)
{
    for (const xmlAttr *a = node->properties; a != nullptr; a = a->next)
        if (a->name != nullptr && std::strcmp(reinterpret_cast<const char *>(a->name), name) == 0) {
            std::string value;
            gather_text(a->children, value, 0);
            return value;
        }
    return "";
}

std::string node_text(const xmlNode *node)
{
    std::string text;
    gather_text(node->children, text, 0);
    return text;
}

bool read_markup(const std::string &bytes, bool utf8, markup_text &result)
{
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return false;
    const char *encoding = nullptr;
    // A null encoding leaves the choice to the parser, which then follows the page's own
    // declaration; that is done only when the first 2048 bytes mention a charset and the caller
    // has not settled on UTF-8.
    if (utf8 || bytes.substr(0, 2048).find("charset") == std::string::npos)
        encoding = "UTF-8";
    // With HTML_PARSE_COMPACT short texts may be stored inside the nodes themselves, so the tree
    // must be read and not modified.
    const int flags = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER |
                      HTML_PARSE_COMPACT;
    std::unique_ptr<xmlDoc, html_document_deleter> parsed(
        htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, flags));
    if (parsed == nullptr)
        return false;
    const xmlNode *root = xmlDocGetRootElement(parsed.get());
    if (root == nullptr)
        return true;
    read_head(find_element(root, "head"), result);
    markup_walker walker(result);
    const xmlNode *body = find_element(root, "body");
    walker.walk(body != nullptr ? body : root, 0);
    // Text that lies directly in the body after its last block element is still pending here and
    // would be lost.
    walker.flush();
    return true;
}

bool read_html(const std::string &bytes, const std::string &name, document &result, std::string &error)
{
    markup_text text;
    if (!read_markup(bytes, false, text)) {
        error = name + " cannot be read as HTML";
        return false;
    }
    // Values the caller has already set win over the page's. The title must be settled before the
    // cut below, which uses it as the fallback for untitled chapters.
    if (result.title.empty())
        result.title = text.title;
    if (result.author.empty())
        result.author = text.author;
    result.chapters = chapters_at_headings(text.blocks, result.title);
    return true;
}

} // namespace orvena_documents
