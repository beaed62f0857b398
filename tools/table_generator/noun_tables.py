#!/usr/bin/env python3
"""Writes normaliser/noun_tables.cpp from the Polish hunspell dictionary.

    python3 tools/table_generator/noun_tables.py [--aff pl_PL.aff] [--dic pl_PL.dic] OUTPUT.cpp

The dictionary (Debian's hunspell-pl) lists each word once with the classes
of endings it takes; the word's forms are the word with each ending of its
classes. From the nouns among them (the words with an instrumental plural)
two lists are written, the two things the normaliser cannot tell from a
word's ending alone when it reads a number in front of it:

- the genitive plurals of the nouns that name men (pięciu strażaków,
  dwudziestu pracowników, but pięć ptaków): a masculine noun whose nominative
  plural is the personal one (strażacy, dziennikarze with the class of
  personal plurals; synowie; mieszkańcy);
- the stems of the feminine nouns in -a (cebul-a, osob-a), so that their
  plurals count with "dwie" (dwie cebule, dwiema osobami); those in -ka,
  -ość, -cja, -sja, -zja and -ia are told by their endings and left out.

The committed noun_tables.cpp is what every build compiles; a test compares
it with a fresh run, so the generator is needed only to regenerate it.
"""
import argparse
import re
import sys
from collections import defaultdict

PERSONAL_PLURAL_CLASS = "q"   # the class of endings -cy, -dzy, -rzy, -ci, -li...


def read_affixes(path):
    rules = defaultdict(list)
    with open(path, encoding="iso-8859-2") as f:
        for line in f:
            p = line.split()
            if len(p) >= 5 and p[0] == "SFX":
                strip = "" if p[2] == "0" else p[2]
                add = p[3].split("/")[0]
                add = "" if add == "0" else add
                rules[p[1]].append((strip, add, re.compile("(?:" + p[4] + ")$")))
    return rules


def forms_of(word, flags, rules):
    out = {word}
    for flag in flags:
        for strip, add, condition in rules.get(flag, ()):
            if word.endswith(strip) and condition.search(word):
                out.add(word[:len(word) - len(strip)] + add)
    return out


def names_men(word, flags, forms):
    if PERSONAL_PLURAL_CLASS in flags or any(f.endswith("owie") and f != word for f in forms):
        return True
    # -ec, -iec and -niec: the personal plural in -cy, -ńcy (mieszkaniec mieszkańcy)
    for ending, plural in (("niec", "ńcy"), ("iec", "cy"), ("ec", "cy")):
        if word.endswith(ending) and word[:-len(ending)] + plural in forms:
            return True
    return word.endswith("anin") and word[:-2] + "e" in forms


def genitive_plurals(word, forms):
    """The genitive plurals among a masculine noun's forms."""
    stems = {word, word[:-1]}
    if word.endswith("ec"):
        stems.add(word[:-2] + "c")
    if word.endswith("iec"):
        stems.add(word[:-3] + "c")
    if word.endswith("niec"):
        stems.add(word[:-4] + "ńc")
    out = set()
    for f in forms:
        # -ów, or -y after rz, cz, sz, ż (dziennikarzy), -i after l, j (nauczycieli)
        if (f.endswith("ów") and f[:-2] in stems) or \
                (f == word + "y" and word.endswith(("rz", "cz", "sz", "ż"))) or \
                (f == word + "i" and word.endswith(("l", "j"))):
            out.add(f)
    return out


FEMININE_BY_ENDING = ("ka", "ość", "cja", "sja", "zja", "ia")


def build(aff, dic):
    rules = read_affixes(aff)
    men, feminine = set(), set()
    other_forms = set()  # the forms of the masculine and neuter nouns
    with open(dic, encoding="iso-8859-2") as f:
        next(f)  # the count of entries
        for line in f:
            word, _, flags = line.rstrip("\n").partition("/")
            if not word or not word.isalpha() or not word.islower():
                continue
            forms = forms_of(word, flags, rules)
            nouns = [x for x in forms if x.endswith("mi") and not x.endswith(("ymi", "imi"))]
            if not nouns or any(x.endswith("ego") for x in forms):
                continue  # not a noun (no instrumental plural), or an adjective
            if word.endswith("a"):
                stem = word[:-1]
                if PERSONAL_PLURAL_CLASS in flags or stem + "ów" in forms:
                    men.update(x for x in forms if x.endswith("ów") or x == stem)
                elif not word.endswith(FEMININE_BY_ENDING):
                    feminine.add(stem)
            elif word.endswith(("o", "e", "ę", "um")):
                other_forms.update(forms)
            elif not any(x.endswith("ą") for x in forms):
                other_forms.update(forms)
                if names_men(word, flags, forms):
                    men.update(genitive_plurals(word, forms))
    # A stem whose forms are also those of a masculine or neuter noun (kota
    # and kot, dna and dzień) tells nothing.
    feminine = {s for s in feminine
                if not any(s + e in other_forms for e in ("", "y", "i", "e", "ami", "ach", "om"))}
    return sorted(men), sorted(feminine)


def c_string(text):
    out = []
    for b in text.encode("utf-8"):
        out.append(chr(b) if 32 <= b < 127 and chr(b) not in '"\\?' else "\\%03o" % b)
    return "".join(out)


def word_list(name, words):
    lines = ["const char %s_text[] =" % name]
    chunk = []
    for w in words:
        chunk.append(c_string(w) + "\\0")
        if len(chunk) == 8:
            lines.append('    "%s"' % "".join(chunk))
            chunk = []
    if chunk:
        lines.append('    "%s"' % "".join(chunk))
    lines[-1] += ";"
    starts, at = [], 0
    for w in words:
        starts.append(at)
        at += len(w.encode("utf-8")) + 1
    lines.append("const uint32_t %s_starts[] = {" % name)
    for k in range(0, len(starts), 12):
        lines.append("    " + ", ".join(str(s) for s in starts[k:k + 12]) + ",")
    lines.append("};")
    return "\n".join(lines)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--aff", default="/usr/share/hunspell/pl_PL.aff")
    ap.add_argument("--dic", default="/usr/share/hunspell/pl_PL.dic")
    ap.add_argument("output")
    a = ap.parse_args()
    men, feminine = build(a.aff, a.dic)
    text = "\n".join([
        "// Written by tools/table_generator/noun_tables.py from the Polish hunspell",
        "// dictionary; do not edit.",
        '#include "normaliser/noun_tables.h"',
        "",
        "namespace orvena {",
        "namespace {",
        "",
        word_list("men", men),
        "",
        word_list("feminine", feminine),
        "",
        "} // namespace",
        "",
        "const word_list men_genitive_plurals{men_text, men_starts, %d};" % len(men),
        "const word_list feminine_noun_stems{feminine_text, feminine_starts, %d};" % len(feminine),
        "",
        "} // namespace orvena",
        ""])
    with open(a.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    print("%d genitive plurals of nouns naming men, %d feminine stems" % (len(men), len(feminine)), file=sys.stderr)


if __name__ == "__main__":
    main()
