#!/bin/sh
# Builds the Debian packages from a clean build directory, checks them with
# lintian (any error fails), installs them with apt-get, speaks with the
# installed command, the Python binding, a program built against orvena-dev,
# the installed speech server
# and speech-dispatcher with the installed module, then purges them and
# checks that no file of theirs is left. Installs into the system: run as
# root on a machine meant for it (CI). Any failure ends the script with a
# message and a non-zero status, and the packages are purged on the way out.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
export DEBIAN_FRONTEND=noninteractive
# As on a fresh system: the binding imported as root leaves its byte code.
unset ORVENA_DATA ORVENA_LIBRARY PYTHONPATH LD_LIBRARY_PATH PYTHONDONTWRITEBYTECODE

fail() {
  echo "test-debian-package: FAILED: $*" >&2
  exit 1
}

[ "$(id -u)" = 0 ] || fail "must run as root: it installs and removes the packages"
for tool in lintian apt-get dpkg-query /usr/bin/python3 cc pkg-config spd-say speech-dispatcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done
# Known to dpkg in any state but purged (removed but configured counts).
installed() {
  state=$(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null || true)
  [ -n "$state" ] && [ "$state" != not-installed ]
}
for package in orvena orvena-dev orvena-server; do
  installed "$package" && fail "$package is installed already; remove it first"
done

work=$(mktemp -d)
purge() {
  for package in orvena-server orvena-dev orvena; do
    if installed "$package"; then apt-get remove --purge -y -qq "$package" >/dev/null || true; fi
  done
}
clean_up() {
  status=$?
  purge
  rm -rf "$work"
  exit "$status"
}
trap clean_up EXIT
trap 'exit 1' INT TERM

echo "== build the packages"
"$here/build-debian-package.sh" "$work/deb" >"$work/build.log" 2>&1 || {
  tail -50 "$work/build.log" >&2
  fail "the packages did not build"
}
deb=$(ls "$work"/deb/orvena_*.deb)
dev=$(ls "$work"/deb/orvena-dev_*.deb)
server=$(ls "$work"/deb/orvena-server_*.deb)
case "$(basename "$deb")" in
  orvena_*-*_"$(dpkg --print-architecture)".deb) ;;
  *) fail "the package is named $(basename "$deb")" ;;
esac

echo "== lintian"
lintian --fail-on error --info "$deb" "$dev" "$server" || fail "lintian reports errors"

echo "== install"
(cd "$work/deb" && apt-get install -y -qq "./$(basename "$deb")" "./$(basename "$dev")" "./$(basename "$server")" \
  >/dev/null) ||
  fail "apt-get could not install the packages"
dpkg --verify orvena orvena-dev orvena-server || fail "installed files differ from the packages' md5sums"
owned=$(dpkg-query -L orvena orvena-dev orvena-server | grep -vx '/\.')
non_root=$(echo "$owned" | while read -r path; do
  [ -e "$path" ] && [ "$(stat -c %U:%G "$path")" != root:root ] && echo "$path"
done || true)
[ -z "$non_root" ] || fail "files not owned by root: $non_root"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for path in /usr/bin/orvena /usr/lib/speech-dispatcher-modules/sd_orvena "/usr/lib/$multiarch/liborvena.so.1" \
    "/usr/lib/$multiarch/orvena/liborvena-files.so" \
    /usr/share/orvena/voices/default/daneshort.bin /usr/lib/python3/dist-packages/orvena/__init__.py \
    /usr/share/man/man1/orvena.1.gz /usr/share/doc/orvena/copyright /usr/share/doc/orvena/changelog.Debian.gz \
    /etc/speech-dispatcher/modules/orvena.conf /usr/include/orvena/orvena_text.h /usr/bin/orvena-server \
    /lib/systemd/system/orvena-server.service /etc/default/orvena-server /usr/share/man/man1/orvena-server.1.gz; do
  [ -e "$path" ] || fail "$path is not installed"
done

text="Zażółć gęślą jaźń; w Szczebrzeszynie chrząszcz brzmi w trzcinie."
cd "$work"

