#!/bin/sh
# Builds the native side (library, test host, voice writer, command) in BUILD_DIR
# (default: build), then lets ctest cross-build orvena.dll and compare it
# under Wine with the native library. Extra arguments go to ctest.
#
#   windows/run-wine-tests.sh [BUILD_DIR] [ctest options...]
#
# Without the MinGW-w64 cross compiler or Wine the tests report themselves
# as skipped.
set -e
cd "$(dirname "$0")/.."
build=${1:-build}
[ $# -gt 0 ] && shift
cmake -S . -B "$build" -DORVENA_BUILD_TESTS=ON >/dev/null
targets="orvena orvena_test_host orvena_write_fixture_voice orvena_sapi_reference"
# The orvena command too, when this build has it.
if cmake --build "$build" --target help | grep -q orvena_cli; then
  targets="$targets orvena_cli"
fi
cmake --build "$build" -j "$(nproc)" --target $targets
ctest --test-dir "$build" -L wine --output-on-failure "$@"
