#!/bin/sh
# Regenerates BENCHMARKS.md: builds Release with the benchmarks, runs the
# benchmark program once (JSON), times whole processes of orvena and
# espeak-ng with hyperfine on texts 1, 10 and 100 times the benchmark
# sentences, measures their peak memory with /usr/bin/time -v, draws the
# time-scale spectrograms, times the Python binding against the command
# (bench/python_binding.py), and writes the figures as ratios.
#
# Usage: bench/run-benchmarks.sh [BUILD_DIR]   (default build-bench)
# The voice is read from $ORVENA_DATA, else from voices/default/ of the checkout.
# Needs: cmake, a C++17 compiler, Google Benchmark, libespeak-ng-dev,
# espeak-ng, libsonic-dev, sox, hyperfine, /usr/bin/time (package time),
# python3, and the word list /usr/share/dict/polish (package wpolish).
set -eu

cd "$(dirname "$0")/.."
build=${1:-build-bench}
voice=${ORVENA_DATA:-voices/default}
if [ ! -f "$voice/daneshort.bin" ]; then
    echo "run-benchmarks.sh: no voice in $voice (set ORVENA_DATA)" >&2
    exit 1
fi
export ORVENA_DATA="$voice"

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_BENCH=ON -DORVENA_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvena_bench orvena_cli orvena_time_scale_audio >/dev/null

run="$build/bench-run"
rm -rf "$run"
mkdir -p "$run"

echo "== in-process benchmarks" >&2
"$build/bench/orvena_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$run/in-process.json" --benchmark_out_format=json >&2

orvena="$build/cli/orvena --voice $voice"
for copies in 1 10 100; do
    python3 bench/long_text.py "$copies" >"$run/text-$copies.txt"
    case $copies in
        1) runs=10 ;;
        10) runs=5 ;;
        *) runs=3 ;;
    esac
    echo "== whole process, text $copies times the sentences" >&2
    hyperfine --style basic --warmup 1 --runs "$runs" --export-json "$run/hyperfine-$copies.json" \
        -n orvena "$orvena -f $run/text-$copies.txt -o $run/orvena-$copies.wav" \
        -n espeak-ng "espeak-ng -v pl -f $run/text-$copies.txt -w $run/espeak-$copies.wav" >&2
    /usr/bin/time -v -o "$run/time-orvena-$copies.txt" \
        $orvena -f "$run/text-$copies.txt" -o "$run/orvena-$copies.wav"
    /usr/bin/time -v -o "$run/time-espeak-$copies.txt" \
        espeak-ng -v pl -f "$run/text-$copies.txt" -w "$run/espeak-$copies.wav"
done

# Against speak() in process, so with speak()'s own contour: the same work
# in a process of its own.
echo "== whole process, 10 times the sentences, the speech to /dev/null" >&2
hyperfine --style basic -N --warmup 2 --runs 15 --export-json "$run/hyperfine-null.json" \
    -n orvena-null "$orvena --melody=design -f $run/text-10.txt --raw -o /dev/null" >&2
$orvena --melody=design -f "$run/text-10.txt" -o "$run/orvena-design-10.wav"

echo "== a 50 MB text spoken to a file" >&2
python3 bench/long_text.py 50000 >"$run/text-50MB.txt"
wc -c <"$run/text-50MB.txt" >"$run/text-50MB.size"
# Its speech (about 90 GB of samples) goes to /dev/null.
/usr/bin/time -v -o "$run/time-orvena-50MB.txt" \
    $orvena -f "$run/text-50MB.txt" --raw -o - >/dev/null
rm -f "$run/text-50MB.txt"

echo "== time-scale pictures" >&2
bench/time-scale-pictures.sh "$build" >&2

# The report names the voice directory only when it is the checkout's own.
if [ "$voice" = voices/default ]; then
    shown="$build/cli/orvena --voice voices/default"
    voice_note="the default voice (voices/default/ of the checkout)"
else
    shown="$build/cli/orvena --voice \"\$ORVENA_DATA\""
    voice_note="a voice from ORVENA_DATA, not the default one"
fi
# The sections measured by hand (the command's start) and the WebAssembly
# section (web/bench/run-web-benchmarks.sh) are kept as they are.
web_section="$(sed -n '/^## \(The command.s start\|WebAssembly\)/,$p' BENCHMARKS.md 2>/dev/null || true)"
python3 bench/write_report.py "$run" "$shown" "$voice_note" >BENCHMARKS.md
echo "== the Python binding against the command" >&2
printf '\n' >>BENCHMARKS.md
python3 bench/python_binding.py "$build" --markdown >>BENCHMARKS.md
[ -z "$web_section" ] || printf '\n%s\n' "$web_section" >>BENCHMARKS.md
rm -f "$run"/*.wav
echo "BENCHMARKS.md written" >&2
