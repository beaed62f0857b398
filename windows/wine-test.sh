#!/bin/sh
# One step of the Windows tests, run by ctest from a native build (label
# "wine"):
#
#   wine-test.sh STEP SOURCE_DIR STATE_DIR NATIVE_LIBRARY NATIVE_HOST VOICE_WRITER [NATIVE_CLI | SAPI_REFERENCE]
#
# Steps: cross-build, cross-build-cli, exports, prefix, prefix-cleanup, the
# scenarios fixture-voice, shipped-voice, missing-voice, short-voice,
# cli (the orvena command, orvena.exe against the native one) and sapi
# (orvena-sapi.dll registered, driven by its test host, against the native
# whole-text engine, and unregistered), with sapi-exports; and the 64-bit
# steps sapi-cross-build-64, prefix-64, prefix-cleanup-64, sapi-64; and
# installer and installer-64 (the installer and uninstaller, silent, in
# each prefix). Each scenario
# gives the Windows build a voice in the Wine prefix's c:/orvena-data/ (or
# none), gives the native build the same files through ORVENA_DATA, runs
# the same requests through both and wants identical files out.
#
# Exits 77 (skipped) when the cross compiler, objdump or Wine is missing.
set -eu

step=$1
source_dir=$2
state=$3
native_library=$4
native_host=$5
voice_writer=$6
native_cli=${7:-}

triplet=${ORVENA_MINGW_PREFIX:-i686-w64-mingw32}
cmake=${CMAKE_COMMAND:-cmake}
cross="$state/cross"

export WINEDEBUG=-all
export WINEARCH=win32
# Steps named ...-64 work in a 64-bit prefix of their own.
prefix_record="$state/prefix-path"
case "$step" in
*-64)
    export WINEARCH=win64
    prefix_record="$state/prefix64-path"
    ;;
esac
# No prompts for the .NET and browser runtimes while a prefix is made.
export WINEDLLOVERRIDES="mscoree=d;mshtml=d"

skip() {
    echo "skipped: $*"
    exit 77
}

need() {
    command -v "$1" >/dev/null 2>&1 || skip "$1 not found"
}

prefix_dir() {
    [ -f "$prefix_record" ] || skip "no Wine prefix (the prefix step did not run)"
    cat "$prefix_record"
}

# The requests: the hand-written list, then Polish words and sayings from
# the system's corpora when they are installed, with varying settings.
make_requests() {
    iconv -f UTF-8 -t CP1250 "$source_dir/windows/requests.txt"
    if [ -r /usr/share/dict/polish ]; then
        awk 'NR % 40000 == 7 {
                 printf "%d %d %d %s%s\n", (NR % 21) - 10, ((NR * 7) % 21) - 10, (NR * 13) % 101,
                        $0, (NR % 3 == 0) ? "?" : "."
             }' /usr/share/dict/polish | iconv -c -f UTF-8 -t CP1250
    fi
    fortunes=/usr/share/games/fortunes/pl/dowcipy
    if [ -r "$fortunes" ]; then
        awk 'length($0) > 3 && $0 != "%" && n < 60 { ++n; printf "%d %d 100 %s\n", n % 7 - 3, n % 5 - 2, $0 }' \
            "$fortunes" | iconv -c -f UTF-8 -t CP1250
    fi
}

