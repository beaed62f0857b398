#!/usr/bin/env python3
"""Writes pronunciation/lexicon_tables.cpp, the shipped pronunciation lexicon.

    tools/pronunciation/make_lexicon.py [/usr/share/dict/polish] > pronunciation/lexicon_tables.cpp

The candidates come from the Polish word list (Debian's wpolish), and each
class is decided by a rule where one exists:

- a prefix od-, pod-, nad-, przed- before z, ż or ź: the d is read apart
  ("pod-zbiór") when the rest of the word is a word of the list on its own
  or behind another prefix ("zbiór", "wyzbiór") and d + the rest is not;
  it is fused ("po-dział") when only d + the rest is; where the list shows
  both or neither, the stems of four letters are counted against each
  other, and on a tie z and ź before i stay fused and every other d + z,
  ż, ź is read apart. The engine reads d before z (not zi) and ż apart by
  itself (pronunciation/prefix_boundary.cpp), so the lexicon lists only the
  words that go the other way: fused ones as themselves, and the d read
  apart before zi and ź;
- the glide of "-nia" in foreign words: a noun in -nia whose genitive is
  -nii ("Albania", "Albanii") takes ńj in its -nia, -nię and -nią forms,
  where a Polish -nia noun has -ni ("kuchnia", "kuchni");
- au and eu are decided by a rule of the engine itself (pronunciation/
  diphthongs.cpp), so the lexicon holds none of them.

Words no rule can decide (foreign words, brands and names as Poles say them,
and the exceptions to the rules above) are listed by hand in
tools/pronunciation/listed_words.tsv and take precedence; more foreign words
and names, the most often heard first, are in tools/pronunciation/
foreign_words.tsv, whose nouns are declined here (see declined()); a line "stem*<TAB>=" leaves every word that starts
with the stem to the engine's rules. A listed word whose last letter is not
read ("Shakespeare" szekspir) has its forms behind an apostrophe
("Shakespeare'a") read as its reading and the ending.
"""
import sys
from pathlib import Path

PREFIXES = ["przed", "nad", "pod", "od"]
D_PREFIXES_SHORT = {"prze", "na", "po", "o"}
OTHER_PREFIXES = ["", "wy", "za", "roz", "prze", "przy", "u", "s", "z", "w", "na", "po", "o", "do", "ob", "wz",
                  "ws", "ze", "we", "wez", "roze"]


def stem_count(stems, stem):
    return stems.get(stem, 0)


def prefix_entries(words, stems):
    entries = {}
    for w in words:
        for p in PREFIXES:
            if not w.startswith(p) or len(w) < len(p) + 2:
                continue
            rest = w[len(p):]
            if rest[0] not in "zżź":
                continue
            split = sum(1 for x in OTHER_PREFIXES if x != p and x + rest in words)
            # A prefix that ends in d with the d taken off proves nothing.
            fuse = sum(1 for x in OTHER_PREFIXES if x not in D_PREFIXES_SHORT and x + "d" + rest in words)
            if split and not fuse:
                apart = True
            elif fuse and not split:
                apart = False
            else:
                s, f = stem_count(stems, rest[:4]), stem_count(stems, ("d" + rest)[:4])
                if s != f:
                    apart = s > f
                else:
                    apart = not rest.startswith(("zi", "ź"))
            # The engine reads d before z (not zi) or ż apart by itself, and
            # d before zi or ź fused: the lexicon holds the other cases.
            by_default = not rest.startswith(("zi", "ź"))
            if apart != by_default:
                entries[w] = p + "-" + rest if apart else w
            break
    return entries


def glide_entries(words):
    entries = {}
    for w in words:
        if w.endswith("nii") and w[:-1] + "a" in words:
            stem = w[:-3]
            for ending in ("a", "ę", "ą"):
                form = stem + "ni" + ending
                if form in words:
                    entries[form] = stem + "ńj" + ending
    return entries


# The endings Polish text writes behind an apostrophe ("Google'a",
# "Shakespeare'owi").
APOSTROPHE_ENDINGS = ["a", "owi", "em", "u", "y", "ów", "ach", "ami", "om"]
# Foreign words whose final e, read in the nominative, is not heard in the
# forms behind an apostrophe ("Google" gugle, "Google'a" gugla).
MUTE_E_BEHIND_APOSTROPHE = {"google"}


def apostrophe_entries(entries):
    """The forms behind an apostrophe of the listed foreign words whose last
    letter is not read ("Shakespeare'a", "Descartes'a", "Google'a"): the
    reading of the word, then the ending as written."""
    out = {}
    for word, reading in entries.items():
        if reading.startswith("/") or "'" in word or "-" in reading or not word.isalpha():
            continue
        if word in MUTE_E_BEHIND_APOSTROPHE and reading.endswith("e"):
            stem = reading[:-1]
        elif folded(word) is not None and folded(word)[-1:] != reading[-1:]:
            stem = reading
        else:
            continue
        for ending in APOSTROPHE_ENDINGS:
            out[word + "'" + ending] = stem + ending
    return out


# Letters as the engine's letter strings hold them: ó as u, and foreign
# letters spelled the way the text's Windows-1250 spelling spells them.
FOLDED = {"ó": "u", "v": "w", "x": "ks", "q": "k", "à": "a", "á": "a", "â": "a", "ä": "e", "å": "a", "æ": "e",
          "ç": "c", "è": "e", "é": "e", "ê": "e", "ë": "e", "ì": "i", "í": "i", "î": "i", "ï": "i", "ò": "o",
          "ô": "o", "ö": "e", "ø": "e", "ù": "u", "ú": "u", "û": "u", "ü": "i", "ý": "y", "ñ": "ń", "ß": "ss", "'": ""}
