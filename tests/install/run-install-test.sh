#!/bin/sh
# Installs the build tree under a prefix other than the one it was configured
# for, builds the consumer once through pkg-config and once through
# find_package against that prefix, and checks that each writes a WAV spoken
# with the installed voice, found beside the installed library (ORVENA_DATA is
# never set). A second install through DESTDIR must put every file under
# DESTDIR/prefix; that tree, moved elsewhere, must still speak, and with the
# voice lying beside it rather than the configured one.
# Usage: run-install-test.sh BUILD_DIR C_COMPILER
set -eu
build=$1
cc=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
unset ORVENA_DATA ORVENA_VOICES

fail() { echo "$*"; exit 1; }

configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
[ -n "$configured" ] || fail "no CMAKE_INSTALL_PREFIX in $build/CMakeCache.txt"
[ "$configured" != "$prefix" ] || fail "the test prefix is the configured one"

cmake --install "$build" --prefix "$prefix" >/dev/null
library=$(find "$prefix" -name 'liborvena.so.1')
[ -n "$library" ] || fail "liborvena.so.1 not installed under $prefix"
libdir=$(dirname "$library")
voice="$prefix/share/orvena/voices/default"
[ -f "$voice/daneshort.bin" ] || fail "voice not installed in $voice"
[ -f "$prefix/share/orvena/voices/ala/daneshort.bin" ] || fail "the second voice is not installed"

grep -F "$configured/" "$libdir/pkgconfig/orvena.pc" >/dev/null && fail "orvena.pc names $configured"

# BINARY, run with no LD_LIBRARY_PATH, loads the installed library.
check_loads_installed_library() {
    found=$(ldd "$1" | sed -n 's/^[[:space:]]*liborvena\.so\.1 => \(.*\) (0x.*$/\1/p')
    if [ -z "$found" ] || [ "$(readlink -f "$found")" != "$(readlink -f "$library")" ]; then
        fail "$1 does not load $library (it finds '$found')"
    fi
}

check_wav() {
    [ "$(head -c 4 "$1")" = RIFF ] || fail "$1 is not a WAV file"
    size=$(wc -c < "$1")
    [ "$size" -gt 10000 ] || fail "$1 holds too little audio ($size bytes)"
}

PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --exists orvena
flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs orvena)
case "$flags" in
    *"-I$prefix/"*"-L$prefix/"* | *"-L$prefix/"*"-I$prefix/"*) ;;
    *) fail "pkg-config names another prefix: $flags" ;;
esac
# shellcheck disable=SC2086
"$cc" -o "$work/consumer-pc" "$here/consumer.c" $flags
LD_LIBRARY_PATH="$libdir" "$work/consumer-pc" "$work/pc.wav" >/dev/null
check_wav "$work/pc.wav"

cmake -S "$here" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_C_COMPILER="$cc" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
check_loads_installed_library "$work/cmake-build/consumer"
"$work/cmake-build/consumer" "$work/cmake.wav" >/dev/null
check_wav "$work/cmake.wav"
cmp "$work/pc.wav" "$work/cmake.wav"

# The installed command and module find the library beside them.
if [ -x "$prefix/bin/orvena" ]; then
    check_loads_installed_library "$prefix/bin/orvena"
    "$prefix/bin/orvena" -o "$work/cli.wav" "Dzień dobry." || fail "the installed orvena does not speak"
    check_wav "$work/cli.wav"
    # The installed voices, by name, with no variable pointing at them.
    listed=$("$prefix/bin/orvena" --list-voices) || fail "the installed orvena lists no voices"
    echo "$listed" | grep -q "^ala  *female" || fail "the installed voices lack ala: $listed"
    echo "$listed" | grep -q "^default  *male" || fail "the installed voices lack default: $listed"
    "$prefix/bin/orvena" --voice ala -o "$work/cli-ala.wav" "Dzień dobry." || fail "the installed orvena does not speak with ala"
    "$prefix/bin/orvena" --voice "$prefix/share/orvena/voices/ala" -o "$work/cli-ala-dir.wav" "Dzień dobry."
    cmp "$work/cli-ala.wav" "$work/cli-ala-dir.wav" || fail "--voice ala is not the installed ala"
fi
module=$(find "$prefix" -name sd_orvena -type f)
if [ -n "$module" ]; then
    check_loads_installed_library "$module"
fi

# DESTDIR: every file under DESTDIR/prefix, nothing elsewhere.
stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /opt/orvena-elsewhere >/dev/null
outside=$(find "$stage" -mindepth 1 ! -path "$stage/opt" ! -path "$stage/opt/orvena-elsewhere" \
    ! -path "$stage/opt/orvena-elsewhere/*")
[ -z "$outside" ] || fail "installed outside DESTDIR/prefix: $outside"
grep -F "$stage" "$stage/opt/orvena-elsewhere/share/orvena/speech-dispatcher/speechd-orvena.conf" >/dev/null &&
    fail "speechd-orvena.conf names DESTDIR"

# The tree moved elsewhere, its voice replaced by the second voice: the
# consumer must speak with the voice beside the library, not with the
# configured one.
moved="$work/moved"
mv "$stage/opt/orvena-elsewhere" "$moved"
moved_libdir="$moved/${libdir#"$prefix/"}"
cp "$moved/share/orvena/voices/ala/"*.bin "$moved/share/orvena/voices/default/"
LD_LIBRARY_PATH="$moved_libdir" "$work/consumer-pc" "$work/moved.wav" >/dev/null
check_wav "$work/moved.wav"
LD_LIBRARY_PATH="$libdir" ORVENA_DATA="$prefix/share/orvena/voices/ala" "$work/consumer-pc" "$work/ala.wav" >/dev/null
cmp "$work/moved.wav" "$work/ala.wav" || fail "the moved library did not speak with the voice beside it"
if cmp -s "$work/moved.wav" "$work/pc.wav"; then
    fail "the second voice speaks exactly like the first: the test cannot tell them apart"
fi
echo "installed library, headers, pkg-config file, CMake package and voice work under a changed and a moved prefix"
