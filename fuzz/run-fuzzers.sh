#!/bin/sh
# Builds the fuzz targets (fuzz preset) and runs them side by side for a
# bounded time, each from its committed corpus: the hand-written seeds and
# the inputs earlier runs merged back. Fails when any target finds a fault;
# the input that caused it is left in the findings directory.
#
#   FUZZ_SECONDS       seconds each target runs (default 60)
#   FUZZ_WALL_SECONDS  instead of FUZZ_SECONDS: the wall time the fuzzing
#                      may take in all (the build and a merge come on top);
#                      each target runs as long as its turn allows
#   FUZZ_CORES         fuzzing processes at once, all targets together
#                      (default: the machine's processors)
#   FUZZ_JOBS          processes per target (default: the cores shared out
#                      among the targets that run together)
#   FUZZ_TARGETS       targets to run (default: every one with a corpus)
#   FUZZ_TIMEOUT       seconds one input may take before it counts as a
#                      finding (default 10)
#   FUZZ_MERGE         1: merge the new coverage back into
#                      fuzz/corpus/<target>/, minimised, to be committed;
#                      only: merge what earlier runs grew, without fuzzing
#   FUZZ_KEEP_GOING    1: record each finding and fuzz on (the run still fails)
#   FUZZ_WORK          where the grown corpora, findings and logs are kept
#                      (default build-fuzz/fuzz-work; kept between runs)
#
# The targets run in turns of at most FUZZ_CORES processes, so that no
# input is slowed past its timeout by a crowded machine.
set -eu
cd "$(dirname "$0")/.."

cores=${FUZZ_CORES:-$(nproc)}
timeout=${FUZZ_TIMEOUT:-10}
work=${FUZZ_WORK:-build-fuzz/fuzz-work}
keep_going=${FUZZ_KEEP_GOING:-0}
merge=${FUZZ_MERGE:-0}
rss_limit=2560
most_merged=300

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$cores"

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
count=0
for target in $targets; do
    count=$((count + 1))
done

# Turns: as many targets at once as the cores hold, the targets shared out
# evenly among the turns, and a turn's cores among its targets.
if [ -n "${FUZZ_JOBS:-}" ]; then
    per_turn=$((cores / FUZZ_JOBS))
    [ "$per_turn" -ge 1 ] || per_turn=1
    turns=$(((count + per_turn - 1) / per_turn))
else
    turns=$(((count + cores - 1) / cores))
    per_turn=$(((count + turns - 1) / turns))
fi
if [ -n "${FUZZ_WALL_SECONDS:-}" ]; then
    seconds=$((FUZZ_WALL_SECONDS / turns))
else
    seconds=${FUZZ_SECONDS:-60}
fi

# A merged input is named for the SHA-1 of its bytes; any other file of a
# corpus is a hand-written seed.
is_merged() {
    printf '%s\n' "$1" | grep -Eq '^[0-9a-f]{40}$'
}

# Fuzzes target $1 with $2 processes; its status is the fuzzer's.
fuzz_target() {
    dir=$work/$1
    binary=build-fuzz/fuzz/$1
    committed=fuzz/corpus/$1
    processes=$2
    set -- -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_limit" -print_final_stats=1 \
        -artifact_prefix="$dir/findings/"
    if [ "$processes" -gt 1 ] || [ "$keep_going" = 1 ]; then
        # Fork mode: child processes share the corpus. A timeout or running
        # out of memory is a finding here as it is for one process.
        ignore=0
        [ "$keep_going" = 1 ] && ignore=1
        set -- "$@" -fork="$processes" -ignore_crashes="$ignore" -ignore_timeouts="$ignore" -ignore_ooms="$ignore"
    fi
    "$binary" "$@" "$dir/corpus" "$committed" >"$dir/last-run.log" 2>&1
}

# What a run did: executions (one process prints its totals, fork mode its
# progress lines), the corpus it reached, its findings.
report() {
    dir=$work/$1
    log=$dir/last-run.log
    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    if [ -z "$executions" ]; then
        executions=$(sed -n 's/^#\([0-9]*\):* .*/\1/p' "$log" | tail -n 1)
    fi
    corpus=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' "$log" | tail -n 1)
    findings=$(find "$dir/findings" -type f -newer "$dir/started" | wc -l)
    echo "== $1: ${executions:-?} executions in ${seconds}s, $2 process(es), corpus ${corpus:-?}, findings $findings"
}

