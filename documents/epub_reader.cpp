// EPUB: the container names the package document, whose metadata gives
// the title and author, whose manifest and spine give the content
// documents in reading order, and whose table of contents (the EPUB 3
// navigation document, or the EPUB 2 NCX) says where the chapters start.
// Everything is unpacked through a bound on its size and its ratio to
// what is packed, so that a ZIP bomb is refused rather than unpacked; XML
// is parsed without the network, DTDs or entity expansion.
#include <zip.h>

#include <libxml/parser.h>

#include <memory>
#include <set>

#include "documents/document.h"
#include "documents/markup_text.h"
#include "documents/text_blocks.h"

namespace orvena_documents {

namespace {

constexpr uint64_t small_entry = 1 << 20;  // below this, any ratio is fine

struct xml_document_deleter {
    void operator()(xmlDoc *document) const { xmlFreeDoc(document); }
};
using xml_document = std::unique_ptr<xmlDoc, xml_document_deleter>;

xml_document parse_xml(const std::string &bytes)
{
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX))
        return nullptr;
    // No XML_PARSE_NOENT, XML_PARSE_DTDLOAD or XML_PARSE_HUGE: entities
    // stay references, no DTD is read, and libxml2's limits hold.
    return xml_document(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
}

// Elements with this local name, in document order.
void find_all(const xmlNode *node, const char *name, std::vector<const xmlNode *> &found, int depth = 0)
{
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (named(node, name))
            found.push_back(node);
        if (depth < 200)
            find_all(node->children, name, found, depth + 1);
    }
}

std::vector<const xmlNode *> elements(const xmlDoc *document, const char *name)
{
    std::vector<const xmlNode *> found;
    find_all(xmlDocGetRootElement(const_cast<xmlDoc *>(document)), name, found);
    return found;
}

int hex_digit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A reference relative to the directory base (with its trailing '/'),
// percent-decoded, its "." and ".." resolved; the fragment apart.
std::string resolve(const std::string &base, const std::string &reference, std::string *fragment = nullptr)
{
    std::string path = reference;
    const std::size_t hash = path.find('#');
    if (fragment != nullptr)
        *fragment = hash == std::string::npos ? "" : path.substr(hash + 1);
    if (hash != std::string::npos)
        path.resize(hash);
    std::string decoded;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i] == '%' && i + 2 < path.size() && hex_digit(path[i + 1]) >= 0 && hex_digit(path[i + 2]) >= 0) {
            decoded.push_back(static_cast<char>(hex_digit(path[i + 1]) * 16 + hex_digit(path[i + 2])));
            i += 2;
        } else {
            decoded.push_back(path[i]);
        }
    }
    std::vector<std::string> parts;
    const std::string whole = decoded.empty() || decoded[0] != '/' ? base + decoded : decoded.substr(1);
    std::size_t start = 0;
    while (start <= whole.size()) {
        std::size_t end = whole.find('/', start);
        if (end == std::string::npos)
            end = whole.size();
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string &part : parts)
        joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

