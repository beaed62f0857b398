#!/usr/bin/env python3
"""Makes an EPUB 3 book (with an EPUB 2 table of contents beside the EPUB 3
one) from the Polish fortunes of Debian's fortunes-pl, for the benchmarks
and tests of books: each fortune file a chapter, the fortunes its
paragraphs, until the book has the pages asked for (1800 characters a
page). Made at run time, never kept in the tree.

    make-fortune-book.py OUT.epub [PAGES]
"""
import html
import os
import sys
import zipfile

FORTUNES = "/usr/share/games/fortunes/pl"
PAGE = 1800


def fortunes(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for part in text.split("\n%\n"):
        part = " ".join(w for line in part.splitlines() if not line.startswith("#") for w in line.split())
        if part:
            yield part


def chapters(pages):
    wanted = pages * PAGE
    total = 0
    names = sorted(n for n in os.listdir(FORTUNES) if "." not in n or n.endswith(".pl"))
    per_chapter = max(wanted // 20, PAGE)
    for name in names:
        paragraphs, size = [], 0
        for fortune in fortunes(os.path.join(FORTUNES, name)):
            paragraphs.append(fortune)
            size += len(fortune)
            if size >= per_chapter or total + size >= wanted:
                break
        if paragraphs:
            total += size
            yield name, paragraphs
        if total >= wanted:
            return


def xhtml(title, paragraphs):
    body = "".join("<p>%s</p>\n" % html.escape(p) for p in paragraphs)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE html>\n'
            '<html xmlns="http://www.w3.org/1999/xhtml" xmlns:epub="http://www.idpf.org/2007/ops">'
            "<head><title>%s</title></head><body><section><h1>%s</h1>\n%s</section></body></html>\n"
            % (html.escape(title), html.escape(title), body))


def main():
    out = sys.argv[1]
    pages = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    book = list(chapters(pages))
    with zipfile.ZipFile(out, "w") as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/epub+zip", compress_type=zipfile.ZIP_STORED)
        z.writestr("META-INF/container.xml",
                   '<?xml version="1.0"?><container version="1.0" '
                   'xmlns="urn:oasis:names:tc:opendocument:xmlns:container"><rootfiles>'
                   '<rootfile full-path="OEBPS/content.opf" media-type="application/oebps-package+xml"/>'
                   "</rootfiles></container>", compress_type=zipfile.ZIP_DEFLATED)
        items, refs, nav, ncx = [], [], [], []
        for number, (name, paragraphs) in enumerate(book, 1):
            title = "Rozdział %d: %s" % (number, name)
            file = "text/chapter%02d.xhtml" % number
            z.writestr("OEBPS/" + file, xhtml(title, paragraphs), compress_type=zipfile.ZIP_DEFLATED)
            items.append('<item id="c%d" href="%s" media-type="application/xhtml+xml"/>' % (number, file))
            refs.append('<itemref idref="c%d"/>' % number)
            nav.append('<li><a href="%s">%s</a></li>' % (file, html.escape(title)))
            ncx.append('<navPoint id="n%d" playOrder="%d"><navLabel><text>%s</text></navLabel>'
                       '<content src="%s"/></navPoint>' % (number, number, html.escape(title), file))
        z.writestr("OEBPS/nav.xhtml",
                   '<?xml version="1.0" encoding="UTF-8"?><html xmlns="http://www.w3.org/1999/xhtml" '
                   'xmlns:epub="http://www.idpf.org/2007/ops"><head><title>Spis treści</title></head><body>'
                   '<nav epub:type="toc"><ol>%s</ol></nav></body></html>' % "".join(nav),
                   compress_type=zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/toc.ncx",
                   '<?xml version="1.0" encoding="UTF-8"?><ncx xmlns="http://www.daisy.org/z3986/2005/ncx/" '
                   'version="2005-1"><navMap>%s</navMap></ncx>' % "".join(ncx),
                   compress_type=zipfile.ZIP_DEFLATED)
        z.writestr("OEBPS/content.opf",
                   '<?xml version="1.0" encoding="UTF-8"?><package xmlns="http://www.idpf.org/2007/opf" '
                   'version="3.0" unique-identifier="id"><metadata xmlns:dc="http://purl.org/dc/elements/1.1/">'
                   '<dc:identifier id="id">fortunes-pl</dc:identifier><dc:title>Księga fortunek</dc:title>'
                   "<dc:creator>Autorzy fortunes-pl</dc:creator><dc:language>pl</dc:language></metadata>"
                   '<manifest><item id="nav" href="nav.xhtml" media-type="application/xhtml+xml" properties="nav"/>'
                   '<item id="ncx" href="toc.ncx" media-type="application/x-dtbncx+xml"/>%s</manifest>'
                   '<spine toc="ncx">%s</spine></package>' % ("".join(items), "".join(refs)),
                   compress_type=zipfile.ZIP_DEFLATED)


if __name__ == "__main__":
    main()