# The inputs of corpus directory $1 that were merged, one a line.
merged_in() {
    for file in "$1"/*; do
        if is_merged "$(basename "$file")"; then echo "$file"; fi
    done
}

# Chooses into directory $2, which holds the seeds of target $1, the fewest
# inputs of the committed and the grown corpus that reach all they reach
# beyond the seeds; $3 is -use_counters=1 (edges and their hit counts) or
# -use_counters=0 (edges alone).
choose_inputs() {
    rm -rf "$2"
    mkdir "$2"
    for file in "fuzz/corpus/$1"/*; do
        is_merged "$(basename "$file")" || cp "$file" "$2/"
    done
    "build-fuzz/fuzz/$1" -set_cover_merge=1 "$3" -timeout="$timeout" -rss_limit_mb="$rss_limit" \
        "$2" "fuzz/corpus/$1" "$work/$1/corpus" >"$work/$1/merge.log" 2>&1
}

# Merges the corpus a run grew into the committed one. The seeds stay as
# written; the merged inputs are chosen anew, so that the committed corpus
# stays small: those that reach every edge and hit count the seeds do not,
# or, when they are more than most_merged, those that reach every edge.
merge_target() {
    committed=fuzz/corpus/$1
    chosen=$TMPDIR/chosen-$1
    if ! choose_inputs "$1" "$chosen" -use_counters=1 ||
        { [ "$(merged_in "$chosen" | wc -l)" -gt "$most_merged" ] &&
              ! choose_inputs "$1" "$chosen" -use_counters=0; }; then
        echo "== $1: merge failed (log: $work/$1/merge.log)" >&2
        return 1
    fi
    merged_in "$committed" | while read -r file; do rm "$file"; done
    merged_in "$chosen" | while read -r file; do cp "$file" "$committed/"; done
    echo "== $1: committed corpus $(find "$committed" -type f | wc -l) files" \
        "($(merged_in "$committed" | wc -l) merged), $(cat "$committed"/* | wc -c) bytes"
}

status=0
if [ "$merge" = only ]; then
    set --
else
    echo "== fuzzing $count targets for ${seconds}s each, in $turns turn(s) of up to $per_turn on $cores cores"
    # The targets are a list of words.
    # shellcheck disable=SC2086
    set -- $targets
fi
while [ $# -gt 0 ]; do
    # One turn: its targets in the background, its cores shared among them.
    in_turn=$per_turn
    [ "$in_turn" -le $# ] || in_turn=$#
    running=""
    index=0
    while [ "$index" -lt "$in_turn" ]; do
        target=$1
        shift
        jobs=${FUZZ_JOBS:-$((cores / in_turn + (index < cores % in_turn ? 1 : 0)))}
        index=$((index + 1))
        if [ ! -x "build-fuzz/fuzz/$target" ]; then
            # A target with seeds that was not built is a failure, not a pass.
            echo "== $target: not built" >&2
            status=1
            continue
        fi
        mkdir -p "$work/$target/corpus" "$work/$target/findings"
        touch "$work/$target/started"
        fuzz_target "$target" "$jobs" &
        running="$running $target:$jobs:$!"
    done
    for entry in $running; do
        target=${entry%%:*}
        jobs=${entry#*:}
        jobs=${jobs%%:*}
        if wait "${entry##*:}"; then failed=0; else failed=1; fi
        report "$target" "$jobs"
        if [ "$failed" = 1 ] || [ -n "$(find "$work/$target/findings" -type f -newer "$work/$target/started")" ]; then
            status=1
            tail -n 40 "$work/$target/last-run.log"
            echo "== $target: FINDING (log: $work/$target/last-run.log, inputs: $work/$target/findings/)"
        fi
    done
done

if [ "$merge" != 0 ]; then
    for target in $targets; do
        [ -x "build-fuzz/fuzz/$target" ] && merge_target "$target" || status=1
    done
fi
exit $status
