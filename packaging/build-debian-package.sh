#!/bin/sh
# Builds the Debian packages from a clean build directory:
#
#   packaging/build-debian-package.sh [DIR]      (DIR defaults to build-deb)
#
# leaves in DIR
#   orvena_<version>_<arch>.deb      the library, the orvena command, the
#                                    speech-dispatcher module and its
#                                    configuration, the voices, the Python
#                                    binding with the command's files for
#                                    it (liborvena-files), the manual
#   orvena-dev_<version>_<arch>.deb  the headers, orvena.pc, the CMake package
#   orvena-server_<version>_<arch>.deb  orvena-server, its manual and its
#                                    systemd unit (not enabled)
#
# The build is configured for /usr with Debian's compiler flags, installed
# component by component (runtime, development) into staging trees, and
# each tree is made a package with dpkg-deb: binaries stripped, the manual
# and the changelog compressed, dependencies from dpkg-shlibdeps, md5sums,
# every file owned by root. Needs cmake, g++, dpkg-dev and binutils.
set -eu
umask 022
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${1:-$source_dir/build-deb}")
packaging="$source_dir/packaging/deb"

fail() {
  echo "build-debian-package: $*" >&2
  exit 1
}

for tool in cmake dpkg-deb dpkg-shlibdeps dpkg-buildflags dpkg-architecture dpkg-parsechangelog strip gzip; do
  command -v "$tool" >/dev/null || fail "$tool is missing (apt-get install cmake g++ dpkg-dev binutils)"
done

# The package's version is the changelog's; the upstream part must be the
# project's own.
version=$(dpkg-parsechangelog -l "$packaging/changelog" -S Version)
arch=$(dpkg --print-architecture)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

rm -rf "$work"
mkdir -p "$work"
build="$work/build"

# Debian's flags (hardening included); the preprocessor's go with the
# compiler's, since CMake reads no CPPFLAGS.
eval "$(cd "$source_dir" && DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
export CFLAGS="$CFLAGS $CPPFLAGS" CXXFLAGS="$CXXFLAGS $CPPFLAGS"
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_TOOLS=OFF -DORVENA_BUILD_SERVER=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

project_version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ "${version%-*}" = "$project_version" ] ||
  fail "the changelog's version $version is not the project's $project_version (packaging/deb/changelog)"

# dpkg-shlibdeps reads the packages from debian/ of its working directory.
stage_of() { echo "$work/debian/$1"; }
for component in runtime development server; do
  DESTDIR="$work/debian/$component" cmake --install "$build" --component "$component" >/dev/null
done
mv "$work/debian/runtime" "$(stage_of orvena)"
mv "$work/debian/development" "$(stage_of orvena-dev)"
mv "$work/debian/server" "$(stage_of orvena-server)"

# Every installed file belongs to one of the two packages.
DESTDIR="$work/everything" cmake --install "$build" >/dev/null
(cd "$work/everything" && find . ! -type d | sort) >"$work/everything.list"
for package in orvena orvena-dev orvena-server; do
  (cd "$(stage_of "$package")" && find . ! -type d)
done | sort >"$work/packaged.list"
if ! cmp -s "$work/everything.list" "$work/packaged.list"; then
  diff "$work/everything.list" "$work/packaged.list" >&2 || true
  fail "files installed outside the runtime, development and server components"
fi
rm -rf "$work/everything" "$work/everything.list" "$work/packaged.list"

is_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

# What every package has: the licence, the changelog, no debugging
# symbols, sane permissions.
finish_tree() {
  tree=$1
  package=$2
  doc="$tree/usr/share/doc/$package"
  mkdir -p "$doc"
  cp "$source_dir/packaging/copyright" "$doc/copyright"
  gzip -9nc "$packaging/changelog" >"$doc/changelog.Debian.gz"
  mkdir -p "$tree/usr/share/lintian/overrides"
  cp "$packaging/$package.lintian-overrides" "$tree/usr/share/lintian/overrides/$package"
  find "$tree" -type f | while read -r file; do
    if is_elf "$file"; then
      case "$file" in
        *.so*) strip --remove-section=.comment --remove-section=.note --strip-unneeded "$file" ;;
        *) strip --remove-section=.comment --remove-section=.note "$file" ;;
      esac
    fi
  done
  find "$tree" -type d -exec chmod 0755 {} +
  find "$tree" -type f -exec chmod go-w {} +
}

# The control file of a package; the caller gives its own fields.
write_control() {
  tree=$1
  mkdir -p "$tree/DEBIAN"
  size=$(du -sk --exclude=DEBIAN "$tree" | cut -f1)
  {
    cat
    echo "Version: $version"
    echo "Architecture: $arch"
    echo "Maintainer: Orvena developers <orvena@users.noreply.github.com>"
    echo "Installed-Size: $size"
  } >"$tree/DEBIAN/control"
  (cd "$tree" && find . -path ./DEBIAN -prune -o -type f -printf '%P\n' | LC_ALL=C sort |
    while read -r file; do md5sum "$file"; done) >"$tree/DEBIAN/md5sums"
  chmod 0644 "$tree/DEBIAN/control" "$tree/DEBIAN/md5sums"
}

