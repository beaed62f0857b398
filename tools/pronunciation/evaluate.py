#!/usr/bin/env python3
"""Scores the engine (and espeak-ng) on tests/data/pronunciation_words.tsv.

    tools/pronunciation/evaluate.py build/cli/orvena [--literal] [--espeak] [--second | ... | --eighth]

With --second, the second test (pronunciation_words_second.tsv); with
--third to --eighth, the third to eighth (pronunciation_words_third.tsv
and so on). Each entry is spoken by `orvena --phonemes` and its sounds compared with the
entry's, per kind; with --espeak, espeak-ng's Polish (`-v pl -q -x`) is
mapped to the same labels and scored beside it. Lead-ins, pauses and word
boundaries are not compared, and the spellings of a softened consonant
are made one (see normalise), so only the glide of "-nia" (ń j a) is told
from the plain ń a; a glide behind other consonants ("armia") is scored as
their softness.
"""
import subprocess
import sys
from collections import OrderedDict
from pathlib import Path

VOWELS = {"a", "e", "ę", "i", "o", "ą", "u", "y"}
IGNORED = {"+", "*", "~p", "~b", "~c", "(0)", "|"}


SOFT_CONSONANTS = {"ń", "ś", "ź", "ć", "dź", "j"}


def normalise(sounds):
    """The sounds with the spellings of softness made one.

    Behind a hard consonant and before a vowel, "i", "j" and "i j" all stand
    for the softened consonant (written ʲ); behind ń, ś, ź, ć and dź such an
    "i" adds nothing, while a "j" is the glide heard in "Albania". An "i"
    behind a vowel is the glide j of "dobrej", "pojazd".
    """
    out = []
    k = 0
    n = len(sounds)
    while k < n:
        s = sounds[k]
        if s in ("i", "j") and out and out[-1] not in VOWELS:
            run = k
            while run < n and run - k < 2 and sounds[run] in ("i", "j"):
                run += 1
            if run < n and sounds[run] in VOWELS:
                if out[-1] in SOFT_CONSONANTS:
                    if "j" in sounds[k:run] and out[-1] != "j":
                        out.append("j")
                else:
                    out.append("ʲ")
                k = run
                continue
        if s == "i" and out and out[-1] in VOWELS:
            s = "j"
        out.append(s)
        k += 1
    return out


def engine_sounds(orvena, text, literal):
    args = [orvena, "--phonemes", "-o", "/dev/null"] + (["--literal"] if literal else [])
    out = subprocess.run(args, input=text + "\n", capture_output=True, text=True, check=True).stdout
    return [s for s in out.split() if s not in IGNORED]


# espeak-ng's Polish phoneme names, longest first.
ESPEAK = [("dz;", "dź"), ("ts;", "ć"), ("n^;", "ń"), ("tS", "cz"), ("dZ", "dż"), ("ts", "c"), ("dz", "dz"),
          ("n^", "ń"), ("S;", "ś"), ("Z;", "ź"), ("E~", "ę"), ("O~", "ą"), ("S", "sz"), ("Z", "ż"),
          ("E", "e"), ("O", "o"), ("w", "ł"), ("v", "w"), ("x", "ch"), ("C", "ch"), ("h", "ch"), ("R", "r"),
          ("N", "n"), ("a", "a"), ("i", "i"), ("u", "u"), ("y", "y"), ("e", "e"), ("o", "o"), ("j", "j"),
          ("b", "b"), ("d", "d"), ("g", "g"), ("p", "p"), ("t", "t"), ("k", "k"), ("f", "f"), ("s", "s"),
          ("z", "z"), ("m", "m"), ("n", "n"), ("l", "l"), ("r", "r"), ("c", "c"), ("W", "ł")]
SOFT = {"ń", "ś", "ź", "ć", "dź", "j"}


def espeak_sounds(text, unknown):
    x = subprocess.run(["espeak-ng", "-v", "pl", "-q", "-x", text], capture_output=True, text=True,
                       check=True).stdout
    out = []
    k = 0
    while k < len(x):
        if x[k] in "'_#:-, \n,=":
            k += 1
            continue
        if x[k] == ";":
            # A softened consonant: before a vowel it is the engine's "i".
            rest = x[k + 1:].lstrip("'_,")
            if out and out[-1] not in SOFT and rest[:1] in "aEiOuy":
                out.append("i")
            k += 1
            continue
        for name, label in ESPEAK:
            if x.startswith(name, k):
                out.append(label)
                k += len(name)
                break
        else:
            unknown.add(x[k])
            k += 1
    return out


def main():
    orvena = sys.argv[1]
    literal = "--literal" in sys.argv
    with_espeak = "--espeak" in sys.argv
    verbose = "--verbose" in sys.argv
    name = "pronunciation_words.tsv"
    for later in ("second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"):
        if "--" + later in sys.argv:
            name = "pronunciation_words_%s.tsv" % later
            break
    data = Path(__file__).resolve().parents[2] / "tests" / "data" / name
    kinds = OrderedDict()
    unknown = set()
    for line in data.read_text(encoding="utf-8").splitlines():
        if not line or line.startswith("#"):
            continue
        kind, text, sounds = line.split("\t")
        want = normalise([s for s in sounds.split() if s != "|"])
        got = normalise(engine_sounds(orvena, text, literal))
        score = kinds.setdefault(kind, [0, 0, 0])
        score[0] += 1
        score[1] += got == want
        if verbose and got != want:
            print(f"engine  {kind:10} {text:24} {' '.join(got):40} want {' '.join(want)}")
        if with_espeak:
            e = normalise(espeak_sounds(text, unknown))
            score[2] += e == want
            if verbose and e != want:
                print(f"espeak  {kind:10} {text:24} {' '.join(e):40} want {' '.join(want)}")
    total = [sum(v[i] for v in kinds.values()) for i in range(3)]
    print(f"{'kind':10} {'words':>5} {'engine':>8}" + (f" {'espeak-ng':>10}" if with_espeak else ""))
    for kind, (n, right, e) in list(kinds.items()) + [("all", total)]:
        row = f"{kind:10} {n:5} {100.0 * right / n:7.1f}%"
        if with_espeak:
            row += f" {100.0 * e / n:9.1f}%"
        print(row)
    if unknown:
        print("espeak-ng names not mapped:", "".join(sorted(unknown)), file=sys.stderr)


if __name__ == "__main__":
    main()
