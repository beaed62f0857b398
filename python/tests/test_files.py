"""Engine.save(): audio files as the command writes them, decoded by
independent readers (ffmpeg, sox), from a text or from a file; the old
file kept whole whenever a save fails or is stopped."""

import os
import re
import shutil
import subprocess
import threading
import time
from pathlib import Path

import pytest

from conftest import run_python

FORTUNES = Path("/usr/share/games/fortunes/pl")
BUILT_WITHOUT_FILES = os.environ.get("ORVENA_BUILT_WITHOUT_FILES") == "1"
needs_files = pytest.mark.skipif(BUILT_WITHOUT_FILES, reason="this build has no codec libraries")


def fortunes(characters: int) -> str:
    """Real Polish text: the first fortunes of fortunes-pl."""
    names = sorted(p for p in FORTUNES.iterdir() if p.is_file() and "." not in p.name) if FORTUNES.is_dir() else []
    assert names, f"fortunes-pl is missing ({FORTUNES})"
    text = names[0].read_text(encoding="utf-8", errors="replace")
    text = " ".join(line for line in text.splitlines() if line.strip() not in ("%", ""))
    return text[:characters]


def samples_decoded(path: Path, reader: str) -> int:
    """The samples at 14000 per second, mono, that ffmpeg or sox reads from path."""
    assert shutil.which(reader), f"{reader} is not installed"
    if reader == "ffmpeg":
        command = ["ffmpeg", "-v", "error", "-i", str(path), "-f", "s16le", "-ac", "1", "-ar", "14000", "-"]
    else:
        command = ["sox", str(path), "-t", "raw", "-e", "signed", "-b", "16", "-c", "1", "-r", "14000", "-"]
    result = subprocess.run(command, capture_output=True, check=False)
    assert result.returncode == 0, result.stderr.decode(errors="replace")
    return len(result.stdout) // 2


def tags_of(path: Path) -> str:
    result = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "format_tags:stream_tags", str(path)],
                            capture_output=True, text=True, check=True)
    return result.stdout.lower()


@pytest.fixture(scope="module")
def files_library(orvena):
    library = orvena.files.files_library()
    assert library is not None, "liborvena-files could not be loaded: " + orvena.files.files_problem()
    return library


# Debian's sox reads no Opus.
FORMATS = [("wav", ("ffmpeg", "sox")), ("opus", ("ffmpeg",)), ("ogg", ("ffmpeg", "sox")),
           ("mp3", ("ffmpeg", "sox")), ("flac", ("ffmpeg", "sox"))]


@needs_files
@pytest.mark.parametrize("extension, readers", FORMATS)
def test_every_format_decodes_to_the_length_of_the_speech(orvena, engine_speaks, files_library, tmp_path,
                                                          extension, readers):
    text = fortunes(1500)
    speech = orvena.speak(text).wav
    spoken = (len(speech) - 44) // 2
    output = tmp_path / f"speech.{extension}"
    orvena.save(text, output, title="Fortuny", author="Debian")
    for reader in readers:
        decoded = samples_decoded(output, reader)
        assert abs(decoded - spoken) <= spoken / 100, (reader, decoded, spoken)
    if extension == "wav":
        # The command's WAV of the text is speak()'s, byte for byte.
        assert output.read_bytes() == speech
    else:
        tags = tags_of(output)
        assert "fortuny" in tags and "debian" in tags
        # Lossless FLAC is smaller, the others far smaller.
        assert output.stat().st_size < len(speech) / (1.2 if extension == "flac" else 4)
    assert sorted(p.name for p in tmp_path.iterdir()) == [output.name]


@needs_files
@pytest.mark.parametrize("settings", [
    {"rate": 5, "pitch": -3, "volume": 60},
    {"tempo": 2.5},
    {"literal": True, "melody": False},
    {"ssml": True},
])
def test_a_wav_saved_is_speak_s_with_the_same_settings(orvena, engine_speaks, files_library, tmp_path, settings):
    text = "<speak>Dnia 12.03.2024 r. <break time=\"400ms\"/> o godz. 7:15.</speak>" if settings.get("ssml") \
        else "Dnia 12.03.2024 r. o godz. 7:15 przyszło 1234 zł."
    output = tmp_path / "speech.wav"
    orvena.save(text, output, **settings)
    assert output.read_bytes() == orvena.speak(text, **settings).wav


@needs_files
def test_malformed_ssml_is_placed_as_speak_places_it(orvena, engine_speaks, files_library, tmp_path):
    text = "<speak>Zażółć gęślą <b>jaźń</speak>"
    with pytest.raises(orvena.InputError) as spoken:
        orvena.speak(text, ssml=True)
    with pytest.raises(orvena.InputError) as saved:
        orvena.save(text, tmp_path / "x.opus", ssml=True)
    assert saved.value.offset == spoken.value.offset


