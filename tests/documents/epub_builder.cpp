#include "epub_builder.h"

#include <stdexcept>

#include <zip.h>

namespace orvena_test {

void write_zip(const std::string &path, const std::vector<zip_entry> &entries)
{
    int failure = 0;
    zip_t *zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &failure);
    if (zip == nullptr)
        throw std::runtime_error("cannot make " + path);
    for (const zip_entry &e : entries) {
        zip_source_t *source = zip_source_buffer(zip, e.content.data(), e.content.size(), 0);
        const zip_int64_t index = source != nullptr ? zip_file_add(zip, e.name.c_str(), source, ZIP_FL_ENC_UTF_8)
                                                    : -1;
        if (index < 0) {
            zip_source_free(source);
            zip_discard(zip);
            throw std::runtime_error("cannot add " + e.name);
        }
        if (e.name == "mimetype")
            zip_set_file_compression(zip, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(zip) != 0) {
        zip_discard(zip);
        throw std::runtime_error("cannot write " + path);
    }
}

std::string xhtml_page(const std::string &body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
           "<html xmlns=\"http://www.w3.org/1999/xhtml\" xmlns:epub=\"http://www.idpf.org/2007/ops\">"
           "<head><title>strona</title><style>p { color: red }</style></head><body>" +
           body + "</body></html>\n";
}

std::vector<zip_entry> epub_entries(const std::string &title, const std::string &author,
                                    const std::vector<epub_chapter_file> &files,
                                    const std::vector<std::pair<std::string, std::string>> &toc)
{
    std::vector<zip_entry> entries;
    entries.push_back({"mimetype", "application/epub+zip"});
    entries.push_back({"META-INF/container.xml",
                       "<?xml version=\"1.0\"?><container version=\"1.0\" "
                       "xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\"><rootfiles>"
                       "<rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/>"
                       "</rootfiles></container>"});
    std::string manifest, spine, nav;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string id = "c" + std::to_string(i);
        manifest += "<item id=\"" + id + "\" href=\"" + files[i].name + "\" media-type=\"application/xhtml+xml\"/>";
        spine += "<itemref idref=\"" + id + "\"/>";
        entries.push_back({"OEBPS/" + files[i].name, files[i].xhtml});
    }
    for (const auto &entry : toc)
        nav += "<li><a href=\"" + entry.first + "\">" + entry.second + "</a></li>";
    if (!toc.empty()) {
        manifest += "<item id=\"nav\" href=\"nav.xhtml\" media-type=\"application/xhtml+xml\" properties=\"nav\"/>";
        entries.push_back({"OEBPS/nav.xhtml", xhtml_page("<nav epub:type=\"toc\"><ol>" + nav + "</ol></nav>")});
    }
    entries.push_back({"OEBPS/content.opf",
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?><package xmlns=\"http://www.idpf.org/2007/opf\" "
                       "version=\"3.0\"><metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
                           title + "</dc:title><dc:creator>" + author + "</dc:creator></metadata><manifest>" +
                           manifest + "</manifest><spine>" + spine + "</spine></package>"});
    return entries;
}

} // namespace orvena_test