# run_scenario: the data directory gets the files of $work/voice, or is
# missing when there is no $work/voice.
run_scenario() {
    prefix=$(prefix_dir)
    [ -f "$cross/orvena.dll" ] || skip "no cross-built orvena.dll"
    data="$prefix/prefix/drive_c/orvena-data"
    rm -rf "$data"
    if [ -d "$work/voice" ]; then
        cp -r "$work/voice" "$data"
        native_data="$work/voice"
    else
        mkdir -p "$work/empty"
        native_data="$work/empty"
    fi

    make_requests >"$work/requests.txt"
    mkdir -p "$work/native" "$work/windows"
    cp "$cross/orvena.dll" "$cross/windows/orvena_test_host.exe" "$work/"

    ORVENA_DATA="$native_data" "$native_host" "$native_library" "$work/requests.txt" "$work/native"
    # ORVENA_DATA, when a scenario sets decoy, must not move the Windows
    # build away from its fixed directory.
    (cd "$work" && ORVENA_DATA="${decoy:-}" WINEPREFIX="$prefix/prefix" \
        wine ./orvena_test_host.exe orvena.dll requests.txt windows)
    rm -rf "$data"

    if ! diff -r "$work/native" "$work/windows" >"$work/differences.txt"; then
        echo "the Windows build differs from the native build:"
        head -n 20 "$work/differences.txt"
        exit 1
    fi
    echo "$(grep -c . "$work/native/results.txt") requests, identical output"
}

# some_result_succeeded: with a usable voice the comparison covers
# produced images, not only failures.
some_result_succeeded() {
    grep -q " rc=0 " "$work/windows/results.txt" || { echo "no request succeeded"; exit 1; }
    echo "$(grep -c " rc=0 " "$work/windows/results.txt") of them produced an image"
}

# The images are large; a passing scenario keeps only its results.
drop_images() {
    rm -f "$work"/native/*.wav "$work"/windows/*.wav
}

# every_result_failed STATUS: every request returned -1, and every one
# that tried to load the voice stopped with STATUS (a null text first in
# the list never gets that far: status 0).
every_result_failed() {
    if grep -v " rc=-1 " "$work/windows/results.txt" | grep -q .; then
        echo "a request succeeded without a usable voice"
        exit 1
    fi
    if grep -v -e " load=$1 " -e " load=0 " "$work/windows/results.txt" | grep -q . ||
        ! tail -n 1 "$work/windows/results.txt" | grep -q " load=$1 "; then
        echo "the requests did not all stop at loading with status $1"
        exit 1
    fi
}

# check_sapi_exports OBJDUMP DLL MAGIC: the four COM entry points under
# their plain names, nothing else exported, only system DLLs imported.
check_sapi_exports() {
    "$1" -p "$2" >"$state/sapi-objdump.txt"
    grep -q "^Magic.*($3)" "$state/sapi-objdump.txt" || { echo "$2 is not $3"; exit 1; }
    names=$(awk '/^\[Ordinal\/Name Pointer\] Table/ { t = 1; next } t && /^[ \t]*\[/ { print $NF; next } t { t = 0 }' \
        "$state/sapi-objdump.txt" | sort | tr '\n' ' ')
    [ "$names" = "DllCanUnloadNow DllGetClassObject DllRegisterServer DllUnregisterServer " ] ||
        { echo "unexpected exports: $names"; exit 1; }
    for dll in $(awk '/DLL Name:/ { print tolower($3) }' "$state/sapi-objdump.txt" | sort -u); do
        case "$dll" in
        kernel32.dll | msvcrt.dll | advapi32.dll | ole32.dll) ;;
        *) echo "imports a DLL that is not part of the system: $dll"; exit 1 ;;
        esac
    done
    echo "$2: exports and imports as expected"
}

# references VOICES: what the native whole-text engine says with each
# voice of the source tree, found under VOICES as the engine's host finds
# it, into $work/native/<voice>.
references() {
    for voice in "$source_dir"/voices/*/; do
        folder=$(basename "$voice")
        mkdir -p "$work/native/$folder"
        "$sapi_reference" "$1/$folder" "$work/texts.txt" "$work/native/$folder"
    done
}

fresh_work() {
    work="$state/$1"
    rm -rf "$work"
    mkdir -p "$work"
}