@needs_files
def test_format_and_bitrate_are_the_callers(orvena, engine_speaks, files_library, tmp_path):
    text = fortunes(800)
    forced = tmp_path / "speech.bin"
    orvena.save(text, forced, format="opus")
    assert forced.read_bytes()[:4] == b"OggS"
    low, high = tmp_path / "low.mp3", tmp_path / "high.mp3"
    orvena.save(text, low, bitrate=16000)
    orvena.save(text, high, bitrate=128000)
    assert high.stat().st_size > 4 * low.stat().st_size
    unknown = tmp_path / "speech.xyz"
    orvena.save(text, unknown)
    assert unknown.read_bytes()[:4] == b"RIFF"


@needs_files
def test_files_are_read_as_the_command_reads_them(orvena, engine_speaks, files_library, tmp_path):
    plain = tmp_path / "tekst.txt"
    plain.write_text("Ala ma kota. Kot ma Alę.", encoding="utf-8")
    ssml = tmp_path / "tekst.ssml"
    ssml.write_text('<speak>Ala ma <break time="1s"/> kota.</speak>', encoding="utf-8")
    markdown = tmp_path / "ksiazka.md"
    markdown.write_text("# Pierwszy\n\nAla ma kota.\n\n# Drugi\n\nKot ma Alę.\n", encoding="utf-8")
    page = tmp_path / "strona.html"
    page.write_text("<!DOCTYPE html><html><head><title>Strona</title></head><body><h1>Nagłówek</h1>"
                    "<p>Ala ma kota &amp; psa.</p></body></html>", encoding="utf-8")
    lengths = {}
    for source, options in [(plain, {}), (ssml, {"ssml": True}), (markdown, {}), (page, {})]:
        output = tmp_path / (source.stem + ".flac")
        orvena.save(source, output, **options)
        lengths[source.suffix] = samples_decoded(output, "sox")
    assert lengths[".txt"] == (len(orvena.speak("Ala ma kota. Kot ma Alę.").wav) - 44) // 2
    # The break is a second of silence.
    assert lengths[".ssml"] > (len(orvena.speak("Ala ma kota.").wav) - 44) // 2 + 12000
    # A book of two chapters in one file marks where each starts.
    marked = tmp_path / "ksiazka.opus"
    orvena.save(markdown, marked)
    chapters = subprocess.run(["ffprobe", "-v", "error", "-show_chapters", "-of", "compact", str(marked)],
                              capture_output=True, text=True, check=True).stdout
    marks = [(int(start), title) for start, title in re.findall(r"start=(\d+)\|.*tag:title=(\w+)", chapters)]
    assert [title for _, title in marks] == ["Pierwszy", "Drugi"]
    assert marks[0][0] == 0 and 0 < marks[1][0] < 1000 * lengths[".md"] / 14000
    assert "strona" in tags_of(tmp_path / "strona.flac")


@needs_files
def test_chapters_become_files_and_a_playlist(orvena, engine_speaks, files_library, tmp_path):
    book = tmp_path / "ksiazka.md"
    book.write_text("# Jeden / pierwszy\n\nAla ma kota.\n\n# Dwa\n\nKot ma Alę.\n", encoding="utf-8")
    directory = tmp_path / "rozdzialy"
    orvena.save(book, directory, chapters=True, format="mp3")
    names = sorted(p.name for p in directory.iterdir())
    assert len(names) == 3 and "playlist.m3u8" in names
    assert all(not ("/" in name[3:-4]) for name in names)
    playlist = (directory / "playlist.m3u8").read_text(encoding="utf-8")
    assert [line for line in playlist.splitlines() if line and not line.startswith("#")] == \
        [name for name in names if name.endswith(".mp3")]
    # Opus unless the format says otherwise.
    orvena.save(book, tmp_path / "opus", chapters=True)
    assert sorted(p.suffix for p in (tmp_path / "opus").iterdir()) == [".m3u8", ".opus", ".opus"]
    with pytest.raises(orvena.OrvenaError, match="from a file"):
        orvena.save("# Jeden\n\nAla ma kota.\n", tmp_path / "z-tekstu", chapters=True)
    assert not (tmp_path / "z-tekstu").exists()


