#include "documents/document.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "documents/text_blocks.h"

namespace orvena_documents {

bool read_file_bytes(const std::string &path, std::string &bytes, std::string &error)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        error = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    bytes.clear();
    char part[65536];
    std::size_t got = 0;
    while ((got = std::fread(part, 1, sizeof part, file)) > 0) {
        if (bytes.size() + got > most_document_bytes) {
            std::fclose(file);
            error = path + " is too long (more than 256 MB)";
            return false;
        }
        bytes.append(part, got);
    }
    const bool failed = std::ferror(file) != 0;
    const int reason = errno;
    std::fclose(file);
    if (failed) {
        error = "cannot read " + path + ": " + std::strerror(reason);
        return false;
    }
    return true;
}

namespace {

void append_escaped(std::string &ssml, const std::string &text)
{
    for (const char c : text) {
        switch (c) {
        case '&': ssml += "&amp;"; break;
        case '<': ssml += "&lt;"; break;
        case '>': ssml += "&gt;"; break;
        default: ssml.push_back(c);
        }
    }
}

} // namespace

document_kind document_kind_for(const std::string &path)
{
    if (ends_with_extension(path, ".epub"))
        return document_kind::epub;
    if (ends_with_extension(path, ".html") || ends_with_extension(path, ".htm") ||
        ends_with_extension(path, ".xhtml"))
        return document_kind::html;
    if (ends_with_extension(path, ".md") || ends_with_extension(path, ".markdown"))
        return document_kind::markdown;
    return document_kind::plain;
}

bool read_document(const std::string &path, document &result, std::string &error)
{
    result = document();
    const document_kind kind = document_kind_for(path);
    if (kind == document_kind::epub)
        return read_epub(path, result, error);
    std::string bytes;
    if (!read_file_bytes(path, bytes, error))
        return false;
    switch (kind) {
    case document_kind::html:
        return read_html(bytes, path, result, error);
    case document_kind::markdown:
        read_markdown(bytes, result);
        return true;
    case document_kind::plain:
    case document_kind::epub:
        break;
    }
    read_plain_text(bytes, result);
    return true;
}

std::string chapter_ssml(const chapter &chapter)
{
    std::string ssml = "<speak>";
    for (const text_block &block : chapter.blocks) {
        ssml += "<p>";
        append_escaped(ssml, block.text);
        ssml += "</p>";
        if (block.kind == block_kind::heading)
            ssml += "<break time=\"700ms\"/>";
        ssml += '\n';
    }
    ssml += "</speak>";
    return ssml;
}

std::size_t chapter_length(const chapter &chapter)
{
    std::size_t length = 0;
    for (const text_block &block : chapter.blocks)
        length += block.text.size() + 1;
    return length;
}

} // namespace orvena_documents