case "$step" in
cross-build)
    # Nothing stale for the later steps when the cross compiler has gone.
    command -v "$triplet-g++" >/dev/null 2>&1 ||
        { rm -f "$cross/orvena.dll" "$cross/cli/orvena.exe"; skip "$triplet-g++ not found"; }
    with_cli=OFF
    [ -f "$source_dir/cli/main.cpp" ] && with_cli=ON
    "$cmake" -S "$source_dir" -B "$cross" \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/windows/toolchain-i686-mingw.cmake" \
        -DORVENA_MINGW_PREFIX="$triplet" -DCMAKE_BUILD_TYPE=Release \
        -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_CLI=$with_cli >"$state/cross-configure.log" ||
        { cat "$state/cross-configure.log"; exit 1; }
    "$cmake" --build "$cross" --target orvena orvena_test_host orvena_sapi orvena_sapi_test_host \
        orvena_spvoice_client -j 4
    ;;

cross-build-cli)
    [ -f "$source_dir/cli/main.cpp" ] || skip "no orvena command in the source tree"
    [ -f "$cross/orvena.dll" ] || skip "no cross build"
    rm -f "$cross/cli/orvena.exe"
    "$cmake" --build "$cross" --target orvena_cli -j 4
    ;;

exports)
    need "$triplet-objdump"
    [ -f "$cross/orvena.dll" ] || skip "no cross-built orvena.dll"
    "$triplet-objdump" -p "$cross/orvena.dll" >"$state/objdump.txt"
    # The [Ordinal/Name Pointer] table lists each name with its ordinal less
    # the ordinal base.
    awk '
        /Ordinal Base/ { base = $NF }
        /^\[Ordinal\/Name Pointer\] Table/ { names = 1; next }
        names && /^[ \t]*\[ *[0-9]+\]/ {
            line = $0; sub(/^[ \t]*\[ */, "", line); split(line, part, /\] */)
            printf "%d %s\n", part[1] + base, part[2]; next
        }
        names && !/^[ \t]*\[/ { names = 0 }
        /DLL Name:/ { print "import " $3 }
    ' "$state/objdump.txt" >"$state/exports.txt"
    expected="1 GetIndeksy
2 GetLiczbaSlow
3 GetSygnalWyj
4 GetWielkoscSygn
5 indeksy
6 liczba_slow
7 speak
8 sygnal_wyj
9 wielkosc_sygn"
    actual=$(awk '$1 <= 9 && $1 != "import"' "$state/exports.txt" | sort -n)
    if [ "$actual" != "$expected" ]; then
        echo "ordinals 1 to 9 are not the interface:"
        echo "$actual"
        exit 1
    fi
    for alias in "10 ?indeksy@@3PAIA" "11 ?liczba_slow@@3IA" "12 ?sygnal_wyj@@3PAFA" "13 ?wielkosc_sygn@@3IA"; do
        grep -qxF "$alias" "$state/exports.txt" || { echo "missing export: $alias"; exit 1; }
    done
    imports=$(awk '$1 == "import" { print tolower($2) }' "$state/exports.txt" | sort -u)
    [ -n "$imports" ] || { echo "no imports found"; exit 1; }
    for dll in $imports; do
        case "$dll" in
        kernel32.dll | msvcrt.dll | ntdll.dll | user32.dll | advapi32.dll) ;;
        *) echo "imports a DLL that is not part of the system: $dll"; exit 1 ;;
        esac
    done
    echo "exports and imports as expected: $(echo $imports)"
    ;;

prefix | prefix-64)
    need wine
    need wineboot
    if [ "$WINEARCH" = win64 ]; then
        [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null 2>&1 || skip "wine64 not found"
    fi
    mkdir -p "$state"
    dir=$(mktemp -d "${TMPDIR:-/tmp}/orvena-wine-XXXXXX")
    echo "$dir" >"$prefix_record"
    WINEPREFIX="$dir/prefix" wineboot -i >"$dir/wineboot.log" 2>&1 ||
        { cat "$dir/wineboot.log"; exit 1; }
    ;;

prefix-cleanup | prefix-cleanup-64)
    [ -f "$prefix_record" ] || exit 0
    dir=$(cat "$prefix_record")
    if command -v wineserver >/dev/null 2>&1; then
        WINEPREFIX="$dir/prefix" wineserver -k 2>/dev/null || true
        WINEPREFIX="$dir/prefix" wineserver -w 2>/dev/null || true
    fi
    case "$dir" in
    */orvena-wine-*) rm -rf "$dir" ;;
    esac
    rm -f "$prefix_record"
    ;;