# --- orvena -----------------------------------------------------------------
runtime=$(stage_of orvena)
[ -f "$runtime/usr/lib/$multiarch/liborvena.so.$project_version" ] ||
  fail "the library is not in /usr/lib/$multiarch"
gzip -9n "$runtime/usr/share/man/man1/orvena.1"
# The module's configuration, where speech-dispatcher reads a module's
# settings (a configuration file the administrator may change).
mkdir -p "$runtime/etc/speech-dispatcher/modules"
cp "$source_dir/packaging/speech-dispatcher/sd_orvena.conf" "$runtime/etc/speech-dispatcher/modules/orvena.conf"
finish_tree "$runtime" orvena

mkdir -p "$runtime/DEBIAN"
soversion=${project_version%%.*}
echo "liborvena $soversion orvena (>= ${version%-*})" >"$runtime/DEBIAN/shlibs"
echo "activate-noawait ldconfig" >"$runtime/DEBIAN/triggers"
echo "/etc/speech-dispatcher/modules/orvena.conf" >"$runtime/DEBIAN/conffiles"
install -m 0755 "$packaging/orvena.prerm" "$runtime/DEBIAN/prerm"
chmod 0644 "$runtime/DEBIAN/shlibs" "$runtime/DEBIAN/triggers" "$runtime/DEBIAN/conffiles"

elves=$(find "$runtime" -path "$runtime/DEBIAN" -prune -o -type f -print | while read -r file; do
  if is_elf "$file"; then echo "$file"; fi
done)
[ -n "$elves" ] || fail "no binaries in the runtime package"
# shellcheck disable=SC2086  # one argument per binary
shlib_depends=$(cd "$work" && printf 'Source: orvena\n\nPackage: orvena\nArchitecture: any\n' >debian/control &&
  dpkg-shlibdeps -O -xorvena "-l$runtime/usr/lib/$multiarch" $elves | sed -n 's/^shlibs:Depends=//p')
rm -f "$work/debian/control"
[ -n "$shlib_depends" ] || fail "dpkg-shlibdeps found no dependencies"

write_control "$runtime" <<EOF
Package: orvena
Section: sound
Priority: optional
Depends: $shlib_depends, python3
Recommends: speech-dispatcher
Suggests: pipewire-bin | pulseaudio-utils | alsa-utils
Description: speech synthesiser for Polish
 A small rule-based concatenative speech synthesiser for Polish text, with
 SSML, index marks, numbers, dates and abbreviations read out, and a tempo
 from half to six times the normal speed with the pitch kept.
 .
 This package holds the shared library, the orvena command, the
 speech-dispatcher output module (spd-say -o orvena), the voices and the
 Python binding, which saves Opus, Ogg Vorbis, MP3 and FLAC files through
 the command's own encoders.
EOF

# --- orvena-dev ---------------------------------------------------------------
dev=$(stage_of orvena-dev)
finish_tree "$dev" orvena-dev
write_control "$dev" <<EOF
Package: orvena-dev
Section: libdevel
Priority: optional
Depends: orvena (= $version)
Description: speech synthesiser for Polish - development files
 A small rule-based concatenative speech synthesiser for Polish text.
 .
 This package holds the C headers, the pkg-config file and the CMake
 package for programs that speak through the library.
EOF

# --- orvena-server -------------------------------------------------------------
server=$(stage_of orvena-server)
gzip -9n "$server/usr/share/man/man1/orvena-server.1"
mkdir -p "$server/etc/default"
cp "$source_dir/packaging/systemd/orvena-server.default" "$server/etc/default/orvena-server"
finish_tree "$server" orvena-server
mkdir -p "$server/DEBIAN"
echo "/etc/default/orvena-server" >"$server/DEBIAN/conffiles"
chmod 0644 "$server/DEBIAN/conffiles"
server_depends=$(cd "$work" && printf 'Source: orvena\n\nPackage: orvena-server\nArchitecture: any\n' >debian/control &&
  dpkg-shlibdeps -O -xorvena-server "-l$runtime/usr/lib/$multiarch" "$server/usr/bin/orvena-server" |
  sed -n 's/^shlibs:Depends=//p')
rm -f "$work/debian/control"
[ -n "$server_depends" ] || fail "dpkg-shlibdeps found no dependencies of the server"
write_control "$server" <<EOF
Package: orvena-server
Section: sound
Priority: optional
Depends: $server_depends, orvena (= $version)
Description: speech synthesiser for Polish - speech server
 A small rule-based concatenative speech synthesiser for Polish text.
 .
 This package holds orvena-server, which speaks over an OpenAI-style HTTP
 endpoint and Home Assistant's Wyoming protocol, and its systemd unit
 (sandboxed, loopback only; not enabled on installation).
EOF

for package in orvena orvena-dev orvena-server; do
  dpkg-deb --root-owner-group -Zxz --build "$(stage_of "$package")" "$work/${package}_${version}_${arch}.deb" >/dev/null
  echo "$work/${package}_${version}_${arch}.deb"
done
