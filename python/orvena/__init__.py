"""Orvena, a text-to-speech engine for Polish, from Python.

    import orvena
    wav, words = orvena.speak("Ala ma kota. Kot ma Alę.", rate=2)
    open("ala.wav", "wb").write(wav)
    for word in words:
        print(word.text, word.start_seconds, word.end_seconds)

speak() speaks a whole text, phrase by phrase, exactly as the orvena command
does, and returns one WAV file (16-bit mono, 14000 samples per second) with
the timing of every word. The binding calls the shared library through
ctypes; it needs no build step.

The library is looked for in $ORVENA_LIBRARY, else in a build directory of
the source tree when this package is used from there, else where the system
keeps libraries (liborvena.so.1). The voice is read from $ORVENA_DATA when it
is set, else from the source tree's voice (when the library came from the
build tree), else from the voice installed with the library; the library
reads it on the first request that finds it and keeps it for the life of the
process.

The engine keeps its state in process-wide storage: calls from several
threads are served one after another.
"""

import array
import ctypes
import os
import struct
import sys
import threading
import warnings
from typing import List, NamedTuple, Optional

from . import _library
from ._text import to_cp1250
from ._walker import ENGINE_FAILED, Engine, WalkedPhrase, walk_text
from ._words import HEADER_ELEMENTS, SAMPLE_RATE, Word, add_phrase_words

__all__ = ["speak", "Speech", "Word", "OrvenaError", "VoiceError", "NothingToSpeakError",
           "OrvenaWarning", "SAMPLE_RATE", "library_path"]
__version__ = "1.0.0"

# The most samples a WAV file can describe: its RIFF size field (36 plus the
# data bytes) is 32 bits wide.
MOST_WAV_SAMPLES = (0xFFFFFFFF - 36) // 2
WORD_INDEX_CAPACITY = 100
# Refused pieces are reported one by one up to this many, then counted.
_REFUSALS_REPORTED = 5

LOAD_MISSING = 1
LOAD_SHORT = 2
LOAD_INVALID_UNIT = 3


class OrvenaError(Exception):
    """Nothing could be spoken."""


class VoiceError(OrvenaError):
    """The voice could not be loaded. status is one of LOAD_MISSING,
    LOAD_SHORT and LOAD_INVALID_UNIT, file the path of the file concerned
    ("" when unknown), unit the damaged unit or -1."""

    def __init__(self, message: str, status: int, file: str, unit: int):
        super().__init__(message)
        self.status = status
        self.file = file
        self.unit = unit


class NothingToSpeakError(OrvenaError):
    """The text holds no Polish letters or digits."""


class OrvenaWarning(UserWarning):
    """A part of the text could not be spoken and was passed over."""


class Speech(NamedTuple):
    wav: bytes  # a complete WAV file
    words: List[Word]


_lock = threading.Lock()
_loaded = None


def _lib():
    global _loaded
    if _loaded is None:
        lib, path, from_build_tree = _library.load()
        if from_build_tree:
            if not os.environ.get("ORVENA_DATA"):
                voice = _library.build_tree_voice()
                if voice is not None:
                    os.environ["ORVENA_DATA"] = voice
        _loaded = (lib, path)
    return _loaded[0]


def library_path() -> str:
    """The path of the library the binding loaded (loading it if need be)."""
    _lib()
    return _loaded[1]


class _LibraryEngine(Engine):
    def __init__(self, lib, rate: int, pitch: int, volume: int):
        self._lib = lib
        self._settings = (rate, pitch, volume)
        self._source = None
        self._buffer = None

    def speak(self, text: bytes, offset: int) -> int:
        if text is not self._source:
            # The whole text is copied once; phrases are then spoken from
            # where the last one ended, without copying the rest again.
            self._source = text
            self._buffer = ctypes.create_string_buffer(text)
        return self._lib.speak(ctypes.addressof(self._buffer) + offset, *self._settings)

    def input_consumed(self) -> int:
        return self._lib.orvena_input_consumed()


def _setting(name: str, value, low: int, high: int) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name} takes a whole number from {low} to {high}, not {value!r}")
    if value < low or value > high:
        raise ValueError(f"{name} takes a whole number from {low} to {high}, not {value}")
    return value


