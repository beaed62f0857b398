#!/bin/sh
# Draws the tempo pictures of BENCHMARKS.md: spectrograms of one sentence
# spoken by the `orvena` command at tempo 1, 3 and 5 (left) and by
# espeak-ng's Polish voice at 175, 525 and 875 words a minute (right),
# resampled to 14000 Hz, a tenth of a second of silence between them. Up to
# 3.5 kHz, where the harmonics of the voice stand apart.
#
# Usage: bench/tempo-pictures.sh [BUILD_DIR]   (default build). Needs sox, espeak-ng.
set -eu

cd "$(dirname "$0")/.."
build=${1:-build}
out=bench/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

text="Jutro rano pójdziemy na długi spacer nad rzekę."
sox -n -r 14000 -b 16 -c 1 "$work/gap.wav" trim 0 0.1
for times in 1 3 5; do
    printf '%s\n' "$text" | "$build/cli/orvena" --voice voices/default --tempo "$times" -o "$work/orvena.wav"
    espeak-ng -v pl -s $((175 * times)) -w "$work/espeak-raw.wav" "$text"
    sox "$work/espeak-raw.wav" -r 14000 -b 16 "$work/espeak.wav"
    sox "$work/orvena.wav" "$work/gap.wav" "$work/espeak.wav" "$work/both.wav"
    sox "$work/both.wav" -n rate 7k spectrogram -x 800 -y 385 -z 80 -q 24 \
        -t "tempo ${times}: orvena (left), espeak-ng at $((175 * times)) words a minute (right)" \
        -o "$out/tempo-$times.png"
done
ls -l "$out"/tempo-*.png
