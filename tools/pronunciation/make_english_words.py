#!/usr/bin/env python3
"""Writes tools/pronunciation/english_words.tsv: English names as Poles say them.

    tools/pronunciation/make_english_words.py [english word list] [Polish word list] \\
        > tools/pronunciation/english_words.tsv

The candidates are the proper names of an English word list (Debian's
wamerican, /usr/share/dict/american-english: its capitalised entries of
letters only). A name whose spelling is a Polish word or a form of one
(the Polish word list, Debian's wpolish, and the stems of hunspell-pl) is
dropped, so that Polish text keeps its words; so is a name spelled without
a group of English spelling that no Polish name has (see english_spelling).
espeak-ng gives each name's American English sounds (`espeak-ng -v en-us
-q --ipa`, many names a call), and they are mapped to the Polish sounds
Poles use for English: dʒ dż, tʃ cz, ʃ sz, ʒ ż, θ t, ð d, w ł, ŋ n before
k and g and n g elsewhere, æ e, ʌ a, ɑ o where the spelling has o
(American English says Johnson with the a of father) and a elsewhere,
ɒ ɔ o, ɜ ɚ er, ɪ i (y behind sz, ż, cz, dż), i u as they are, eɪ ej,
aɪ aj, ɔɪ oj, aʊ ał, oʊ oł, ɛɹ er, ɪɹ ir, and a reduced ə as the vowel
letter the spelling has in its place where the vowels of spelling and
sound pair off one to one, else e (Johnson dż o n s o n); then the voicing
of Polish clusters (see voiced()). A name whose sounds are its own
letters read plainly is left to the letter rules. The result is sounds
between slashes, so that s and n before i stay plain (Dennis d e n i s).

The shipped lexicon does not take these names: tried on a blind test
(tests/data/pronunciation_words_eighth.tsv) they mend more English names
than they break, but they break names of the earlier tests that the
letter rules read right (Pavarotti, Montreal, Edith Piaf: not English,
though spelled with English groups); see pronunciation/README.md. To try
them, have make_lexicon.py add each line with entries.setdefault() behind
foreign_words.tsv, and raise most_lexicon_entries (pronunciation/lexicon.h)
to 32768. Only a build step would run this; the engine never calls
espeak-ng.
"""
import subprocess
import sys
from pathlib import Path

BATCH = 400

# espeak-ng's American IPA, longest first, and the Polish sounds for it.
# A vowel's value is a list of sounds; "@" is the reduced vowel, decided by
# the spelling.
IPA = [("dʒ", ["dż"]), ("tʃ", ["cz"]), ("eɪ", ["e", "j"]), ("aɪ", ["a", "j"]), ("ɔɪ", ["o", "j"]),
       ("aʊ", ["a", "ł"]), ("oʊ", ["o", "ł"]), ("əʊ", ["o", "ł"]), ("ɛɹ", ["e", "r"]), ("ɪɹ", ["i", "r"]),
       ("ʊɹ", ["u", "r"]), ("eə", ["e", "r"]), ("ɪə", ["i", "r"]), ("ɑː", ["A"]), ("ɔː", ["o"]),
       ("ɜː", ["e", "r"]), ("iː", ["i"]), ("uː", ["u"]), ("ɚ", ["e", "r"]), ("ɝ", ["e", "r"]), ("ɜ", ["e", "r"]),
       ("iə", ["i", "r"]), ("æ", ["e"]), ("ʌ", ["a"]), ("ɑ", ["A"]), ("ɒ", ["o"]), ("ɔ", ["o"]), ("ɐ", ["a"]), ("ə", ["@"]),
       ("ᵻ", ["@"]), ("ɪ", ["I"]), ("i", ["i"]), ("u", ["u"]), ("ʊ", ["u"]), ("ɛ", ["e"]), ("e", ["e"]),
       ("a", ["a"]), ("o", ["o"]), ("θ", ["t"]), ("ð", ["d"]), ("ʃ", ["sz"]), ("ʒ", ["ż"]), ("ŋ", ["N"]),
       ("ɹ", ["r"]), ("r", ["r"]), ("w", ["ł"]), ("j", ["j"]), ("ɡ", ["g"]), ("g", ["g"]), ("ɾ", ["t"]),
       ("ʔ", ["t"]), ("ɬ", ["l"]), ("ɫ", ["l"]), ("l", ["l"]), ("h", ["ch"]), ("p", ["p"]), ("b", ["b"]),
       ("t", ["t"]), ("d", ["d"]), ("k", ["k"]), ("f", ["f"]), ("v", ["w"]), ("s", ["s"]), ("z", ["z"]),
       ("m", ["m"]), ("n", ["n"])]
