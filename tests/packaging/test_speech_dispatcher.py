"""The speech-dispatcher module configuration, run the way the generic
module runs it, without a daemon: the command line is read from the file,
the settings and the text are put in as the module puts them, and bash runs
the result. A stand-in player captures what would be played."""

import io
import os
import re
import shutil
import struct
import subprocess
import sys
import wave
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
CONF = ROOT / "packaging" / "speech-dispatcher" / "orvena.conf"


def read_conf():
    """The options of the file: name -> list of arguments, with line
    continuations joined and backslash escapes inside quotes resolved."""
    text = CONF.read_text(encoding="utf-8").replace("\\\n", " ")
    options = {}
    for line in text.splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        name, _, rest = line.partition(" ")
        args = []
        i = 0
        while i < len(rest):
            if rest[i] == '"':
                value = []
                i += 1
                while rest[i] != '"':
                    if rest[i] == "\\":
                        i += 1
                    value.append(rest[i])
                    i += 1
                args.append("".join(value))
                i += 1
            elif rest[i].isspace():
                i += 1
            else:
                end = i
                while end < len(rest) and not rest[end].isspace():
                    end += 1
                args.append(rest[i:end])
                i = end
        options.setdefault(name, []).append(args)
    return options


OPTIONS = read_conf()


def option(name):
    return OPTIONS[name][0][0]


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def mapped(kind, value):
    """A setting as the module computes it: value * Multiply / 100 + Add in
    single precision, cut to an integer toward zero."""
    multiply = f32(f32(int(option(f"Generic{kind}Multiply"))) / f32(100))
    assert option(f"Generic{kind}ForceInteger") == "1"
    return int(f32(f32(f32(value) * multiply) + int(option(f"Generic{kind}Add"))))


def command_line(text, rate=0, pitch=0, volume=100, player="cat"):
    """The line the module hands to bash for one message."""
    line = option("GenericExecuteSynth")
    for token, value in [("$PLAY_COMMAND", player), ("$TMPDIR", "/tmp"), ("$HOMEDIR", "/nonexistent"),
                         ("$PITCH", str(mapped("Pitch", pitch))), ("$RATE", str(mapped("Rate", rate))),
                         ("$VOLUME", str(mapped("Volume", volume))), ("$LANGUAGE", "pl"),
                         ("$PUNCT", ""), ("$VOICE", "orvena")]:
        line = line.replace(token, value)
    before, marker, after = line.partition("$DATA")
    assert marker, "the command has no $DATA"
    if isinstance(text, bytes):
        # A part of a message as the module may cut it, not always whole UTF-8.
        return b"set -o pipefail ; " + before.encode() + text.replace(b"'", b"'\\''") + after.encode()
    return "set -o pipefail ; " + before + text.replace("'", "'\\''") + after


def test_settings_cover_the_command_ranges_exactly():
    for kind, low, high in [("Rate", -10, 10), ("Pitch", -10, 10), ("Volume", 0, 100)]:
        values = [mapped(kind, v) for v in range(-100, 101)]
        assert (values[0], values[-1]) == (low, high)
        assert values == sorted(values)
    assert (mapped("Rate", 0), mapped("Pitch", 0), mapped("Volume", 0)) == (0, 0, 50)
    assert (mapped("Rate", 55), mapped("Rate", -19), mapped("Volume", 100)) == (5, -1, 100)


def test_no_option_is_given_an_empty_value():
    # speech-dispatcher warns about each one at every start.
    for name, uses in OPTIONS.items():
        for args in uses:
            assert args and all(a != "" for a in args), name


GENERIC_MODULE = Path("/usr/lib/speech-dispatcher-modules/sd_generic")


def test_the_installed_generic_module_loads_the_file_without_a_warning():
    assert GENERIC_MODULE.is_file(), "speech-dispatcher's generic module is not installed"
    result = subprocess.run([str(GENERIC_MODULE), str(CONF)], input="INIT\nQUIT\n", capture_output=True,
                            text=True, timeout=30, check=False)
    assert "299 OK LOADED SUCCESSFULLY" in result.stdout, result.stdout + result.stderr
    assert result.stderr == ""


def module_parts(message, most, delimiters):
    """A message cut as the module cuts it: behind a delimiter followed by
    a blank, else after most bytes, wherever they end."""
    parts, start = [], 0
    while start < len(message):
        end = start
        while end < len(message) and end - start < most:
            end += 1
            if message[end - 1:end] in delimiters and message[end:end + 1] in (b" ", b"\n", b"\r"):
                break
        parts.append(message[start:end])
        start = end
    return parts