std::string directory_of(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

class epub_archive {
public:
    explicit epub_archive(const std::string &name) : name_(name) {}
    ~epub_archive()
    {
        if (zip_ != nullptr)
            zip_discard(zip_);
    }

    bool open(const std::string &path, std::string &error)
    {
        int failure = 0;
        zip_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &failure);
        if (zip_ != nullptr)
            return true;
        zip_error_t reason;
        zip_error_init_with_code(&reason, failure);
        error = name_ + " is not a readable EPUB (a ZIP archive): " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return false;
    }

    bool has(const std::string &entry) const { return zip_name_locate(zip_, entry.c_str(), 0) >= 0; }

    // The entry's bytes, within the bounds.
    bool read(const std::string &entry, std::string &bytes, std::string &error)
    {
        const zip_int64_t index = zip_name_locate(zip_, entry.c_str(), 0);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (index < 0 || zip_stat_index(zip_, static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
            error = name_ + " is broken: it has no " + entry;
            return false;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && stat.encryption_method != ZIP_EM_NONE) {
            error = encrypted_message();
            return false;
        }
        const uint64_t size = (stat.valid & ZIP_STAT_SIZE) != 0 ? stat.size : 0;
        const uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) != 0 ? stat.comp_size : 0;
        if (size > most_document_bytes - unpacked_ ||
            (size > small_entry && size / (packed > 0 ? packed : 1) > most_unpacked_ratio)) {
            error = bomb_message(entry);
            return false;
        }
        zip_file_t *file = zip_fopen_index(zip_, static_cast<zip_uint64_t>(index), 0);
        if (file == nullptr) {
            error = name_ + " is broken: cannot unpack " + entry + ": " + zip_strerror(zip_);
            return false;
        }
        bytes.clear();
        char part[65536];
        bool ok = true;
        for (;;) {
            const zip_int64_t got = zip_fread(file, part, sizeof part);
            if (got < 0) {
                error = name_ + " is broken: cannot unpack " + entry + ": " + zip_file_strerror(file);
                ok = false;
                break;
            }
            if (got == 0)
                break;
            // An entry that unpacks to more than it said is a bomb too.
            if (bytes.size() + static_cast<uint64_t>(got) > size) {
                error = bomb_message(entry);
                ok = false;
                break;
            }
            bytes.append(part, static_cast<std::size_t>(got));
        }
        zip_fclose(file);
        unpacked_ += bytes.size();
        return ok;
    }

    std::string encrypted_message() const
    {
        return name_ + " is encrypted (DRM); only books without DRM can be read";
    }

private:
    std::string bomb_message(const std::string &entry) const
    {
        return name_ + " unpacks to too much (" + entry + "): refused as a ZIP bomb";
    }

    std::string name_;
    zip_t *zip_ = nullptr;
    uint64_t unpacked_ = 0;
};

// Font obfuscation is allowed: it hides only the fonts, which are never read.
bool encrypted(epub_archive &archive, std::string &error)
{
    if (archive.has("META-INF/rights.xml")) {
        error = archive.encrypted_message();
        return true;
    }
    if (!archive.has("META-INF/encryption.xml"))
        return false;
    std::string bytes;
    if (!archive.read("META-INF/encryption.xml", bytes, error))
        return true;
    xml_document parsed = parse_xml(bytes);
    if (parsed == nullptr) {
        error = archive.encrypted_message();
        return true;
    }
    for (const xmlNode *method : elements(parsed.get(), "EncryptionMethod")) {
        const std::string algorithm = attribute(method, "Algorithm");
        if (algorithm != "http://www.idpf.org/2008/embedding" && algorithm != "http://ns.adobe.com/pdf/enc#RC") {
            error = archive.encrypted_message();
            return true;
        }
    }
    return false;
}

struct toc_entry {
    std::string file;
    std::string fragment;
    std::string title;
};

void read_nav_points(const xmlNode *node, const std::string &base, std::vector<toc_entry> &entries, int depth)
{
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE || !named(node, "navPoint"))
            continue;
        toc_entry entry;
        for (const xmlNode *child = node->children; child != nullptr; child = child->next) {
            if (child->type != XML_ELEMENT_NODE)
                continue;
            if (named(child, "navLabel"))
                entry.title = clean_text(node_text(child));
            else if (named(child, "content"))
                entry.file = resolve(base, attribute(child, "src"), &entry.fragment);
        }
        if (!entry.file.empty())
            entries.push_back(entry);
        if (depth < 50)
            read_nav_points(node->children, base, entries, depth + 1);
    }
}

std::vector<toc_entry> read_ncx(const std::string &bytes, const std::string &base)
{
    std::vector<toc_entry> entries;
    xml_document parsed = parse_xml(bytes);
    if (parsed == nullptr)
        return entries;
    const std::vector<const xmlNode *> maps = elements(parsed.get(), "navMap");
    if (!maps.empty())
        read_nav_points(maps[0]->children, base, entries, 0);
    return entries;
}

