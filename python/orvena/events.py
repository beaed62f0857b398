"""What the speech hands out: the audio of each phrase, its events, and the
words of a whole speech; and where an event stands in the text given."""

import array
import collections.abc
import itertools
from typing import FrozenSet, List, NamedTuple, Optional, Tuple

from . import _library

SAMPLE_RATE = 14000


class Word(NamedTuple):
    """One word of the text: as it stands there, its index in the text, and
    its start and end in samples from the start of the audio."""

    text: str
    offset: int
    start: int
    end: int

    @property
    def start_seconds(self) -> float:
        return self.start / SAMPLE_RATE

    @property
    def end_seconds(self) -> float:
        return self.end / SAMPLE_RATE


class Speech(NamedTuple):
    wav: bytes  # a complete WAV file
    words: List[Word]


class Audio(NamedTuple):
    """The samples of one phrase (16-bit little-endian) and the position of
    the first of them."""

    samples: bytes
    start: int


class Event(NamedTuple):
    """kind is "phrase", "sentence", "word", "mark" or "end"; offset and
    length give its place in the text (a sentence reaches as far as the
    text was known when it started), start and end its samples (end is
    start for all but words and phrases); name is a mark's name, or a
    phrase's text as the engine read it; phonemes a phrase's codes."""

    kind: str
    offset: int
    length: int
    start: int
    end: int
    name: str = ""
    phonemes: bytes = b""


def event_kinds(events) -> Optional[FrozenSet[int]]:
    """The library's codes of the kinds of event named; None for all."""
    if events is None:
        return None
    if isinstance(events, (str, bytes)) or not isinstance(events, collections.abc.Iterable):
        raise TypeError(f'events is a collection of kinds of event, as ("word",), not {events!r}')
    codes = {kind: code for code, kind in _library.EVENT_KINDS.items()}
    wanted = set()
    for kind in events:
        if kind not in codes:
            raise ValueError(f"events takes the kinds {', '.join(sorted(codes))}, not {kind!r}")
        wanted.add(codes[kind])
    return frozenset(wanted)


# Continuation bytes of UTF-8 (0x80 to 0xBF) as 1, every other byte as 0,
# and the other way round: the bytes that start a character.
_CONTINUATION = bytes(1 if 0x80 <= b < 0xC0 else 0 for b in range(256))
_STARTS = bytes(1 - c for c in _CONTINUATION)


class Offsets:
    """UTF-8 byte offsets of the text into indices of the str, counted from
    the last answer in either direction, so that offsets that arrive nearly
    in order cost little each. An offset inside a character counts as the
    end of that character."""

    def __init__(self, text: str):
        self._length = len(text)
        # For a text beyond ASCII, which bytes of its UTF-8 continue a
        # character: a character is a byte that does not.
        self._continues = None if text.isascii() else text.encode("utf-8").translate(_CONTINUATION)
        self._byte = 0
        self._char = 0
        # The index of every byte of the parts written last (see add_part),
        # from window_start on: a look-up for the offsets of most events.
        self.window = array.array("q", [0])
        self.window_start = 0
        self._part_start = self._written = 0

    def add_part(self, part: bytes) -> None:
        """Notes the UTF-8 of the next part of the text handed to the
        library: the window keeps this part and the one before."""
        kept = self.window[self._part_start - self.window_start:]
        counts = itertools.accumulate(part.translate(_STARTS), initial=kept[-1])
        next(counts)  # the count at the part's start, which kept ends with
        kept.extend(counts)
        self.window, self.window_start = kept, self._part_start
        self._part_start, self._written = self._written, self._written + len(part)

    def span(self, start: int, length: int) -> Tuple[int, int]:
        """The indices where the length bytes from start begin and end."""
        end = start + length
        continues = self._continues
        if continues is None:
            size = self._length
            return start if start < size else size, end if end < size else size
        size = len(continues)
        start, end = min(start, size), min(end, size)
        while start < size and continues[start]:
            start += 1
        while end < size and continues[end]:
            end += 1
        last = self._byte
        if start >= last:
            first = self._char + (start - last) - continues.count(1, last, start)
        else:
            first = self._char - (last - start) + continues.count(1, start, last)
        stop = first + (end - start) - continues.count(1, start, end)
        self._byte, self._char = end, stop
        return first, stop

    def index(self, byte_offset: int) -> int:
        return self.span(byte_offset, 0)[0]
