"""The settings a call is given, checked and put as the library takes them."""

import os
import re

from . import _library

def setting(name: str, value, low: int, high: int) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name} takes a whole number from {low} to {high}, not {value!r}")
    if value < low or value > high:
        raise ValueError(f"{name} takes a whole number from {low} to {high}, not {value}")
    return value


def tempo_thousandths(value) -> int:
    """A tempo in thousandths for the library; 0 when none is asked for."""
    if value is None:
        return 0
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"tempo takes a number from 0.5 to 6, not {value!r}")
    if not 0.5 <= value <= 6:
        raise ValueError(f"tempo takes a number from 0.5 to 6, not {value}")
    return round(value * 1000)


def path_argument(what: str, value) -> bytes:
    """A path as the library takes it, from a str or an os.PathLike. Bytes
    are refused rather than guessed at, and so is a NUL, which would end the
    path early in the library."""
    if not isinstance(value, (str, os.PathLike)):
        hint = "; decode bytes first (os.fsdecode)" if isinstance(value, (bytes, bytearray)) else ""
        raise TypeError(f"{what} is a str or an os.PathLike, not {type(value).__name__}{hint}")
    path = os.fsencode(value)
    if b"\0" in path:
        raise ValueError(f"{what} holds a NUL character: {value!r}")
    return path


_SURROGATE = re.compile("[\ud800-\udfff]")


def check_text(text) -> None:
    """Refuses what is not a str, and a lone surrogate, before anything is
    spoken, as the library refuses malformed input."""
    if not isinstance(text, str):
        raise TypeError(f"the text is a str, not {type(text).__name__}")
    surrogate = _SURROGATE.search(text)
    if surrogate is not None:
        raise UnicodeEncodeError("utf-8", text, surrogate.start(), surrogate.end(), "surrogates not allowed")


def speech_settings(rate, pitch, volume, tempo) -> "_library.Settings":
    return _library.Settings(setting("rate", rate, -10, 10), setting("pitch", pitch, -10, 10),
                             setting("volume", volume, 0, 100), tempo_thousandths(tempo))


def speech_flags(ssml: bool, literal: bool, melody: bool) -> int:
    return ((_library.SSML if ssml else 0) | (_library.LITERAL if literal else 0) |
            (0 if melody else _library.FLAT_MELODY))
