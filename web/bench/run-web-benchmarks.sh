#!/bin/sh
# Measures the WebAssembly build against the native one and writes the
# "WebAssembly" section of BENCHMARKS.md. Builds the native tree in build/
# (with the web build inside it) unless BUILD names another.
set -eu
cd "$(dirname "$0")/../.."
build="$(realpath -m "${BUILD:-build}")"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVENA_BUILD_TESTS=ON -DORVENA_WEB_TESTS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target orvena_speak_reference orvena_cli orvena_wasm_build orvena_browser_deps >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
copies=400
long_copies=70
python3 bench/long_text.py "$copies" >"$work/text.txt"
python3 bench/long_text.py "$long_copies" >"$work/long.txt"
ORVENA_WEB_SITE="$build/wasm/web/site" \
ORVENA_REFERENCE="$build/orvena-speak-reference" \
ORVENA_CLI="$build/cli/orvena" \
ORVENA_BROWSER_DEPS="$build/web-test-deps" \
ORVENA_CHROMIUM="$(command -v chromium)" \
ORVENA_BENCH_TEXT="$work/text.txt" ORVENA_BENCH_LONG_TEXT="$work/long.txt" \
ORVENA_BENCH_COPIES="$copies" ORVENA_BENCH_LONG_COPIES="$long_copies" \
  node --expose-gc web/bench/measure.mjs >"$work/section.md"
# The section replaces the one there (up to the next section), or goes at
# the end.
if grep -q '^## WebAssembly' BENCHMARKS.md; then
  awk -v section="$work/section.md" '
    /^## WebAssembly/ { while ((getline line < section) > 0) print line; print ""; skip = 1; next }
    skip && /^## / { skip = 0 }
    !skip' BENCHMARKS.md >"$work/report.md"
else
  cp BENCHMARKS.md "$work/report.md"
  [ -z "$(tail -c1 "$work/report.md")" ] || echo >>"$work/report.md"
  tail -n1 "$work/report.md" | grep -q . && echo >>"$work/report.md"
  cat "$work/section.md" >>"$work/report.md"
fi
mv "$work/report.md" BENCHMARKS.md
echo "BENCHMARKS.md: WebAssembly section written" >&2
