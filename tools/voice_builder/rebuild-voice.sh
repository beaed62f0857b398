#!/bin/sh
# Rebuilds every voice from its sources into a temporary directory,
# validates and evaluates it, and compares its bytes with the shipped one:
# each voice under voices/ (whose voice.txt names its espeak-ng source
# voice, a file of espeak-voice/, and its glottal period, and may ask for
# short voiced releases with voiced-releases=short). A voice that misses
# the pitch-following target at any setting fails its build. Needs espeak-ng,
# libespeak-ng-dev, libsoxr-dev, libfftw3-dev, zlib1g-dev, sox and wpolish
# (Debian 12 is the reference: the espeak-ng version and the word list
# decide the bytes).
#
#   tools/voice_builder/rebuild-voice.sh [DIR...]            rebuild, validate, evaluate, compare
#   tools/voice_builder/rebuild-voice.sh --strict [DIR...]   the same, and fail when an evaluation misses its targets
#   tools/voice_builder/rebuild-voice.sh --update [DIR...]   rebuild, validate, evaluate, then copy each new voice in place
#
# DIR (voices/NAME) limits it to those voices; all of them without.
# Exit status: 0 when every rebuilt voice is valid and byte for byte the
# shipped one (with --strict: and every evaluation meets its targets).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mode=
case "${1:-}" in
    --strict|--update) mode=$1; shift ;;
esac
voices="$*"
if [ -z "$voices" ]; then
    for d in "$root"/voices/*/; do
        if [ -f "$d/voice.txt" ]; then
            voices="$voices voices/$(basename "$d")"
        fi
    done
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/orvena-voice.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_TOOLS=ON \
      -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_CLI=OFF >/dev/null
cmake --build "$work/build" --target orvena-voice-builder -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
builder="$work/build/tools/voice_builder/orvena-voice-builder"
files="daneshort.bin adrlong.bin intershort.bin dlugkaj.bin lenkaj.bin units.txt"

# The value of key in a voice description (key=value lines).
described() {
    sed -n "s/^$2=//p" "$1" | head -n 1
}

status=0
evaluation=0
for dir in $voices; do
    shipped="$root/$dir"
    out="$work/$(echo "$dir" | tr / _)"
    if [ ! -f "$shipped/voice.txt" ]; then
        echo "$dir has no voice.txt"
        exit 1
    fi
    source_voice=$(described "$shipped/voice.txt" espeak-voice)
    period=$(described "$shipped/voice.txt" period)
    if [ -z "$source_voice" ] || [ -z "$period" ]; then
        echo "$dir/voice.txt names no espeak-voice or period"
        exit 1
    fi
    set -- --source-voice "$here/espeak-voice/$source_voice" --period "$period"
    if [ "$(described "$shipped/voice.txt" voiced-releases)" = short ]; then
        set -- "$@" --short-voiced-releases
    fi
    echo "== $dir"
    "$builder" build "$out/voice" "$@"
    "$builder" validate "$out/voice"
    "$builder" evaluate "$out/voice" "$out/evaluation" "$@" --no-pictures || evaluation=1
    if [ "$mode" = "--update" ]; then
        mkdir -p "$shipped"
        for f in $files; do
            cp "$out/voice/$f" "$shipped/$f"
        done
        echo "$dir updated"
        continue
    fi
    same=0
    for f in $files; do
        cmp "$out/voice/$f" "$shipped/$f" || same=1
    done
    if [ $same -eq 0 ]; then
        echo "the rebuilt $dir is byte for byte the shipped one"
    else
        echo "the rebuilt $dir differs from the shipped one"
        status=1
    fi
done
[ "$mode" = "--update" ] && exit 0
[ $evaluation -eq 0 ] || echo "an evaluation misses its targets"
if [ "$mode" = "--strict" ] && [ $status -eq 0 ]; then
    exit $evaluation
fi
exit $status