void read_nav_list(const xmlNode *node, const std::string &base, std::vector<toc_entry> &entries, int depth)
{
    for (; node != nullptr; node = node->next) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        if (named(node, "a")) {
            toc_entry entry;
            entry.title = clean_text(node_text(node));
            entry.file = resolve(base, attribute(node, "href"), &entry.fragment);
            if (!entry.file.empty())
                entries.push_back(entry);
            continue;
        }
        if (depth < 50)
            read_nav_list(node->children, base, entries, depth + 1);
    }
}

// The navigation document's <nav epub:type="toc">, read as HTML.
std::vector<toc_entry> read_nav(const std::string &bytes, const std::string &base)
{
    std::vector<toc_entry> entries;
    const int flags = HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_RECOVER;
    std::unique_ptr<xmlDoc, xml_document_deleter> parsed(
        htmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, "UTF-8", flags));
    if (parsed == nullptr)
        return entries;
    std::vector<const xmlNode *> navs;
    find_all(xmlDocGetRootElement(parsed.get()), "nav", navs);
    for (const xmlNode *nav : navs) {
        const std::string type = attribute(nav, "type");  // epub:type, its prefix dropped by the parser
        if (type == "toc" || navs.size() == 1) {
            read_nav_list(nav->children, base, entries, 0);
            break;
        }
    }
    return entries;
}

struct package {
    std::vector<std::string> spine;  // content documents in reading order
    std::vector<toc_entry> toc;
};

// The book's title and its authors, from the package document's metadata.
void read_metadata(const xmlDoc *opf, document &result)
{
    const std::vector<const xmlNode *> titles = elements(opf, "title");
    if (!titles.empty())
        result.title = clean_text(node_text(titles[0]));
    for (const xmlNode *creator : elements(opf, "creator")) {
        const std::string author = clean_text(node_text(creator));
        if (!author.empty())
            result.author += (result.author.empty() ? "" : ", ") + author;
    }
}

struct manifest_item {
    std::string href, type, properties;
};

// The package document's manifest by id, each file's path resolved from
// base; nav_path is the navigation document's, if the manifest names one.
std::map<std::string, manifest_item> read_manifest(const xmlDoc *opf, const std::string &base, std::string &nav_path)
{
    std::map<std::string, manifest_item> manifest;
    for (const xmlNode *node : elements(opf, "item")) {
        manifest_item i{resolve(base, attribute(node, "href")), attribute(node, "media-type"),
                        attribute(node, "properties")};
        if (i.properties.find("nav") != std::string::npos)
            nav_path = i.href;
        manifest[attribute(node, "id")] = i;
    }
    return manifest;
}

bool read_package(epub_archive &archive, const std::string &name, document &result, package &book,
                  std::string &error)
{
    std::string bytes;
    if (!archive.read("META-INF/container.xml", bytes, error))
        return false;
    xml_document container = parse_xml(bytes);
    const std::vector<const xmlNode *> rootfiles =
        container != nullptr ? elements(container.get(), "rootfile") : std::vector<const xmlNode *>();
    if (rootfiles.empty() || attribute(rootfiles[0], "full-path").empty()) {
        error = name + " is broken: its META-INF/container.xml names no package document";
        return false;
    }
    const std::string opf_path = resolve("", attribute(rootfiles[0], "full-path"));
    if (!archive.read(opf_path, bytes, error))
        return false;
    xml_document opf = parse_xml(bytes);
    if (opf == nullptr) {
        error = name + " is broken: its package document " + opf_path + " is not well-formed XML";
        return false;
    }
    read_metadata(opf.get(), result);
    std::string nav_path;
    const std::map<std::string, manifest_item> manifest = read_manifest(opf.get(), directory_of(opf_path), nav_path);
    const std::vector<const xmlNode *> spines = elements(opf.get(), "spine");
    if (spines.empty()) {
        error = name + " is broken: its package document has no spine";
        return false;
    }
    for (const xmlNode *ref : elements(opf.get(), "itemref")) {
        if (attribute(ref, "linear") == "no")
            continue;
        const auto found = manifest.find(attribute(ref, "idref"));
        if (found != manifest.end() && found->second.type.find("html") != std::string::npos)
            book.spine.push_back(found->second.href);
    }
    if (!nav_path.empty() && archive.read(nav_path, bytes, error))
        book.toc = read_nav(bytes, directory_of(nav_path));
    const auto ncx = manifest.find(attribute(spines[0], "toc"));
    if (book.toc.empty() && ncx != manifest.end() && archive.read(ncx->second.href, bytes, error))
        book.toc = read_ncx(bytes, directory_of(ncx->second.href));
    error.clear();
    return true;
}

