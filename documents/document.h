// Books and pages read as a reader reads them aloud: the text of each
// chapter as headings and paragraphs, the title and the author. EPUB (a
// ZIP of XHTML files with a package document), HTML, Markdown and plain
// text. Every reader here is bounded: what it unpacks, and what it parses,
// is limited in size, and XML is read without fetching anything or
// expanding entities.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvena_documents {

enum class block_kind { heading, paragraph };

struct text_block {
    block_kind kind = block_kind::paragraph;
    std::string text;  // UTF-8, whitespace collapsed, no control characters
};

struct chapter {
    std::string title;
    std::vector<text_block> blocks;
};

struct document {
    std::string title;
    std::string author;
    std::vector<chapter> chapters;  // none when the document holds no text
};

enum class document_kind { plain, markdown, html, epub };

// By the file name's extension: .epub, .html/.htm/.xhtml, .md/.markdown;
// anything else is plain text.
document_kind document_kind_for(const std::string &path);

// The most text a document may come to, and the most an EPUB may unpack.
constexpr std::size_t most_document_bytes = std::size_t{256} << 20;
// An entry of an EPUB that unpacks to more than this many times its packed
// size, and more than a megabyte, is taken for a ZIP bomb.
constexpr uint64_t most_unpacked_ratio = 200;

// The bytes of a file, at most most_document_bytes. False with a message.
bool read_file_bytes(const std::string &path, std::string &bytes, std::string &error);

// Reads the file as its kind. False with a message that names the file.
bool read_document(const std::string &path, document &result, std::string &error);

bool read_epub(const std::string &path, document &result, std::string &error);
// The others read text already in memory (UTF-8; HTML in the encoding it
// declares); name is how messages name it.
bool read_html(const std::string &bytes, const std::string &name, document &result, std::string &error);
void read_markdown(const std::string &text, document &result);
void read_plain_text(const std::string &text, document &result);

// A chapter as the SSML the engine speaks: each heading and paragraph a
// paragraph of its own, a pause after each heading.
std::string chapter_ssml(const chapter &chapter);
// Its plain text, for sizes and progress.
std::size_t chapter_length(const chapter &chapter);

} // namespace orvena_documents
