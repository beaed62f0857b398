#!/bin/sh
# Rebuilds the default voice from its sources into a temporary directory,
# validates and evaluates it, and compares its bytes with the voice in
# voice/. Needs espeak-ng, libespeak-ng-dev, libsoxr-dev, libfftw3-dev, sox
# and wpolish (Debian 12 is the reference: the espeak-ng version and the
# word list decide the bytes).
#
#   tools/voice_builder/rebuild-voice.sh            rebuild, validate, evaluate, compare
#   tools/voice_builder/rebuild-voice.sh --strict   the same, and fail when the evaluation misses its targets
#   tools/voice_builder/rebuild-voice.sh --update   rebuild, validate, evaluate, then copy the new voice into voice/
#
# Exit status: 0 when the rebuilt voice is valid and byte for byte the
# shipped one (with --strict: and the evaluation meets its targets).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/orvena-voice.XXXXXX")
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_TOOLS=ON \
      -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_CLI=OFF >/dev/null
cmake --build "$work/build" --target orvena-voice-builder -j"$(nproc 2>/dev/null || echo 2)" >/dev/null
builder="$work/build/tools/voice_builder/orvena-voice-builder"

"$builder" build "$work/voice"
"$builder" validate "$work/voice"
evaluation=0
"$builder" evaluate "$work/voice" "$work/evaluation" --no-pictures || evaluation=1

status=0
for f in daneshort.bin adrlong.bin intershort.bin dlugkaj.bin lenkaj.bin units.txt; do
    if ! cmp "$work/voice/$f" "$root/voice/$f"; then
        status=1
    fi
done
if [ "${1:-}" = "--update" ]; then
    for f in daneshort.bin adrlong.bin intershort.bin dlugkaj.bin lenkaj.bin units.txt; do
        cp "$work/voice/$f" "$root/voice/$f"
    done
    echo "voice/ updated"
    exit 0
fi
if [ $status -eq 0 ]; then
    echo "the rebuilt voice is byte for byte the shipped one"
else
    echo "the rebuilt voice differs from the shipped one"
fi
[ $evaluation -eq 0 ] || echo "the evaluation misses its targets"
if [ "${1:-}" = "--strict" ] && [ $status -eq 0 ]; then
    exit $evaluation
fi
exit $status
