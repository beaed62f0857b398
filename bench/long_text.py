#!/usr/bin/env python3
"""Writes a long Polish text made of the benchmark sentences.

long_text.py COPIES prints the sentences of sentences.txt COPIES times, the
k-th copy starting at sentence k (mod their number), each copy one
paragraph. The same COPIES always gives the same text.
"""
import pathlib
import sys


def main() -> None:
    copies = int(sys.argv[1])
    here = pathlib.Path(__file__).resolve().parent
    lines = [line.strip() for line in (here / "sentences.txt").read_text(encoding="utf-8").splitlines()]
    sentences = [line for line in lines if line]
    out = sys.stdout
    for k in range(copies):
        shift = k % len(sentences)
        out.write(" ".join(sentences[shift:] + sentences[:shift]))
        out.write("\n\n")


if __name__ == "__main__":
    main()