void add_to(chapter &c, const leveled_block &b)
{
    c.blocks.push_back(b.block);
}

// The entries of the table of contents that point into the spine, each
// place once.
std::vector<toc_entry> entries_in_spine(const package &book)
{
    std::set<std::string> in_spine(book.spine.begin(), book.spine.end());
    std::vector<toc_entry> toc;
    std::set<std::pair<std::string, std::string>> seen;
    for (const toc_entry &e : book.toc)
        if (in_spine.count(e.file) != 0 && seen.insert({e.file, e.fragment}).second)
            toc.push_back(e);
    return toc;
}

// Adds the blocks of one content document to chapters, a new chapter
// starting where an entry of the table of contents points; blocks before
// the first entry go to the chapter before, or to one named title.
void split_at_entries(const markup_text &text, const std::string &file, const std::vector<toc_entry> &toc,
                      const std::string &title, std::vector<chapter> &chapters)
{
    // Where in this file the entries of the table of contents start.
    std::vector<std::pair<std::size_t, std::string>> starts;
    for (const toc_entry &e : toc) {
        if (e.file != file)
            continue;
        const auto anchor = e.fragment.empty() ? text.anchors.end() : text.anchors.find(e.fragment);
        starts.emplace_back(anchor != text.anchors.end() ? anchor->second : 0, e.title);
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i <= text.blocks.size(); ++i) {
        while (next < starts.size() && starts[next].first <= i) {
            chapters.emplace_back();
            chapters.back().title = starts[next].second;
            ++next;
        }
        if (i == text.blocks.size())
            break;
        if (chapters.empty()) {
            chapters.emplace_back();
            chapters.back().title = title;
        }
        add_to(chapters.back(), text.blocks[i]);
    }
}

// Puts the chapters that have something to say into result.
void keep_chapters(std::vector<chapter> &chapters, document &result)
{
    // A chapter with a title and no text of its own (a part's title page)
    // is heard as its title.
    for (chapter &c : chapters) {
        if (c.title.empty())
            c.title = result.title;
        if (c.blocks.empty() && !c.title.empty())
            c.blocks.push_back(text_block{block_kind::heading, c.title});
    }
    // Nothing but a cover before the first chapter: dropped.
    result.chapters.clear();
    for (chapter &c : chapters)
        if (!c.blocks.empty())
            result.chapters.push_back(std::move(c));
}

} // namespace

bool read_epub(const std::string &path, document &result, std::string &error)
{
    epub_archive archive(path);
    if (!archive.open(path, error) || encrypted(archive, error))
        return false;
    package book;
    if (!read_package(archive, path, result, book, error))
        return false;
    if (book.spine.empty()) {
        error = path + " is broken: its spine names no content document";
        return false;
    }
    const std::vector<toc_entry> toc = entries_in_spine(book);
    std::vector<leveled_block> all_blocks;  // for a book without a table of contents
    std::vector<chapter> chapters;
    for (const std::string &file : book.spine) {
        std::string bytes;
        if (!archive.read(file, bytes, error))
            return false;
        markup_text text;
        if (!read_markup(bytes, true, text)) {
            error = path + " is broken: " + file + " cannot be read";
            return false;
        }
        if (toc.empty())
            all_blocks.insert(all_blocks.end(), text.blocks.begin(), text.blocks.end());
        else
            split_at_entries(text, file, toc, result.title, chapters);
    }
    if (toc.empty())
        chapters = chapters_at_headings(all_blocks, result.title);
    keep_chapters(chapters, result);
    return true;
}

} // namespace orvena_documents
