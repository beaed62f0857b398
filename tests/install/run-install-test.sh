#!/bin/sh
# Installs the build tree into a temporary prefix, builds the consumer once
# through pkg-config and once through find_package, and checks that each
# writes a WAV spoken with the installed voice.
# Usage: run-install-test.sh BUILD_DIR C_COMPILER
set -eu
build=$1
cc=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(dirname "$(find "$prefix" -name 'liborvena.so.1' | head -n 1)")
voice="$prefix/share/orvena/voice"
[ -f "$voice/daneshort.bin" ] || { echo "voice not installed in $voice"; exit 1; }

check_wav() {
    [ "$(head -c 4 "$1")" = RIFF ] || { echo "$1 is not a WAV file"; exit 1; }
    size=$(wc -c < "$1")
    [ "$size" -gt 10000 ] || { echo "$1 holds too little audio ($size bytes)"; exit 1; }
}

PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --exists orvena
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs orvena)
# shellcheck disable=SC2086
"$cc" -o "$work/consumer-pc" "$here/consumer.c" $flags
LD_LIBRARY_PATH="$libdir" ORVENA_DATA="$voice" "$work/consumer-pc" "$work/pc.wav"
check_wav "$work/pc.wav"

cmake -S "$here" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
ORVENA_DATA="$voice" "$work/cmake-build/consumer" "$work/cmake.wav"
check_wav "$work/cmake.wav"
cmp "$work/pc.wav" "$work/cmake.wav"
echo "installed library, headers, pkg-config file, CMake package and voice work"
