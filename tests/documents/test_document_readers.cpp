// The readers of books and pages: what a listener hears of each (chapters,
// headings, paragraphs, title and author), and what they refuse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "documents/document.h"
#include "epub_builder.h"

using namespace orvena_documents;
using orvena_test::epub_entries;
using orvena_test::write_zip;
using orvena_test::xhtml_page;
using orvena_test::zip_entry;

namespace {

class temporary_directory {
public:
    temporary_directory()
    {
        char name[] = "/tmp/orvena-documents-XXXXXX";
        if (mkdtemp(name) == nullptr)
            throw std::runtime_error("mkdtemp");
        path_ = name;
    }
    ~temporary_directory() { std::system(("rm -rf '" + path_ + "'").c_str()); }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A chapter as "title: [h] heading | paragraph | ...".
std::string shown(const chapter &c)
{
    std::string text = c.title + ":";
    for (const text_block &b : c.blocks)
        text += std::string(" ") + (b.kind == block_kind::heading ? "[h] " : "") + b.text + " |";
    return text;
}

std::vector<std::string> shown(const document &d)
{
    std::vector<std::string> chapters;
    for (const chapter &c : d.chapters)
        chapters.push_back(shown(c));
    return chapters;
}

document read_epub_entries(const std::vector<zip_entry> &entries, std::string &error, bool &ok)
{
    temporary_directory directory;
    const std::string path = directory.file("book.epub");
    write_zip(path, entries);
    document book;
    ok = read_document(path, book, error);
    return book;
}

struct epub_case {
    const char *what;
    std::vector<orvena_test::epub_chapter_file> files;
    std::vector<std::pair<std::string, std::string>> toc;
    std::vector<std::string> chapters;
};

TEST(EpubReader, ReadsTheSpineInOrderIntoChaptersOfTheTableOfContents)
{
    const std::vector<epub_case> cases = {
        {"one file a chapter, the table of contents naming them",
         {{"b.xhtml", xhtml_page("<h1>Drugi</h1><p>Tekst <em>drugi</em>.</p>")},
          {"a.xhtml", xhtml_page("<h1>Pierwszy</h1><p>Ala ma\n   kota.</p><ul><li>raz</li><li>dwa</li></ul>")}},
         {{"b.xhtml", "Rozdział drugi"}, {"a.xhtml", "Rozdział pierwszy"}},
         {"Rozdział drugi: [h] Drugi | Tekst drugi. |",
          "Rozdział pierwszy: [h] Pierwszy | Ala ma kota. | raz | dwa |"}},
        {"two chapters in one file, found by their ids",
         {{"all.xhtml", xhtml_page("<section id=\"x\"><h2>Jeden</h2><p>Pierwszy.</p></section>"
                                   "<section id=\"y\"><h2>Dwa</h2><p>Drugi.</p></section>")}},
         {{"all.xhtml#x", "Jeden"}, {"all.xhtml#y", "Dwa"}},
         {"Jeden: [h] Jeden | Pierwszy. |", "Dwa: [h] Dwa | Drugi. |"}},
        {"no table of contents: chapters at the headings",
         {{"a.xhtml", xhtml_page("<h1>A</h1><p>Jeden.</p>")}, {"b.xhtml", xhtml_page("<h1>B</h1><p>Dwa.</p>")}},
         {},
         {"A: [h] A | Jeden. |", "B: [h] B | Dwa. |"}},
        {"scripts, styles and navigation left out; HTML's named entities read",
         {{"a.xhtml", xhtml_page("<nav><p>menu</p></nav><script>var x = 1;</script>"
                                 "<p>Zaj&#x119;cie &oacute;sme&nbsp;z&amp;a</p>")}},
         {{"a.xhtml", "Tylko"}},
         {"Tylko: Zajęcie ósme z&a |"}},
        {"a title page with a heading of its own for a chapter without text",
         {{"part.xhtml", xhtml_page("")}, {"c.xhtml", xhtml_page("<p>Treść.</p>")}},
         {{"part.xhtml", "Część pierwsza"}, {"c.xhtml", "Rozdział"}},
         {"Część pierwsza: [h] Część pierwsza |", "Rozdział: Treść. |"}},
    };
    for (const epub_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        bool ok = false;
        const document book = read_epub_entries(epub_entries("Książka", "Jan Kowalski", c.files, c.toc), error, ok);
        ASSERT_TRUE(ok) << error;
        EXPECT_EQ(book.title, "Książka");
        EXPECT_EQ(book.author, "Jan Kowalski");
        EXPECT_EQ(shown(book), c.chapters);
    }
}

TEST(EpubReader, ReadsTheEpub2TableOfContents)
{
    std::vector<zip_entry> entries =
        epub_entries("T", "A", {{"a.xhtml", xhtml_page("<p>Jeden.</p>")}, {"b.xhtml", xhtml_page("<p>Dwa.</p>")}}, {});
    for (zip_entry &e : entries)
        if (e.name == "OEBPS/content.opf") {
            e.content.replace(e.content.find("<spine>"), 7, "<spine toc=\"ncx\">");
            e.content.replace(e.content.find("</manifest>"), 0,
                              "<item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>");
        }
    entries.push_back({"OEBPS/toc.ncx",
                       "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"><navMap>"
                       "<navPoint id=\"1\"><navLabel><text>Pierwszy</text></navLabel><content src=\"a.xhtml\"/>"
                       "<navPoint id=\"2\"><navLabel><text>Drugi</text></navLabel><content src=\"b.xhtml\"/>"
                       "</navPoint></navPoint></navMap></ncx>"});
    std::string error;
    bool ok = false;
    const document book = read_epub_entries(entries, error, ok);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(shown(book), (std::vector<std::string>{"Pierwszy: Jeden. |", "Drugi: Dwa. |"}));
}

// A good book of one chapter, and the same book with an entry more, one
// fewer, or one entry's content replaced.
std::vector<zip_entry> good_book()
{
    return epub_entries("T", "A", {{"a.xhtml", xhtml_page("<p>Tekst.</p>")}}, {});
}

std::vector<zip_entry> with(const zip_entry &extra)
{
    std::vector<zip_entry> entries = good_book();
    entries.push_back(extra);
    return entries;
}

std::vector<zip_entry> without(const std::string &name)
{
    std::vector<zip_entry> entries;
    for (const zip_entry &e : good_book())
        if (e.name != name)
            entries.push_back(e);
    return entries;
}

std::vector<zip_entry> replaced(const std::string &name, const std::string &content)
{
    std::vector<zip_entry> entries = good_book();
    for (zip_entry &e : entries)
        if (e.name == name)
            e.content = content;
    return entries;
}

// Each bad book is refused with a message naming it and the reason, or read
// without doing what its markup asks for.
TEST(EpubReader, RefusesBrokenEncryptedAndOversizedBooks)
{
    struct bad_case {
        const char *what;
        std::vector<zip_entry> entries;
        const char *message;
    };
    const std::vector<bad_case> cases = {
        {"no container", without("META-INF/container.xml"), "has no META-INF/container.xml"},
        {"a package document that is not XML", replaced("OEBPS/content.opf", "<package><metadata>"),
         "is not well-formed XML"},
        {"encrypted content",
         with({"META-INF/encryption.xml",
               "<encryption xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\" "
               "xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData><enc:EncryptionMethod "
               "Algorithm=\"http://www.w3.org/2001/04/xmlenc#aes128-cbc\"/></enc:EncryptedData></encryption>"}),
         "is encrypted (DRM)"},
        {"rights management", with({"META-INF/rights.xml", "<rights/>"}), "is encrypted (DRM)"},
        {"a ZIP bomb", replaced("OEBPS/a.xhtml", xhtml_page("<p>" + std::string(40u << 20, 'a') + "</p>")),
         "refused as a ZIP bomb"},
    };
    for (const bad_case &c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        bool ok = true;
        read_epub_entries(c.entries, error, ok);
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find("book.epub"), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(EpubReader, ReadsObfuscatedFontsAndRefusesWhatIsNoZip)
{
    // Font obfuscation hides only fonts: the book is read.
    std::string error;
    bool ok = false;
    read_epub_entries(with({"META-INF/encryption.xml",
                            "<encryption xmlns:enc=\"http://www.w3.org/2001/04/xmlenc#\"><enc:EncryptedData>"
                            "<enc:EncryptionMethod Algorithm=\"http://www.idpf.org/2008/embedding\"/>"
                            "</enc:EncryptedData></encryption>"}),
                      error, ok);
    EXPECT_TRUE(ok) << error;

    temporary_directory directory;
    const std::string path = directory.file("book.epub");
    std::ofstream(path) << "PK this is no zip";
    document book;
    EXPECT_FALSE(read_document(path, book, error));
    EXPECT_NE(error.find("is not a readable EPUB"), std::string::npos) << error;
}

// Entities are never expanded and nothing outside the book is read: an
// expansion bomb in the package document, an external entity in a chapter.
TEST(EpubReader, ExpandsNoEntitiesAndFetchesNothing)
{
    std::string laughs = "<!DOCTYPE package [<!ENTITY a \"hahahahahahahahahaha\">";
    for (char c = 'b'; c <= 'k'; ++c)
        laughs += std::string("<!ENTITY ") + c + " \"" + std::string(10, '&') + "\">";
    for (char c = 'b'; c <= 'k'; ++c) {
        std::string body;
        for (int i = 0; i < 10; ++i)
            body += std::string("&") + static_cast<char>(c - 1) + ";";
        laughs.replace(laughs.find(std::string("<!ENTITY ") + c + " \"") + 12, 10, body);
    }
    laughs += "]>";
    std::vector<zip_entry> entries = epub_entries("T&k;", "A", {{"a.xhtml", xhtml_page("<p>Tekst.</p>")}}, {});
    for (zip_entry &e : entries)
        if (e.name == "OEBPS/content.opf")
            e.content.insert(e.content.find("<package"), laughs);
    std::string error;
    bool ok = false;
    document book = read_epub_entries(entries, error, ok);
    if (ok) {
        EXPECT_LT(book.title.size(), 100u) << "the entities were expanded";
    } else {
        EXPECT_NE(error.find("book.epub"), std::string::npos) << error;
    }

    entries = epub_entries("T", "A",
                           {{"a.xhtml", "<?xml version=\"1.0\"?><!DOCTYPE html [<!ENTITY secret SYSTEM "
                                        "\"file:///etc/passwd\">]><html><body><p>Przed &secret; po.</p></body></html>"}},
                           {});
    book = read_epub_entries(entries, error, ok);
    ASSERT_TRUE(ok) << error;
    ASSERT_EQ(book.chapters.size(), 1u);
    const std::string text = shown(book.chapters[0]);
    EXPECT_EQ(text.find("root:"), std::string::npos) << text;
    EXPECT_NE(text.find("Przed"), std::string::npos) << text;
}

TEST(EpubReader, ReadsTheFortuneBookIntoItsChapters)
{
    temporary_directory directory;
    const std::string path = directory.file("fortunes.epub");
    const std::string command =
        "python3 '" ORVENA_SOURCE_DIR "/bench/make-fortune-book.py' '" + path + "' 300";
    ASSERT_EQ(std::system(command.c_str()), 0);
    document book;
    std::string error;
    ASSERT_TRUE(read_document(path, book, error)) << error;
    EXPECT_EQ(book.title, "Księga fortunek");
    ASSERT_GE(book.chapters.size(), 15u);
    std::size_t length = 0;
    for (std::size_t i = 0; i < book.chapters.size(); ++i) {
        EXPECT_EQ(book.chapters[i].title.rfind("Rozdział " + std::to_string(i + 1) + ":", 0), 0u)
            << book.chapters[i].title;
        length += chapter_length(book.chapters[i]);
    }
    EXPECT_GE(length, 300u * 1800u);
}

struct text_case {
    const char *what;
    document_kind kind;
    std::string text;
    std::vector<std::string> chapters;
};

TEST(TextReaders, CutHtmlMarkdownAndPlainTextIntoChapters)
{
    const std::vector<text_case> cases = {
        {"HTML: one title, chapters at the sections", document_kind::html,
         "<html><head><title>Strona</title><meta name=\"author\" content=\"Ewa\"></head><body><h1>Strona</h1>"
         "<p>Wstęp.</p><h2>Raz</h2><p>Jeden.</p><h2>Dwa</h2><p>Dwa.<br>Trzy.</p></body></html>",
         {"Strona: [h] Strona | Wstęp. |", "Raz: [h] Raz | Jeden. |", "Dwa: [h] Dwa | Dwa. Trzy. |"}},
        {"HTML in Windows-1250 that says so", document_kind::html,
         "<html><head><meta charset=\"windows-1250\"></head><body><p>\xBF\xF3\xB3w</p></body></html>",
         {": żółw |"}},
        {"Markdown: headings, lists, links and emphasis", document_kind::markdown,
         "# Tytuł\n\nWstęp *ważny*.\n\n## Pierwszy\n\n- raz\n- dwa\n\n## Drugi\n\nZobacz [stronę](http://x.pl).\n",
         {"Tytuł: [h] Tytuł | Wstęp ważny. |", "Pierwszy: [h] Pierwszy | raz | dwa |",
          "Drugi: [h] Drugi | Zobacz stronę. |"}},
        {"plain text: chapters at 'Rozdział' lines", document_kind::plain,
         "Przedmowa.\n\nRozdział 1\nAla ma\nkota.\n\nKot ma Alę.\n\nROZDZIAŁ II. Powrót\nKoniec.\n",
         {": Przedmowa. |", "Rozdział 1: [h] Rozdział 1 | Ala ma kota. | Kot ma Alę. |",
          "ROZDZIAŁ II. Powrót: [h] ROZDZIAŁ II. Powrót | Koniec. |"}},
        {"plain text without chapters: one, its paragraphs kept", document_kind::plain,
         "Jeden akapit\nw dwóch wierszach.\r\n\r\nDrugi.\x01\n", {": Jeden akapit w dwóch wierszach. | Drugi. |"}},
    };
    for (const text_case &c : cases) {
        SCOPED_TRACE(c.what);
        document d;
        std::string error;
        if (c.kind == document_kind::html)
            ASSERT_TRUE(read_html(c.text, "page.html", d, error)) << error;
        else if (c.kind == document_kind::markdown)
            read_markdown(c.text, d);
        else
            read_plain_text(c.text, d);
        EXPECT_EQ(shown(d), c.chapters);
    }
}

TEST(ChapterSsml, PausesAfterEachHeadingAndEscapesTheText)
{
    chapter c;
    c.title = "T";
    c.blocks = {{block_kind::heading, "Rozdział <1>"}, {block_kind::paragraph, "Ala & kot."}};
    EXPECT_EQ(chapter_ssml(c), "<speak><p>Rozdział &lt;1&gt;</p><break time=\"700ms\"/>\n<p>Ala &amp; kot.</p>\n"
                               "</speak>");
}

TEST(DocumentKinds, FollowTheExtensionInAnyCase)
{
    EXPECT_EQ(document_kind_for("a/Book.EPUB"), document_kind::epub);
    EXPECT_EQ(document_kind_for("page.htm"), document_kind::html);
    EXPECT_EQ(document_kind_for("page.xhtml"), document_kind::html);
    EXPECT_EQ(document_kind_for("notes.md"), document_kind::markdown);
    EXPECT_EQ(document_kind_for("notes.txt"), document_kind::plain);
    EXPECT_EQ(document_kind_for("epub"), document_kind::plain);
}

} // namespace