POLISH = set("aąbcćdeęfghijklłmnńoprsśtuwyzźż")


def folded(word):
    key = "".join(FOLDED.get(c, c) for c in word)
    return key if set(key) <= POLISH else None


# The locative singular of a masculine noun by its last letters: the
# softening of a hard consonant before -e, or -u.
LOCATIVE = [("st", "ście"), ("t", "cie"), ("d", "dzie"), ("r", "rze"), ("ł", "le"), ("p", "pie"), ("b", "bie"),
            ("f", "fie"), ("w", "wie"), ("m", "mie"), ("n", "nie"), ("s", "sie"), ("z", "zie")]
HARD = set("pbtdfwszmnrłkg")


def declined(word, reading, genitive):
    """The forms of a foreign noun that Polish text declines like a Polish
    masculine noun, each with its reading: the word's reading and the
    ending, the last consonant of both softened the same way."""
    w, r = folded(word), reading
    if w is not None and r.startswith("/"):
        return declined_in_sounds(w, r, genitive)
    if w is None or r.startswith("/") or not r or w[-1] != r[-1]:
        return {}
    last = w[-1]
    velar = last in "kg"
    forms = {genitive: genitive, "owi": "owi", "iem" if velar else "em": "iem" if velar else "em"}
    if last in HARD:
        forms.update({"i" if velar else "y": "i" if velar else "y", "ów": "ów", "ach": "ach", "ami": "ami", "om": "om"})
    out = {}
    for ending in forms:
        out[w + ending] = r + ending
    for end, soft in LOCATIVE:
        if w.endswith(end) and r.endswith(end):
            out[w[:-len(end)] + soft] = r[:-len(end)] + soft
            break
    else:
        if velar or last in "lj" or w.endswith(("ch", "cz", "sz", "ż", "c", "h")):
            out[w + "u"] = r + "u"
    return out


# The endings of declined() in sounds, for a reading given as sounds.
ENDING_SOUNDS = {"a": "a", "u": "u", "owi": "o w i", "em": "e m", "iem": "i e m", "y": "y", "i": "i", "ów": "u f",
                 "ach": "a ch", "ami": "a m i", "om": "o m"}


def declined_in_sounds(w, reading, genitive):
    """declined() for a reading in sounds ("/s i t k o m/"): the sounds and
    the ending's, without the locative, whose softening the sounds would
    have to spell."""
    sounds = reading.strip("/").split()
    last = w[-1]
    velar = last in "kg"
    if not sounds or last not in HARD or sounds[-1] != last:
        return {}
    endings = [genitive, "owi", "iem" if velar else "em", "i" if velar else "y", "ów", "ach", "ami", "om"]
    return {w + e: "/" + " ".join(sounds + ENDING_SOUNDS[e].split()) + "/" for e in endings}


def foreign_entries(path):
    """The foreign words of foreign_words.tsv and the declined forms of its
    nouns."""
    out = {}
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        word, reading = fields[0].lower(), fields[1]
        out[word] = reading
        if len(fields) > 2:
            assert fields[2] in ("a", "u"), line
            for form, form_reading in declined(word, reading, fields[2]).items():
                out.setdefault(form, form_reading)
    return out


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    word_list = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/polish")
    words = set(line.strip().lower() for line in word_list.read_text(encoding="utf-8").splitlines())
    words.discard("")
    stems = {}
    for w in words:
        stems[w[:4]] = stems.get(w[:4], 0) + 1
    entries = {}
    entries.update(glide_entries(words))
    entries.update(prefix_entries(words, stems))
    listed_file = Path(__file__).with_name("listed_words.tsv")
    for line in listed_file.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        word, reading = line.split("\t")
        word = word.lower()
        if word.endswith("*"):
            # Every word of the list that starts so, read by the rules.
            assert reading == "=", line
            for w in [w for w in entries if w.startswith(word[:-1])]:
                del entries[w]
        else:
            entries[word] = reading
    for word, reading in foreign_entries(Path(__file__).with_name("foreign_words.tsv")).items():
        entries.setdefault(word, reading)
    for word, reading in apostrophe_entries(entries).items():
        entries.setdefault(word, reading)
    by_key = {}
    # A key the apostrophe leaves ("renault'a", "renaulta") goes to the word
    # written without it.
    for word in sorted(entries, key=lambda w: ("'" in w, w)):
        key = folded(word)
        reading = entries[word]
        if not reading.startswith("/"):
            reading = "".join(FOLDED.get(c, c) for c in reading.replace("ó", "\0")).replace("\0", "ó")
        if key is not None and key not in by_key:
            by_key[key] = reading
    out = sys.stdout
    out.write("// The shipped pronunciation lexicon. Written by tools/pronunciation/make_lexicon.py\n"
              "// from the Polish word list, tools/pronunciation/listed_words.tsv and\n"
              "// tools/pronunciation/foreign_words.tsv; regenerate, do\n"
              "// not edit. Each entry: a word as the engine's letters spell it (lower case, ó as u,\n"
              "// v as w, x as ks) and its reading, in Polish spelling with \"-\" where the letters\n"
              "// on either side are read apart, or as sounds between slashes; sorted by bytes.\n"
              "#include \"pronunciation/lexicon_tables.h\"\n\n"
              "namespace orvena {\n\n"
              "// clang-format off\n"
              "const lexicon_entry lexicon_entries[] = {\n")
    for key in sorted(by_key, key=lambda s: s.encode("utf-8")):
        out.write(f"    {{{c_string(key)}, {c_string(by_key[key])}}},\n")
    out.write("};\n// clang-format on\n"
              "const std::size_t lexicon_entry_count = sizeof lexicon_entries / sizeof lexicon_entries[0];\n\n"
              "} // namespace orvena\n")


if __name__ == "__main__":
    main()