def test_a_message_cut_inside_a_character_is_still_spoken(tools, tmp_path):
    most = int(option("GenericMaxChunkLength"))
    delimiters = [d.encode() for d in option("GenericDelimiters")]
    # No delimiter for far longer than a part: the module cuts by length.
    # A few letters in front move the cut into a two-byte letter.
    for lead in range(4):
        message = ("a" * lead + "zażółć gęślą jaźń " * (most // 10)).encode()
        parts = module_parts(message, most, delimiters)
        if parts[0][-1] >= 0x80 and parts[1][0] & 0xC0 == 0x80:
            break
    else:
        raise AssertionError("the test message is never cut inside a character")
    for part in parts[:2]:
        result, played = run_message(tools, tmp_path, part)
        assert result.returncode == 0, result.stderr
        whole = part.decode("utf-8", errors="ignore")
        assert played == direct(tools, tmp_path, whole)


def test_module_settings():
    assert option("GenericCmdDependency") == "orvena"
    assert OPTIONS["GenericLanguage"][0] == ["pl", "pl", "utf-8"]
    assert OPTIONS["AddVoice"][0][0] == "pl"
    # $DATA may stand only inside single quotes.
    assert re.findall(r".\$DATA.", option("GenericExecuteSynth")) == ["'$DATA'"]


@pytest.fixture(scope="module")
def tools(tmp_path_factory):
    cli = os.environ.get("ORVENA_CLI")
    assert cli and Path(cli).is_file(), "ORVENA_CLI does not name the orvena command"
    assert shutil.which("bash") is not None, "the generic module runs its command with bash"
    if not os.environ.get("ORVENA_DATA"):
        sys.path.insert(0, str(ROOT / "python" / "tests"))
        from synthetic_voice import write_synthetic_voice
        voice = write_synthetic_voice(tmp_path_factory.mktemp("voice"))
        os.environ["ORVENA_DATA"] = str(voice) + os.sep
    probe = subprocess.run([cli, "-o", "-", "Ala ma kota."], capture_output=True, check=False)
    assert probe.returncode == 0, "the command cannot speak a plain phrase: " + probe.stderr.decode()
    bin_dir = tmp_path_factory.mktemp("bin")
    (bin_dir / "orvena").symlink_to(Path(cli).resolve())
    player = bin_dir / "capture-player"
    player.write_text('#!/bin/sh\ncat > "$CAPTURE"\n')
    player.chmod(0o755)
    return {"cli": cli, "bin": bin_dir, "player": str(player)}


def run_message(tools, tmp_path, text, **settings):
    capture = tmp_path / "played.wav"
    if capture.exists():
        capture.unlink()
    env = dict(os.environ, CAPTURE=str(capture), PATH=f"{tools['bin']}{os.pathsep}{os.environ['PATH']}")
    line = command_line(text, player=tools["player"], **settings)
    bash = [b"bash", b"-c"] if isinstance(line, bytes) else ["bash", "-c"]
    result = subprocess.run([*bash, line], cwd=tmp_path, env=env, capture_output=True, check=False)
    return result, (capture.read_bytes() if capture.exists() else None)


def direct(tools, tmp_path, text, *args):
    """What the command writes into a pipe, as it does for the module."""
    return subprocess.run([tools["cli"], *args, "-o", "-", "--", text], check=True, capture_output=True).stdout


def frames(data):
    with wave.open(io.BytesIO(data)) as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 14000)
        return w.readframes(w.getnframes())


@pytest.mark.parametrize("text, settings, arguments", [
    ("Dzień dobry, jak się masz?", {}, ["-r", "0", "-p", "0", "-a", "100"]),
    ("Zażółć gęślą jaźń.", {"rate": 55, "pitch": -30, "volume": 0}, ["-r", "5", "-p", "-3", "-a", "50"]),
    ("-5 stopni", {"rate": -100, "pitch": 100, "volume": -100}, ["-r", "-10", "-p", "10", "-a", "0"]),
])
def test_message_is_played_as_the_command_speaks_it(tools, tmp_path, text, settings, arguments):
    result, played = run_message(tools, tmp_path, text, **settings)
    assert result.returncode == 0, result.stderr
    assert played == direct(tools, tmp_path, text, *arguments)
    assert len(frames(played)) > 0


@pytest.mark.parametrize("text", [
    "kot'; touch injected; echo '",
    "kot $(touch injected) pies",
    "kot `touch injected` pies",
    'kot"; touch injected; "pies',
    "kot\\'; touch injected #",
    "kot\ntouch injected\n",
    "kot' && touch injected && '",
])
def test_text_cannot_run_commands(tools, tmp_path, text):
    result, played = run_message(tools, tmp_path, text)
    assert not (tmp_path / "injected").exists()
    assert result.returncode == 0, result.stderr
    assert played is not None and len(frames(played)) > 0


@pytest.mark.parametrize("text", ["...", "?!", "日本"])
def test_message_with_nothing_to_speak_ends_quietly(tools, tmp_path, text):
    result, played = run_message(tools, tmp_path, text)
    assert result.returncode == 0, result.stderr
    assert played is None
