// Small EPUB files made by the tests with libzip: each entry's name and
// content, deflated unless stored is asked for.
#pragma once

#include <string>
#include <vector>

namespace orvena_test {

struct zip_entry {
    std::string name;
    std::string content;
};

// Writes the entries into a ZIP file at path; throws when libzip fails.
void write_zip(const std::string &path, const std::vector<zip_entry> &entries);

// The entries of a well-formed EPUB 3: the container, a package document
// with the title and author, the content documents in spine order and a
// navigation document listing (href, title) pairs.
struct epub_chapter_file {
    std::string name;    // under OEBPS/
    std::string xhtml;   // the whole content document
};
std::vector<zip_entry> epub_entries(const std::string &title, const std::string &author,
                                    const std::vector<epub_chapter_file> &files,
                                    const std::vector<std::pair<std::string, std::string>> &toc);

// A content document around the body's markup.
std::string xhtml_page(const std::string &body);

} // namespace orvena_test
