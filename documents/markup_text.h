// The text of an HTML or XHTML document as a reader reads it: headings and
// paragraphs (list items, table cells, quotations each a paragraph of
// their own), without scripts, styles, the head or navigation; and where
// each element with an id stands among them, for a table of contents to
// point into.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <libxml/HTMLparser.h>

#include "documents/text_blocks.h"

namespace orvena_documents {

struct markup_text {
    std::vector<leveled_block> blocks;
    std::map<std::string, std::size_t> anchors;  // an element's id: the index of the block it starts
    std::string title;                           // the head's <title>
    std::string author;                          // <meta name="author">
};

// Parses the bytes with libxml2's HTML parser, which never fetches
// anything and knows HTML's named entities without a DTD. utf8: the bytes
// are UTF-8 whatever they declare (as in an EPUB); else the encoding is
// the one the page declares, UTF-8 when it declares none. False when the
// parser gives up.
bool read_markup(const std::string &bytes, bool utf8, markup_text &result);

// The text inside an element of a parsed XML or HTML tree, entity
// references left out (never expanded).
std::string node_text(const xmlNode *node);
// An attribute's value, or "".
std::string attribute(const xmlNode *node, const char *name);
// Whether an element's local name (without its prefix) is name, in any case.
bool named(const xmlNode *node, const char *name);

} // namespace orvena_documents