@needs_files
@pytest.mark.parametrize("source, options, error, message", [
    ("<speak>Ala <b>ma</speak>", {"ssml": True}, "InputError", "SSML"),
    ("...", {}, "NothingToSpeakError", "nothing to speak"),
    ("Ala ma kota.", {"format": "wma"}, "ValueError", "format takes"),
    ("Ala ma kota.", {"bitrate": 1000}, "ValueError", "6000 to 320000"),
    ("Ala ma kota.", {"bitrate": "24k"}, "TypeError", "bits per second"),
    ("Ala ma kota.", {"title": "a\0b"}, "ValueError", "NUL"),
    (b"Ala ma kota.", {}, "TypeError", "os.PathLike"),
])
def test_a_failed_save_leaves_the_old_file_whole(orvena, engine_speaks, files_library, tmp_path, source,
                                                 options, error, message):
    output = tmp_path / "stary.opus"
    output.write_bytes(b"the old file")
    with pytest.raises(Exception) as raised:
        orvena.save(source, output, **options)
    assert type(raised.value).__name__ == error and message in str(raised.value)
    assert output.read_bytes() == b"the old file"
    assert [p.name for p in tmp_path.iterdir()] == ["stary.opus"]


@needs_files
def test_missing_and_unreadable_places_are_named(orvena, engine_speaks, files_library, tmp_path):
    with pytest.raises(FileNotFoundError):
        orvena.save(tmp_path / "nie-ma.txt", tmp_path / "out.wav")
    with pytest.raises(orvena.OrvenaError, match=re.escape(str(tmp_path / "nie-ma" / "out.opus"))):
        orvena.save("Ala ma kota.", tmp_path / "nie-ma" / "out.opus")
    source = tmp_path / "tekst.txt"
    source.write_text("Ala ma kota.", encoding="utf-8")
    with pytest.raises(orvena.OrvenaError, match="read from"):
        orvena.save(source, source, format="wav")
    assert source.read_text(encoding="utf-8") == "Ala ma kota."


@needs_files
def test_closing_the_engine_stops_a_save_and_keeps_the_old_file(orvena, engine_speaks, files_library, tmp_path):
    output = tmp_path / "dlugi.opus"
    output.write_bytes(b"the old file")
    engine = orvena.Engine()
    failure = []

    def save():
        try:
            engine.save(fortunes(100000), output)
        except orvena.OrvenaError as error:
            failure.append(error)

    saving = threading.Thread(target=save)
    saving.start()
    time.sleep(0.5)
    started = time.monotonic()
    engine.close()
    saving.join()
    assert time.monotonic() - started < 5
    assert failure and "closed" in str(failure[0])
    assert output.read_bytes() == b"the old file"
    assert [p.name for p in tmp_path.iterdir()] == ["dlugi.opus"]


@needs_files
def test_ctrl_c_stops_a_save_with_keyboard_interrupt(engine_speaks, files_library, tmp_path):
    output = tmp_path / "dlugi.opus"
    output.write_bytes(b"the old file")
    code = (
        "import orvena, signal, sys\n"
        "signal.setitimer(signal.ITIMER_REAL, 0.5)\n"
        "signal.signal(signal.SIGALRM, signal.default_int_handler)\n"
        f"text = open({str(tmp_path / 'text.txt')!r}, encoding='utf-8').read()\n"
        "try:\n"
        f"    orvena.save(text, {str(output)!r})\n"
        "except KeyboardInterrupt:\n"
        "    print('interrupted')\n"
    )
    (tmp_path / "text.txt").write_text(fortunes(100000), encoding="utf-8")
    result = run_python(code, {}, timeout=60)
    assert result.stdout.strip() == "interrupted", result.stderr
    assert output.read_bytes() == b"the old file"
    assert sorted(p.name for p in tmp_path.iterdir()) == ["dlugi.opus", "text.txt"]


def test_without_the_files_library_wav_is_still_written(engine_speaks, tmp_path):
    code = (
        "import orvena, pathlib, sys\n"
        f"out = pathlib.Path({str(tmp_path)!r})\n"
        "text = 'Ala ma kota. Kot ma Alę.'\n"
        "orvena.save(text, out / 'a.wav')\n"
        "print((out / 'a.wav').read_bytes() == orvena.speak(text).wav)\n"
        "(out / 'a.wav').chmod(0o640)\n"
        "orvena.save('Kot ma Alę.', out / 'a.wav')\n"
        "print(oct((out / 'a.wav').stat().st_mode & 0o777), (out / 'a.wav').read_bytes() == orvena.speak('Kot ma Alę.').wav)\n"
        "try:\n"
        "    orvena.save(text, out / 'a.opus')\n"
        "except orvena.OrvenaError as error:\n"
        "    print(error)\n"
    )
    result = run_python(code, {"ORVENA_FILES_LIBRARY": str(tmp_path / "missing.so")}, timeout=60)
    lines = result.stdout.splitlines()
    assert lines[0] == "True", result.stderr
    # A file replaced keeps its permissions.
    assert lines[1] == "0o640 True"
    assert "liborvena-files" in lines[2] and "missing.so" in lines[2]
    assert sorted(p.name for p in tmp_path.iterdir()) == ["a.wav"]