SKIPPED = "ˈˌː-_ "
VOWEL_SOUNDS = {"a", "e", "i", "o", "u", "y", "@", "I", "A"}
VOWEL_LETTERS = set("aeiouy")
HARD_BEFORE_Y = {"sz", "ż", "cz", "dż"}
PLAIN_LETTERS = set("abdefgklmnoprstuyz")


def vowel_groups(word):
    """The runs of vowel letters of a word (y before a vowel at the start is
    a consonant), each as its first letter."""
    groups = []
    previous = False
    for k, c in enumerate(word):
        vowel = c in VOWEL_LETTERS and not (c == "y" and k + 1 < len(word) and word[k + 1] in VOWEL_LETTERS
                                             and not previous)
        if vowel and not previous:
            groups.append(c)
        previous = vowel
    return groups


def polish_sounds(word, ipa):
    """The Polish sounds for a name's IPA, or None when the IPA holds a sign
    not mapped."""
    sounds = []
    k = 0
    while k < len(ipa):
        if ipa[k] in SKIPPED:
            k += 1
            continue
        for name, value in IPA:
            if ipa.startswith(name, k):
                sounds.extend(value)
                k += len(name)
                break
        else:
            return None
    # A vowel sound is one nucleus, but a diphthong's second half is not.
    nuclei = [n for n, s in enumerate(sounds) if s in VOWEL_SOUNDS]
    groups = vowel_groups(word)
    if len(groups) != len(nuclei) and word.endswith("e") and len(groups) == len(nuclei) + 1:
        groups = groups[:-1]
    paired = len(groups) == len(nuclei)
    out = []
    for n, s in enumerate(sounds):
        if s == "@":
            letter = groups[nuclei.index(n)] if paired else "e"
            s = {"y": "i"}.get(letter, letter)
        if s == "A":
            # American English has one vowel for "Johnson" and "father":
            # Poles say o where the spelling has o.
            s = "o" if paired and groups[nuclei.index(n)] == "o" else "a"
        if s == "I":
            s = "y" if out and out[-1] in HARD_BEFORE_Y else "i"
        if s == "i" and out and out[-1] in HARD_BEFORE_Y:
            s = "y"
        if s == "N":
            following = sounds[n + 1] if n + 1 < len(sounds) else ""
            out.append("n")
            if following not in ("k", "g"):
                out.append("g")
            continue
        if out and s == out[-1] and s not in VOWEL_SOUNDS:
            continue
        out.append(s)
    return voiced(out)


VOICELESS = {"b": "p", "d": "t", "g": "k", "w": "f", "z": "s", "ż": "sz", "dż": "cz", "dz": "c", "ź": "ś",
             "dź": "ć"}
VOICED = {v: k for k, v in VOICELESS.items()}
VOICELESS_SOUNDS = set(VOICED) | {"ch"}