fixture-voice)
    fresh_work fixture-voice
    mkdir -p "$work/voice"
    "$voice_writer" "$work/voice"
    run_scenario
    some_result_succeeded
    drop_images
    ;;

shipped-voice)
    ls "$source_dir"/voices/default/*.bin >/dev/null 2>&1 || skip "no voice in the source tree"
    fresh_work shipped-voice
    mkdir -p "$work/voice"
    cp "$source_dir"/voices/default/*.bin "$work/voice/"
    run_scenario
    some_result_succeeded
    drop_images
    ;;

missing-voice)
    fresh_work missing-voice
    # A usable voice elsewhere, named by ORVENA_DATA: not the DLL's.
    decoy="$work/decoy"
    mkdir -p "$decoy"
    "$voice_writer" "$decoy"
    run_scenario
    every_result_failed 1
    drop_images
    ;;

short-voice)
    # The last file one byte short of its table; the first one longer than
    # its table, which is accepted.
    fresh_work short-voice
    mkdir -p "$work/voice"
    "$voice_writer" "$work/voice"
    printf 'xyz' >>"$work/voice/daneshort.bin"
    head -c 10583 "$work/voice/lenkaj.bin" >"$work/lenkaj.bin"
    mv "$work/lenkaj.bin" "$work/voice/lenkaj.bin"
    run_scenario
    every_result_failed 2
    drop_images
    ;;

cli)
    # A text of many phrases through the orvena command: the WAV file, the
    # word timings and the phonemes of orvena.exe against the native
    # command's.
    [ -n "$native_cli" ] && [ -x "$native_cli" ] || skip "no native orvena command"
    [ -f "$cross/cli/orvena.exe" ] || skip "no cross-built orvena.exe"
    prefix=$(prefix_dir)
    fresh_work cli
    mkdir -p "$work/voice" "$work/native" "$work/windows"
    "$voice_writer" "$work/voice"
    data="$prefix/prefix/drive_c/orvena-data"
    rm -rf "$data"
    cp -r "$work/voice" "$data"
    {
        grep -v -e '^#' -e '<null>' -e '<empty>' "$source_dir/windows/requests.txt" | cut -d ' ' -f 4-
        fortunes=/usr/share/games/fortunes/pl/dowcipy
        if [ -r "$fortunes" ]; then head -n 80 "$fortunes" | grep -v '^%$' || true; fi
    } >"$work/text.txt"
    cp "$cross/orvena.dll" "$cross/cli/orvena.exe" "$work/"

    for side in native windows; do
        if [ $side = native ]; then
            run() { ORVENA_DATA="$work/voice" "$native_cli" "$@"; }
        else
            run() { (cd "$work" && WINEPREFIX="$prefix/prefix" wine ./orvena.exe "$@"); }
        fi
        out="$work/$side"
        # Paths relative to the work directory serve both sides.
        (cd "$work" && run -f text.txt -o $side/speech.wav --words=$side/words.json) ||
            echo "exit status $?" >"$out/status.txt"
        (cd "$work" && run --phonemes=codes -f text.txt) >"$out/phonemes.txt" ||
            echo "exit status $?" >>"$out/status.txt"
    done
    rm -rf "$data"
    [ -s "$work/native/speech.wav" ] || { echo "the native command wrote no speech"; exit 1; }
    if ! diff -r "$work/native" "$work/windows" >"$work/differences.txt"; then
        echo "orvena.exe differs from the native orvena command:"
        head -n 20 "$work/differences.txt"
        exit 1
    fi
    echo "$(wc -l <"$work/native/phonemes.txt") phrases, identical output"
    rm -f "$work"/native/*.wav "$work"/windows/*.wav
    ;;

sapi-cross-build-64)
    # The 64-bit engine: built, and exporting what COM looks for.
    command -v x86_64-w64-mingw32-g++ >/dev/null 2>&1 || skip "x86_64-w64-mingw32-g++ not found"
    cross64="$state/cross64"
    "$cmake" -S "$source_dir" -B "$cross64" \
        -DCMAKE_TOOLCHAIN_FILE="$source_dir/windows/toolchain-x86_64-mingw.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DORVENA_BUILD_TESTS=OFF -DORVENA_BUILD_CLI=OFF >"$state/cross64-configure.log" ||
        { cat "$state/cross64-configure.log"; exit 1; }
    "$cmake" --build "$cross64" --target orvena_sapi orvena_sapi_test_host orvena_spvoice_client -j 4
    check_sapi_exports x86_64-w64-mingw32-objdump "$cross64/windows/sapi/orvena-sapi.dll" "PE32+"
    ;;

sapi-exports)
    need "$triplet-objdump"
    [ -f "$cross/windows/sapi/orvena-sapi.dll" ] || skip "no cross-built orvena-sapi.dll"
    check_sapi_exports "$triplet-objdump" "$cross/windows/sapi/orvena-sapi.dll" "PE32"
    ;;

sapi | sapi-64)
    # The engine in c:/orvena with the shipped voices beside it, registered;
    # its host's checks, and what it said with each voice against the
    # native whole-text engine with that voice; then unregistered, leaving
    # no key behind.
    sapi_reference=$native_cli
    [ -n "$sapi_reference" ] && [ -x "$sapi_reference" ] || skip "no native reference"
    built="$cross/windows/sapi"
    [ "$step" = sapi-64 ] && built="$state/cross64/windows/sapi"
    [ -f "$built/orvena-sapi.dll" ] || skip "no cross-built orvena-sapi.dll"
    ls "$source_dir"/voices/default/*.bin >/dev/null 2>&1 || { echo "no voice in the source tree"; exit 1; }
    prefix=$(prefix_dir)
    fresh_work "$step"
    install="$prefix/prefix/drive_c/orvena"
    rm -rf "$install"
    mkdir -p "$install/voices" "$work/native" "$work/windows"
    for voice in "$source_dir"/voices/*/; do
        folder=$(basename "$voice")
        mkdir -p "$install/voices/$folder"
        cp "$voice"*.bin "${voice}voice.txt" "$install/voices/$folder/"
    done
    cp "$built/orvena-sapi.dll" "$built/orvena_sapi_test_host.exe" "$install/"
    cp "$source_dir/windows/sapi/texts.txt" "$work/"
    {
        fortunes=/usr/share/games/fortunes/pl/dowcipy
        if [ -r "$fortunes" ]; then
            awk 'length($0) > 3 && $0 != "%" && n < 40 { ++n; printf "%d %d %s\n", n % 21 - 10, 100 - n, $0 }' "$fortunes"
        fi
    } >>"$work/texts.txt"
    run() { (cd "$work" && WINEPREFIX="$prefix/prefix" timeout 600 wine "$@"); }
    # Wine's reg reads the 32-bit view unless told.
    view=32
    [ "$step" = sapi-64 ] && view=64
    registry_has() { run reg query "$1" /reg:$view >/dev/null 2>&1; }
    class='HKCR\CLSID\{7B0E5C1A-3D64-4F2B-9A51-0D6E2C8F4A17}'
    tokens='HKLM\SOFTWARE\Microsoft\Speech\Voices\Tokens'
    # Any of our voices' tokens left, by their key's name.
    registry_has_token() { run reg query "$tokens" /reg:$view 2>/dev/null | grep -qi '\\Orvena'; }

    run regsvr32 /s 'C:\orvena\orvena-sapi.dll' || { echo "regsvr32 failed"; exit 1; }
    run 'C:\orvena\orvena_sapi_test_host.exe' 'C:\orvena\orvena-sapi.dll' texts.txt windows
    run reg query "$tokens" /reg:$view >"$work/tokens.txt" 2>&1
    [ "$(grep -ci '\\Orvena' "$work/tokens.txt")" -eq "$(ls -d "$source_dir"/voices/*/ | wc -l)" ] ||
        { echo "not one token per voice:"; cat "$work/tokens.txt"; exit 1; }
    references "$install/voices"
    if ! diff -r "$work/native" "$work/windows" >"$work/differences.txt"; then
        echo "orvena-sapi.dll differs from the native whole-text engine:"
        head -n 20 "$work/differences.txt"
        exit 1
    fi
    echo "$(find "$work/native" -name '[0-9][0-9][0-9].raw' | wc -l) texts of $(ls "$work/native" | wc -l) voices at three rates, identical audio and events"
    # Through the system's voice object, as programs speak: Wine 8.0's is
    # a stub there, so the client must fail on it; any later Wine must
    # speak through the engine.
    cp "$built/orvena_spvoice_client.exe" "$install/"
    if run 'C:\orvena\orvena_spvoice_client.exe' spvoice.wav >"$work/spvoice.log" 2>&1; then
        case "$(wine --version)" in
        wine-8.0*) echo "the voice object of $(wine --version) speaks now: make this a plain check"; exit 1 ;;
        esac
        [ "$(wc -c <"$work/spvoice.wav")" -gt 1000 ] || { echo "the voice object wrote no speech"; exit 1; }
        echo "spoken through the voice object"
    else
        case "$(wine --version)" in
        wine-8.0*) echo "the voice object fails as expected on $(wine --version): $(head -n 1 "$work/spvoice.log")" ;;
        *) echo "the voice object of $(wine --version) could not speak:"; cat "$work/spvoice.log"; exit 1 ;;
        esac
    fi
    run regsvr32 /s /u 'C:\orvena\orvena-sapi.dll' || { echo "regsvr32 /u failed"; exit 1; }
    if registry_has "$class" || registry_has_token; then
        echo "unregistering left keys behind"
        exit 1
    fi
    run regsvr32 /s /u 'C:\orvena\orvena-sapi.dll' || { echo "a second regsvr32 /u failed"; exit 1; }
    rm -rf "$install" "$work/native" "$work/windows"
    ;;