echo "== /usr/bin/orvena"
/usr/bin/orvena -o "$work/command.wav" "$text" || fail "the command could not speak"
# The installed voices by name: both listed, ala spoken with.
voices=$(/usr/bin/orvena --list-voices) || fail "the command lists no voices"
printf '%s\n' "$voices" | grep -q '^ala  *female' || fail "ala is not listed: $voices"
printf '%s\n' "$voices" | grep -q '^default  *male' || fail "default is not listed: $voices"
/usr/bin/orvena --voice ala -o "$work/ala.wav" "$text" || fail "the command could not speak with ala"
cmp -s "$work/ala.wav" "$work/command.wav" && fail "ala speaks as the default voice does"
# The WAV is 16-bit mono at the engine's rate, about a second per five
# words, and the same bytes as the Python binding gives for the text.
/usr/bin/python3 - "$work/command.wav" "$text" <<'EOF' || fail "the Python binding or the command's WAV is wrong"
import sys, wave
import orvena
path, text = sys.argv[1], sys.argv[2]
assert orvena.__file__.startswith("/usr/lib/python3/dist-packages/"), orvena.__file__
with wave.open(path) as w:
    assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 14000), w.getparams()
    seconds = w.getnframes() / w.getframerate()
    assert 1.5 < seconds < 15, f"{seconds} s of speech"
with open(path, "rb") as f:
    command = f.read()
assert orvena.speak(text).wav == command, "the binding and the command speak differently"
print(f"{seconds:.2f} s, the same from the binding")
# Files through the command's own library, installed beside the engine.
import os, pathlib, subprocess
saved = pathlib.Path(path).with_name("binding.opus")
orvena.save(text, saved, title="Próba")
decoded = subprocess.run(["ffmpeg", "-v", "error", "-i", str(saved), "-f", "s16le", "-ac", "1", "-ar", "14000", "-"],
                         capture_output=True, check=True).stdout
assert abs(len(decoded) - (len(command) - 44)) < (len(command) - 44) / 100, "the saved Opus is not the speech"
print(f"Engine.save: {saved.stat().st_size} bytes of Opus")
EOF

echo "== a program built against orvena-dev"
# shellcheck disable=SC2046  # pkg-config gives one argument per flag
cc -o "$work/consumer" "$here/../tests/install/consumer.c" $(pkg-config --cflags --libs orvena) ||
  fail "a program does not build with pkg-config's flags"
"$work/consumer" "$work/consumer.raw" >/dev/null || fail "the program could not speak"
[ "$(wc -c <"$work/consumer.raw")" -gt 10000 ] || fail "the program spoke too little"

echo "== speech-dispatcher with the installed module"
/usr/bin/python3 "$here/check-installed-module.py" || fail "speech-dispatcher did not speak with the installed module"

echo "== /usr/bin/orvena-server"
systemd-analyze verify /lib/systemd/system/orvena-server.service || fail "systemd does not take the server's unit"
/usr/bin/python3 - "$text" <<'EOF' || fail "the installed server did not speak as the command does"
import json, signal, socket, subprocess, sys, time, urllib.request
text = sys.argv[1]
with socket.socket() as s:
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
server = subprocess.Popen(["/usr/bin/orvena-server", f"--http=127.0.0.1:{port}", "--workers=1"])
try:
    for _ in range(200):
        try:
            with urllib.request.urlopen(f"http://127.0.0.1:{port}/health", timeout=5) as r:
                assert json.loads(r.read())["status"] == "ok"
            break
        except OSError:
            time.sleep(0.05)
    body = json.dumps({"input": text, "voice": "ala", "response_format": "wav"}).encode()
    with urllib.request.urlopen(urllib.request.Request(f"http://127.0.0.1:{port}/v1/audio/speech", body),
                                timeout=30) as r:
        wav = r.read()
    command = subprocess.run(["/usr/bin/orvena", "--voice", "ala", "--raw", text], check=True,
                             capture_output=True).stdout
    assert wav[44:] == command, "the server's samples differ from the command's"
finally:
    server.send_signal(signal.SIGTERM)
    assert server.wait(timeout=30) == 0
print("the server speaks as the command does, and stops cleanly")
EOF

echo "== purge"
apt-get remove --purge -y -qq orvena-server orvena-dev orvena >/dev/null || fail "apt-get could not remove the packages"
for package in orvena orvena-dev orvena-server; do
  installed "$package" && fail "$package is still known to dpkg ($(dpkg-query -W -f '${db:Status-Abbrev}' "$package"))"
done
left=$(echo "$owned" | while read -r path; do
  if [ -L "$path" ] || [ -f "$path" ]; then
    echo "$path"
  elif [ -d "$path" ] && ! dpkg-query -S "$path" >/dev/null 2>&1; then
    echo "$path"
  fi
done)
[ -z "$left" ] || fail "left behind after the purge: $left"
echo "test-debian-package: the packages build, pass lintian, install, speak and purge cleanly"