def voiced(sounds):
    """The sounds with the voicing a Polish speaker gives them: an obstruent
    takes the voicing of the obstruent behind it (w passes none on), and
    the obstruents at the end are voiceless (Floyd f l o j t, Dodge
    d o cz). The engine's rules do this to the sounds of a word the letter
    rules read; a lexicon entry gives its sounds as said."""
    out = list(sounds)
    following = None
    for k in range(len(out) - 1, -1, -1):
        s = out[k]
        obstruent = s in VOICELESS or s in VOICELESS_SOUNDS
        if obstruent:
            if following is None or following == "voiceless":
                out[k] = VOICELESS.get(s, s)
            elif following == "voiced":
                out[k] = VOICED.get(s, s)
            if s != "w":
                following = "voiced" if out[k] in VOICELESS else "voiceless"
        else:
            following = "vowel"
    return out


def espeak_ipa(names):
    """espeak-ng's IPA for each name, one call for each batch."""
    out = []
    for start in range(0, len(names), BATCH):
        batch = names[start:start + BATCH]
        text = "".join(name + ".\n" for name in batch)
        lines = subprocess.run(["espeak-ng", "-v", "en-us", "-q", "--ipa"], input=text, capture_output=True,
                               text=True, check=True).stdout.split("\n")
        lines = [line.strip() for line in lines if line.strip()]
        if len(lines) != len(batch):
            raise SystemExit(f"espeak-ng gave {len(lines)} lines for {len(batch)} names from {batch[0]}")
        out.extend(lines)
    return out


# Letter groups of English spelling that no Polish name is written with. A
# name is taken only with one of them: so Adam, Robert and Georgia stay
# Polish (the Polish word list holds foreign names too: Jefferson,
# Jeffersona), and the word list's Italian, French and Spanish names
# (Vivaldi, Loren, Slovenia) are left to the rules that read them.
ENGLISH_GROUPS = ["th", "sh", "wh", "ph", "gh", "ck", "ee", "oo", "ea", "ou", "ow", "aw", "ay", "ey", "oy", "ai",
                  "w", "bb", "ff", "gg", "ll", "pp", "rr", "tt"]
ENGLISH_ENDINGS = ("son", "ton", "ham", "ford", "field", "wood", "ville", "y")


def english_spelling(word):
    return (any(g in word for g in ENGLISH_GROUPS) or word.endswith(ENGLISH_ENDINGS)) and not word.endswith("ia")


def polish_words(word_list, hunspell):
    """The common words (written in lower case) of the Polish word list and
    of hunspell-pl's stems."""
    lines = [line.strip() for line in word_list.read_text(encoding="utf-8").splitlines()]
    if hunspell.exists():
        lines += [line.split("/")[0].strip()
                  for line in hunspell.read_text(encoding="utf-8", errors="replace").splitlines()[1:]]
    return set(w for w in lines if w[:1].islower())


def polish(word, common):
    """Whether a name is a Polish word, also as the engine's letters spell
    it (Pravda is prawda)."""
    engine_letters = word.replace("v", "w").replace("x", "ks").replace("q", "k")
    return word in common or engine_letters in common


def main():
    english = Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/american-english")
    common = polish_words(Path(sys.argv[2] if len(sys.argv) > 2 else "/usr/share/dict/polish"),
                          Path("/usr/share/hunspell/pl_PL.dic"))
    names = sorted(set(line.strip() for line in english.read_text(encoding="utf-8").splitlines()
                       if line[:1].isupper() and line.strip().isalpha() and line.strip().isascii()
                       and line.strip()[1:].islower() and len(line.strip()) > 2
                       and english_spelling(line.strip().lower()) and not polish(line.strip().lower(), common)))
    out = sys.stdout
    out.write("# English names as Poles say them, written by tools/pronunciation/make_english_words.py\n"
              "# from Debian's wamerican and espeak-ng's American English; regenerate, do not edit.\n"
              "# One a line: the name <TAB> its sounds between slashes.\n")
    for name, ipa in zip(names, espeak_ipa(names)):
        sounds = polish_sounds(name.lower(), ipa)
        if sounds is None:
            continue
        word = name.lower()
        if "".join(sounds) == word and set(word) <= PLAIN_LETTERS and "i" not in word:
            continue
        out.write(f"{word}\t/{' '.join(sounds)}/\n")


if __name__ == "__main__":
    main()