installer | installer-64)
    # The installer, silent: in a 32-bit prefix the 32-bit engine, in a
    # 64-bit prefix both engines, with the voices, in place and registered
    # in each registry view, each engine driven by the host of its bitness
    # against the native whole-text engine; the installed command speaking
    # with the installed default voice; then the silent uninstaller, leaving
    # no file and no key.
    need makensis
    sapi_reference=$native_cli
    [ -n "$sapi_reference" ] && [ -x "$sapi_reference" ] || skip "no native reference"
    x86="$cross/windows/sapi"
    x64="$state/cross64/windows/sapi"
    [ -f "$x86/orvena-sapi.dll" ] && [ -f "$x64/orvena-sapi.dll" ] || skip "no cross-built orvena-sapi.dll of both bitnesses"
    [ -f "$cross/cli/orvena.exe" ] || skip "no cross-built orvena.exe"
    if [ "$step" = installer-64 ]; then
        engines="x86 x64"
        views="32 64"
    else
        engines=x86
        views=32
    fi
    prefix=$(prefix_dir)
    fresh_work "$step"
    makensis -V2 -DX86_DIR="$x86" -DX64_DIR="$x64" -DVOICE_DIR="$source_dir/voices" -DCLI_DIR="$cross/cli" \
        -DLIBRARY_DIR="$cross" -DOUTFILE="$work/orvena-setup.exe" "$source_dir/windows/installer/orvena.nsi"
    cp "$x86/orvena_sapi_test_host.exe" "$work/host-x86.exe"
    cp "$x64/orvena_sapi_test_host.exe" "$work/host-x64.exe"
    cp "$source_dir/windows/sapi/texts.txt" "$work/"
    run() { (cd "$work" && WINEPREFIX="$prefix/prefix" timeout 600 wine "$@"); }
    settle() { WINEPREFIX="$prefix/prefix" wineserver -w; }
    installed="$prefix/prefix/drive_c/Program Files/Orvena"
    tokens='HKLM\SOFTWARE\Microsoft\Speech\Voices\Tokens'
    keys="$tokens\\Orvena-pl-PL
