#!/bin/sh
# The cost of books and batches in the orvena command:
#   1. a 300-page EPUB made from fortunes-pl, spoken chapter by chapter
#      into WAV and into Opus (the CPU time of each, the sizes);
#   2. a batch of 200 short files spoken with -j 1 and with -j N.
# Usage: bench/books-benchmark.sh BUILD_DIR [N] [PAGES]
set -eu
build="${1:?give the build directory}"
jobs="${2:-4}"
pages="${3:-300}"
orvena="$build/cli/orvena"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

python3 "$here/make-fortune-book.py" "$work/book.epub" "$pages"
measure() {  # label, then the command: prints the user+system seconds and the peak memory
  label="$1"; shift
  /usr/bin/time -f "%U %S %M" -o "$work/time" "$@"
  read -r user system kb < "$work/time"
  echo "$label: cpu $(echo "$user + $system" | bc) s, peak $((kb / 1024)) MB"
}
measure "book to WAV chapters" "$orvena" --chapters --format wav -f "$work/book.epub" -o "$work/wav/"
measure "book to Opus chapters" "$orvena" --chapters --format opus -f "$work/book.epub" -o "$work/opus/"
echo "chapters: $(ls "$work/opus" | grep -c '\.opus$'), WAV $(du -sk "$work/wav" | cut -f1) KB, Opus $(du -sk "$work/opus" | cut -f1) KB"

# 200 files of a few fortunes each.
mkdir -p "$work/texts"
python3 - "$work/texts" <<'PY'
import os, sys
root = "/usr/share/games/fortunes/pl"
parts = []
for name in sorted(os.listdir(root)):
    if "." in name and not name.endswith(".pl"):
        continue
    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
        parts += [" ".join(p.split()) for p in f.read().split("\n%\n") if p.strip()]
for i in range(200):
    with open(os.path.join(sys.argv[1], "tekst%03d.txt" % i), "w", encoding="utf-8") as f:
        f.write("\n\n".join(parts[i * 3:i * 3 + 3]) + "\n")
PY
start=$(date +%s.%N)
"$orvena" --batch -j 1 -o "$work/serial/" "$work"/texts/*.txt
serial=$(echo "$(date +%s.%N) - $start" | bc)
start=$(date +%s.%N)
"$orvena" --batch -j "$jobs" -o "$work/parallel/" "$work"/texts/*.txt
parallel=$(echo "$(date +%s.%N) - $start" | bc)
echo "batch of 200 files: -j 1 $serial s, -j $jobs $parallel s, speed-up $(echo "scale=2; $serial / $parallel" | bc)"
