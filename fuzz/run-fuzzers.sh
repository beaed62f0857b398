#!/bin/sh
# Builds the fuzz targets (fuzz preset) and runs each for a bounded time,
# starting from the seed corpus. Fails on the first finding; the input that
# caused it is left in the findings directory.
#
#   FUZZ_SECONDS   seconds per target (default 60)
#   FUZZ_TIMEOUT   seconds one input may take before it counts as a finding (default 10)
#   FUZZ_TARGETS   targets to run (default: all that were built)
#   FUZZ_JOBS      parallel fuzzing processes per target (default 1)
#   FUZZ_WORK      where the growing corpora and findings are kept
#                  (default build-fuzz/fuzz-work; kept between runs)
set -eu
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
timeout=${FUZZ_TIMEOUT:-10}
jobs=${FUZZ_JOBS:-1}
work=${FUZZ_WORK:-build-fuzz/fuzz-work}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

# The targets write voice files into a temporary directory on every input;
# memory-backed storage keeps that cheap. Removed when the script ends.
scratch_parent=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch_parent=/dev/shm
fi
TMPDIR=$(mktemp -d "$scratch_parent/orvena-fuzz-XXXXXX")
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT INT TERM

targets=${FUZZ_TARGETS:-$(for t in fuzz/corpus/*/; do basename "$t"; done)}
status=0
for target in $targets; do
    binary=build-fuzz/fuzz/$target
    if [ ! -x "$binary" ]; then
        # A target with seeds that was not built is a failure, not a pass.
        echo "== $target: not built" >&2
        status=1
        continue
    fi
    mkdir -p "$work/$target/corpus" "$work/$target/findings"
    echo "== $target: ${seconds}s"
    log="$work/$target/last-run.log"
    parallel=""
    if [ "$jobs" -gt 1 ]; then
        # Fork mode: child processes share the corpus, a crash still stops the run.
        parallel="-fork=$jobs"
    fi
    # shellcheck disable=SC2086
    if "$binary" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2560 \
        $parallel -print_final_stats=1 \
        -artifact_prefix="$work/$target/findings/" \
        "$work/$target/corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        # One process prints its totals; fork mode its last progress line.
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$log" ||
            grep -E '^#[0-9]+: cov' "$log" | tail -n 1 || true
    else
        status=1
        tail -n 40 "$log"
        echo "== $target: FINDING (log: $log, inputs: $work/$target/findings/)"
    fi
done
exit $status