def _voice_failure(lib) -> VoiceError:
    status = lib.orvena_load_status()
    raw = lib.orvena_load_file()
    file = os.fsdecode(raw) if raw else ""
    unit = lib.orvena_load_unit()
    if status == LOAD_MISSING:
        reason = ("cannot find the voice: its directory name is too long" if not file
                  else f"cannot open the voice file {file}")
    elif status == LOAD_SHORT:
        reason = f"the voice file {file} is too short"
    elif status == LOAD_INVALID_UNIT:
        reason = f"the voice in {file} is damaged: unit {unit} lies outside its samples"
    else:
        reason = "the voice could not be loaded"
    return VoiceError(reason + " (choose the voice directory with ORVENA_DATA)", status, file, unit)


def _samples_of_image(lib, count: int) -> bytes:
    """The samples of the engine's current image as 16-bit little-endian bytes."""
    data = ctypes.string_at(lib.GetSygnalWyj() + 2 * HEADER_ELEMENTS, 2 * count)
    if sys.byteorder == "big":
        values = array.array("h", data)
        values.byteswap()
        data = values.tobytes()
    return data


def _wav_header(samples: int) -> bytes:
    data_bytes = 2 * samples
    return struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + data_bytes, b"WAVE", b"fmt ", 16,
                       1, 1, SAMPLE_RATE, 2 * SAMPLE_RATE, 2, 16, b"data", data_bytes)


def speak(text: str, rate: int = 0, pitch: int = 0, volume: int = 100) -> Speech:
    """Speaks a whole Polish text and returns Speech(wav, words).

    rate and pitch run from -10 to 10, volume from 0 to 100 (ValueError
    outside, TypeError for anything but a whole number). Characters that
    Windows-1250 cannot hold end a phrase like punctuation. Parts the engine
    refuses even on their own are passed over with an OrvenaWarning. Raises
    VoiceError when the voice cannot be loaded and NothingToSpeakError when
    the text holds nothing to speak."""
    if not isinstance(text, str):
        raise TypeError(f"speak() takes the text as str, not {type(text).__name__}")
    rate = _setting("rate", rate, -10, 10)
    pitch = _setting("pitch", pitch, -10, 10)
    volume = _setting("volume", volume, 0, 100)
    data, first = to_cp1250(text)

    def original(start: int, end: int):
        return text[first + start:first + end], first + start

    with _lock:
        lib = _lib()
        engine = _LibraryEngine(lib, rate, pitch, volume)
        chunks: List[bytes] = []
        words: List[Word] = []
        total = 0
        refused: List[WalkedPhrase] = []
        too_long = False

        def on_spoken(phrase: WalkedPhrase) -> bool:
            nonlocal total, too_long
            size = lib.GetWielkoscSygn()
            samples = size - HEADER_ELEMENTS if size > HEADER_ELEMENTS else 0
            if total + samples > MOST_WAV_SAMPLES:
                too_long = True
                return False
            chunks.append(_samples_of_image(lib, samples))
            count = min(lib.GetLiczbaSlow(), WORD_INDEX_CAPACITY - 1)
            starts = lib.GetIndeksy()[:count + 1]
            add_phrase_words(data, phrase.start, phrase.end, phrase.is_number, total,
                             samples, starts, original, words)
            total += samples
            return True

        result = walk_text(data, engine, on_spoken, refused.append)
        if result == ENGINE_FAILED:
            raise _voice_failure(lib)

    for phrase in refused[:_REFUSALS_REPORTED]:
        part, offset = original(phrase.start, phrase.end)
        warnings.warn(f"could not speak {part!r} at offset {offset}; passed over",
                      OrvenaWarning, stacklevel=2)
    if len(refused) > _REFUSALS_REPORTED:
        warnings.warn(f"{len(refused) - _REFUSALS_REPORTED} more parts could not be spoken",
                      OrvenaWarning, stacklevel=2)
    if too_long:
        raise OrvenaError("the speech would be longer than a WAV file can hold (4 GB); "
                          "use a shorter text")
    if not chunks:
        raise NothingToSpeakError("nothing to speak: the text holds no Polish letters or digits")
    return Speech(_wav_header(total) + b"".join(chunks), words)