$tokens\\Orvena-pl-PL-Ala"'
HKCR\CLSID\{7B0E5C1A-3D64-4F2B-9A51-0D6E2C8F4A17}\InprocServer32'
    uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Orvena'

    run orvena-setup.exe /S || { echo "the installer failed"; exit 1; }
    settle
    # A failed check leaves no installation behind for the next test.
    trap 'run "C:\\Program Files\\Orvena\\uninstall.exe" /S >/dev/null 2>&1; settle' EXIT
    for file in $(for bits in $engines; do echo $bits/orvena-sapi.dll; done) orvena.exe orvena.dll uninstall.exe \
        $(cd "$source_dir" && ls voices/*/*.bin voices/*/voice.txt); do
        [ -f "$installed/$file" ] || { echo "not installed: $file"; exit 1; }
    done
    echo "$keys" | while read -r key; do
        for view in $views; do
            run reg query "$key" /reg:$view >/dev/null 2>&1 || { echo "not registered in the $view-bit view: $key"; exit 1; }
        done
    done
    # The entry is in the system's own view.
    run reg query "$uninstall_key" /reg:${views##* } >/dev/null 2>&1 || { echo "no uninstall entry"; exit 1; }
    references "$installed/voices"
    for bits in $engines; do
        mkdir -p "$work/$bits"
        run "host-$bits.exe" "C:\\Program Files\\Orvena\\$bits\\orvena-sapi.dll" texts.txt $bits
        diff -r "$work/native" "$work/$bits" >"$work/differences.txt" ||
            { echo "the installed $bits engine differs from the native whole-text engine:"; head -n 20 "$work/differences.txt"; exit 1; }
    done
    echo "installed engines $engines: every check held, identical audio and events"
    # The installed command, with nothing in c:/orvena-data/, speaks the
    # first text at the normal rate and volume with the installed default
    # voice, and with each other installed voice by its name: the samples
    # after the WAV header are the native engine's with that voice.
    rm -rf "$prefix/prefix/drive_c/orvena-data"
    plain=$(awk '!/^#/ && NF { ++n } !/^#/ && $1 == 0 && $2 == 100 { printf "%03d", n; exit }' "$work/texts.txt")
    [ -n "$plain" ] || { echo "no text at the normal rate and volume"; exit 1; }
    awk '!/^#/ && $1 == 0 && $2 == 100 { sub(/^[^ ]+ [^ ]+ /, ""); printf "%s", $0; exit }' "$work/texts.txt" \
        >"$work/plain.txt"
    for voice in "$source_dir"/voices/*/; do
        folder=$(basename "$voice")
        # The default voice unasked for, the others by name.
        choice=
        [ "$folder" = default ] || choice="--voice=$folder"
        run 'C:\Program Files\Orvena\orvena.exe' $choice -f plain.txt -o command.wav ||
            { echo "the installed orvena.exe did not speak with $folder"; exit 1; }
        tail -c +45 "$work/command.wav" | cmp -s - "$work/native/$folder/$plain.raw" ||
            { echo "the installed orvena.exe did not speak with the installed voice $folder"; exit 1; }
    done
    echo "the installed orvena.exe speaks with the installed voices"

    trap - EXIT
    run 'C:\Program Files\Orvena\uninstall.exe' /S || { echo "the uninstaller failed"; exit 1; }
    settle
    [ ! -e "$installed" ] || { echo "the uninstaller left files:"; find "$installed"; exit 1; }
    printf '%s\n%s\n' "$keys" "$uninstall_key" | while read -r key; do
        for view in $views; do
            if run reg query "$key" /reg:$view >/dev/null 2>&1; then
                echo "the uninstaller left a key in the $view-bit view: $key"
                exit 1
            fi
        done
    done
    echo "uninstalled without a trace"
    rm -rf "$work"
    ;;

*)
    echo "unknown step: $step" >&2
    exit 2
    ;;
esac
