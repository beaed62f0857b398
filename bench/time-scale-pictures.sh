#!/bin/sh
# Draws the time-scale pictures of BENCHMARKS.md: spectrograms of two
# sentences of the engine's speech at rate 0, and of the same speech made
# 3 and 5 times as fast by the library's scaler (left) and by libsonic
# (right), a tenth of a second of silence between them. Up to 3.5 kHz,
# where the harmonics of the voice stand apart.
#
# Usage: bench/time-scale-pictures.sh [BUILD_DIR]   (default build-bench, built
# with -DORVENA_BUILD_BENCH=ON). Needs sox.
set -eu

cd "$(dirname "$0")/.."
build=${1:-build-bench}
out=bench/pictures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$build/bench/orvena_time_scale_audio" "$work"
raw="-t raw -r 14000 -e signed -b 16 -c 1"
# shellcheck disable=SC2086
sox $raw "$work/original.raw" -n rate 7k spectrogram -x 800 -y 385 -z 80 -q 24 \
    -t "orvena speech at rate 0 (two sentences of bench/sentences.txt)" -o "$out/original.png"
for times in 3 5; do
    # shellcheck disable=SC2086
    sox $raw "$work/orvena-$times.raw" "$work/a.wav"
    # shellcheck disable=SC2086
    sox $raw "$work/sonic-$times.raw" "$work/b.wav"
    sox -n -r 14000 -b 16 -c 1 "$work/gap.wav" trim 0 0.1
    sox "$work/a.wav" "$work/gap.wav" "$work/b.wav" "$work/both-$times.wav"
    sox "$work/both-$times.wav" -n rate 7k spectrogram -x 800 -y 385 -z 80 -q 24 \
        -t "${times} times as fast: orvena's time scaler (left), libsonic (right)" -o "$out/speed-$times.png"
done
ls -l "$out"
