"""Orvena, a text-to-speech engine for Polish, from Python.

    import orvena
    wav, words = orvena.speak("Ala ma kota. Kot ma Alę.", rate=2)
    open("ala.wav", "wb").write(wav)
    for word in words:
        print(word.text, word.start_seconds, word.end_seconds)

    for item in orvena.stream(long_text):          # as each phrase is ready
        if isinstance(item, orvena.Audio):
            player.write(item.samples)             # 16-bit little-endian, mono, 14000 per second
        elif item.kind == "word":
            highlight(item.offset, item.length)

speak() gives one WAV file (16-bit mono, 14000 samples per second) and the
timing of every word; stream() hands out the audio phrase by phrase (each
phrase's samples one bytes object) with the events (words, sentences, SSML
marks, phrases, the end) in between, and keeps its memory bounded however
long the text; stream(text, events=("word",)) hands out only the kinds of
event asked for, and events=() the audio alone, which costs least. Both
read plain text or, with ssml=True, an SSML document. Offsets are indices
into the str given.

The binding calls the shared library's whole-text interface through
ctypes; it needs no build step. The library is the one $ORVENA_LIBRARY
names, else the source tree's default build (build/) when this package is
used from there, else the installed one (liborvena.so.1). The voice is the
one given to Engine(voice=...), by name (voices() lists them) or by
directory; else $ORVENA_DATA; else the voice named default. Voices are
looked up by name in $ORVENA_VOICES, else the source tree's voices/ (with a
library from the build tree), else the library's installed voices.

An Engine serves one call at a time; calls from several threads wait for
each other. Two Engines are independent and speak at once. Engine.close()
stops what the engine is speaking or streaming before it destroys it.
Ctrl-C stops speak() within a phrase with KeyboardInterrupt.
"""

import array
import atexit
import collections.abc
import ctypes
import io
import itertools
import os
import re
import signal
import sys
import threading
import weakref
from typing import (Any, Callable, Dict, FrozenSet, Iterable, Iterator, List, NamedTuple, Optional, Tuple,
                    Union)

from . import _library

__all__ = ["speak", "stream", "voices", "Voice", "Engine", "Speech", "Word", "Audio", "Event", "OrvenaError",
           "VoiceError", "NothingToSpeakError", "InputError", "SAMPLE_RATE", "library_path"]
__version__ = "1.0.0"

SAMPLE_RATE = 14000
_WAV_RIFF = 0  # ORVENA_WAV_RIFF: the library writes the WAV header
_WAV_HEADER_ROOM = 80  # holds any of its WAV headers

LOAD_MISSING = 1
LOAD_SHORT = 2
LOAD_INVALID_UNIT = 3
LOAD_NOT_A_FILE = 4

_OK, _STOPPED, _NOTHING_TO_SPEAK = 0, 1, 2
_ERROR_VOICE, _ERROR_ENCODING, _ERROR_SSML = -3, -4, -5
_ERROR_DICTIONARY = -8
_INPUT_UTF8 = 0
_SSML = 1
_LITERAL = 2
_FLAT_MELODY = 4
_EVENT_KINDS = {1: "word", 2: "sentence", 3: "mark", 4: "end", 5: "phrase"}
_WORDS = frozenset({1})
# Characters handed to the library at a time when a plain text is streamed.
_PART = 8192
_BIG_ENDIAN = sys.byteorder == "big"
# The most samples stream() gathers before it hands them to the reader.
_BATCH_SAMPLES = 1 << 19


class OrvenaError(Exception):
    """Nothing could be spoken."""


class VoiceError(OrvenaError):
    """The voice could not be loaded. status is one of LOAD_MISSING,
    LOAD_SHORT, LOAD_INVALID_UNIT and LOAD_NOT_A_FILE, file the path of the file concerned
    ("" when unknown), unit the damaged unit or -1."""

    def __init__(self, message: str, status: int, file: str, unit: int):
        super().__init__(message)
        self.status = status
        self.file = file
        self.unit = unit


class NothingToSpeakError(OrvenaError):
    """The text holds no letters or digits."""


class InputError(OrvenaError, ValueError):
    """Malformed SSML; offset is the index in the text where it was found."""

    def __init__(self, message: str, offset: int):
        super().__init__(message)
        self.offset = offset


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


def _setting(name: str, value, low: int, high: int) -> int:
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"{name} takes a whole number from {low} to {high}, not {value!r}")
    if value < low or value > high:
        raise ValueError(f"{name} takes a whole number from {low} to {high}, not {value}")
    return value


def _event_kinds(events) -> Optional[FrozenSet[int]]:
    """The library's codes of the kinds of event named; None for all."""
    if events is None:
        return None
    if isinstance(events, (str, bytes)) or not isinstance(events, collections.abc.Iterable):
        raise TypeError(f'events is a collection of kinds of event, as ("word",), not {events!r}')
    codes = {kind: code for code, kind in _EVENT_KINDS.items()}
    wanted = set()
    for kind in events:
        if kind not in codes:
            raise ValueError(f"events takes the kinds {', '.join(sorted(codes))}, not {kind!r}")
        wanted.add(codes[kind])
    return frozenset(wanted)


def _tempo(value) -> int:
    """A tempo in thousandths for the library; 0 when none is asked for."""
    if value is None:
        return 0
    if isinstance(value, bool) or not isinstance(value, (int, float)):
        raise TypeError(f"tempo takes a number from 0.5 to 6, not {value!r}")
    if not 0.5 <= value <= 6:
        raise ValueError(f"tempo takes a number from 0.5 to 6, not {value}")
    return round(value * 1000)


# Continuation bytes of UTF-8 (0x80 to 0xBF) as 1, every other byte as 0,
# and the other way round: the bytes that start a character.
_CONTINUATION = bytes(1 if 0x80 <= b < 0xC0 else 0 for b in range(256))
_STARTS = bytes(1 - c for c in _CONTINUATION)


class _Offsets:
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


_loaded = None
_load_lock = threading.Lock()


def _lib():
    global _loaded
    with _load_lock:
        if _loaded is None:
            _loaded = _library.load()
    return _loaded[0]


def library_path() -> str:
    """The path of the library the binding loaded (loading it if need be)."""
    _lib()
    return _loaded[1]


def _text_of(raw) -> str:
    return raw.decode("utf-8", errors="replace") if raw else ""


def _wav_header(lib, samples: int) -> bytes:
    """The 44-byte header of a WAV file of that many samples, as the library
    writes it (b"" beyond what a WAV file holds)."""
    header = ctypes.create_string_buffer(_WAV_HEADER_ROOM)
    size = lib.orvena_wav_header(_WAV_RIFF, samples, header, _WAV_HEADER_ROOM)
    return header.raw[:size]


class Voice(NamedTuple):
    """A voice of the voices directory. problem says why it cannot be used
    ("" when its description is sound; its files are checked when loaded)."""
    name: str
    gender: str
    language: str
    source: str
    licence: str
    directory: str
    problem: str


def _voices_root() -> Optional[bytes]:
    """The directory voice names are looked up in; None for the library's."""
    configured = os.environ.get("ORVENA_VOICES")
    if configured:
        return os.fsencode(configured)
    _lib()
    bundled = _library.build_tree_voices() if _loaded[2] else None
    return os.fsencode(bundled) if bundled is not None else None


def voices() -> List[Voice]:
    """The voices that can be chosen by name, in name order."""
    lib = _lib()
    root = _voices_root()
    capacity = 16
    while True:
        found = (_library.VoiceInfo * capacity)()
        count = lib.orvena_list_voices(root, found, capacity)
        if count < 0:
            raise OrvenaError("cannot read the voices directory " +
                              (os.fsdecode(root) if root is not None else _library_voices_directory(lib)))
        if count <= capacity:
            break
        capacity = count
    return [Voice(*(os.fsdecode(getattr(v, field)) for field, _ in _library.VoiceInfo._fields_))
            for v in found[:count]]


def _library_voices_directory(lib) -> str:
    out = ctypes.create_string_buffer(1024)
    lib.orvena_voices_directory(out, len(out))
    return os.fsdecode(out.value)


def _names_a_directory(voice: str) -> bool:
    """Whether Engine(voice=...) was given a directory rather than a name:
    a path, or a directory of voice files here that no voice is named for."""
    if os.sep in voice or "/" in voice or voice in (".", ".."):
        return True
    if not os.path.isfile(os.path.join(voice, "daneshort.bin")):
        return False
    return all(known.name != voice for known in voices())


def _path_argument(what: str, value) -> bytes:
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


# A signal's Python handler runs at the first instruction the main thread
# executes after the signal arrives. While the main thread is inside the
# library that is the first instruction of a ctypes callback, before any
# try of the callback's own, and ctypes prints what it raises ("Exception
# ignored on calling ctypes callback") and lets the speech go on. So while
# the main thread is inside the library, the Python handlers are replaced by
# one that notes the signal; the callbacks and the loop between the parts of
# a text run the real handlers where what they raise can be caught, stop the
# speech and hand it to the caller; the rest run as the call returns.
_noted_signals: List[Tuple[int, Any]] = []
_real_handlers: Dict[int, Callable] = {}
_holding_depth = 0
_SIGNAL_NUMBERS = tuple(sorted(int(number) for number in signal.valid_signals()))


def _note_signal(number: int, frame) -> None:
    _noted_signals.append((number, frame))


def _hold_signals() -> bool:
    """Starts noting signals when called in the main thread (calls inside a
    callback share the outermost call's hold); whether it did."""
    global _holding_depth
    if threading.current_thread() is not threading.main_thread():
        return False
    if _holding_depth == 0:
        try:
            for number in _SIGNAL_NUMBERS:
                handler = signal.getsignal(number)
                if callable(handler) and handler is not _note_signal:
                    signal.signal(number, _note_signal)
                    _real_handlers[number] = handler
        except ValueError:  # not the main interpreter: no handlers of its own to hold
            pass
        except BaseException:
            _restore_handlers()
            raise
    _holding_depth += 1
    return True


def _restore_handlers() -> None:
    for number, handler in _real_handlers.items():
        if signal.getsignal(number) is _note_signal:
            signal.signal(number, handler)
    _real_handlers.clear()


def _release_signals() -> None:
    """Ends a hold; the outermost puts the real handlers back and runs them
    for the signals still noted (raising what they raise)."""
    global _holding_depth
    _holding_depth -= 1
    if _holding_depth > 0:
        return
    _restore_handlers()
    while _noted_signals:
        number, _frame = _noted_signals.pop(0)
        signal.raise_signal(number)


def _run_noted_signals() -> None:
    """Runs the real handlers of the signals noted during a hold."""
    while _noted_signals:
        number, frame = _noted_signals.pop(0)
        handler = _real_handlers.get(number)
        if handler is not None:
            handler(number, frame)


class _Call:
    """One call into the library: the stop close() asks for, and the first
    exception a callback or a signal handler raised, for the caller."""

    def __init__(self, holds_signals: bool):
        self.stopped = False  # set by close() from any thread
        self.failure: Optional[BaseException] = None
        self.holds_signals = holds_signals

    def fail(self, error: BaseException) -> None:
        if self.failure is None:
            self.failure = error

    def goes_on(self) -> bool:
        """Whether the speech goes on: not after a stop or a failure; runs
        the handlers of the signals noted meanwhile."""
        if self.holds_signals and self.failure is None and _noted_signals:
            try:
                _run_noted_signals()
            except BaseException as error:
                self.failure = error
        return self.failure is None and not self.stopped


_open_engines: "weakref.WeakSet" = weakref.WeakSet()


@atexit.register
def _close_open_engines() -> None:
    """A stream still open as the interpreter exits is stopped and its
    engine destroyed while the stream's thread can still run."""
    for engine in list(_open_engines):
        engine.close()


if hasattr(os, "register_at_fork"):
    # A child made by fork has none of the threads that may hold its copies
    # of the engines: its exit must not wait for them.
    os.register_at_fork(after_in_child=_open_engines.clear)


_SURROGATE = re.compile("[\ud800-\udfff]")


class Engine:
    """An engine of its own with a voice of its own; close() it, or use it
    in a with block, when done."""

    def __init__(self, voice: Optional[Union[str, "os.PathLike"]] = None):
        # The lock serves one call at a time; the state lock guards the
        # handle and the call under way, so that close() can stop it.
        self._lock = threading.Lock()
        self._state = threading.Lock()
        self._handle = None
        self._closing = False
        self._call: Optional[_Call] = None
        self._caller: Optional[int] = None
        # The thread reading each open stream, by stream.
        self._readers: Dict[object, int] = {}
        chosen = None if voice is None else self._chosen_voice(voice)
        lib = _lib()
        self._lib = lib
        handle = lib.orvena_engine_create()
        if not handle:
            raise MemoryError("cannot allocate an orvena engine")
        self._handle = ctypes.c_void_p(handle)
        hint = " (choose the voice by name, orvena.voices() lists them, or by directory)"
        if chosen is not None:
            directory, path = chosen
            if directory:
                status = lib.orvena_engine_load_voice(self._handle, path)
            else:
                status = lib.orvena_engine_load_named_voice(self._handle, _voices_root(), path)
        else:
            bundled = _library.build_tree_voices() if _loaded[2] else None
            if bundled is not None and not os.environ.get("ORVENA_DATA"):
                status = lib.orvena_engine_load_named_voice(self._handle, os.fsencode(bundled), b"default")
            else:
                status = lib.orvena_engine_load_default_voice(self._handle)
                hint = " (choose the voice directory with ORVENA_DATA)"
        if status != _OK:
            error = VoiceError(_text_of(lib.orvena_engine_message(self._handle)) + hint,
                               lib.orvena_engine_voice_status(self._handle),
                               os.fsdecode(lib.orvena_engine_voice_file(self._handle) or b""),
                               lib.orvena_engine_voice_unit(self._handle))
            self.close()
            raise error
        _open_engines.add(self)

    @staticmethod
    def _chosen_voice(voice) -> Tuple[bool, bytes]:
        """(whether voice is a directory rather than a name, its bytes)."""
        path = _path_argument("voice (a voice name or a directory)", voice)
        return isinstance(voice, os.PathLike) or _names_a_directory(voice), path

    def close(self) -> None:
        """Destroys the engine. A speech or a stream it is running in another
        thread is stopped within a phrase first, and close() returns once it
        has stopped. Called from inside one of the engine's own calls (by a
        signal handler or a finaliser), close() does not wait for the call
        it interrupts: the call stops within a phrase and the engine is
        destroyed as it returns. The stopped call, and every later one,
        raises OrvenaError; close() may be called again, from any thread."""
        state = getattr(self, "_state", None)
        if state is None:  # __init__ did not run
            return
        with state:
            if self._handle is None:
                return
            self._closing = True
            if self._call is not None:
                self._call.stopped = True
                if self._caller == threading.get_ident():
                    return  # the call destroys the engine as it returns
        with self._lock:
            self._destroy()

    def _destroy(self) -> None:
        """Destroys the engine once closed; the caller holds the call lock."""
        with self._state:
            handle, self._handle = self._handle, None
        if handle:
            self._lib.orvena_engine_destroy(handle)

    def __del__(self):
        self.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def _begin_call(self) -> Tuple[ctypes.c_void_p, _Call]:
        """Takes the engine for a call from this thread; the caller holds
        the call lock and ends the call with _end_call."""
        with self._state:
            if self._closing:
                raise OrvenaError("the engine has been closed")
            call = _Call(holds_signals=_hold_signals())
            self._call, self._caller = call, threading.get_ident()
            return self._handle, call

    def _end_call(self, call: _Call) -> None:
        with self._state:
            self._call, self._caller = None, None
            closing = self._closing
        if closing:
            self._destroy()
        if call.holds_signals:
            _release_signals()

    def _refuse_waiting_for_itself(self) -> None:
        """Refuses a call that would wait for ever for the thread making it:
        a call from inside one of the engine's own calls (from a signal
        handler run there), or from the thread reading one of its streams
        (the stream's speech waits for the reader)."""
        me = threading.get_ident()
        with self._state:
            inside = self._caller == me
            reading = me in self._readers.values()
        if inside:
            raise OrvenaError("the engine is busy with a call this call was made from "
                              "(a signal handler or a finaliser); use another Engine")
        if reading:
            raise OrvenaError("the engine is streaming to this thread: read the stream to its end "
                              "or close it first, or use another Engine")
        if self._closing:
            raise OrvenaError("the engine has been closed")

    def load_dictionary(self, source: Union[str, "os.PathLike"]) -> None:
        """Loads the engine's dictionary of readings: lines "word<TAB>reading"
        (the reading in Polish spelling), from a file (a path) or from the
        text itself (a str holding a tab or a line break). A word of the text
        matches an entry whole, letter case aside. Replaces the dictionary
        held before; "" clears it. Raises InputError naming the line at
        fault, OSError for a file that cannot be opened, TypeError for bytes
        (decode them first) and ValueError for a path holding a NUL."""
        lib = self._lib
        data = path = None
        if isinstance(source, str) and ("\t" in source or "\n" in source or source == ""):
            data = source.encode("utf-8")
        else:
            path = _path_argument("the dictionary (its entries, or the path of a file)", source)
        self._refuse_waiting_for_itself()
        with self._lock:
            handle, call = self._begin_call()
            try:
                if data is not None:
                    status = lib.orvena_engine_load_dictionary(handle, data, len(data))
                else:
                    status = lib.orvena_engine_load_dictionary_file(handle, path)
                message = _text_of(lib.orvena_engine_message(handle))
            finally:
                self._end_call(call)
        if status == _OK:
            return
        if status == _ERROR_DICTIONARY:
            raise InputError(message, 0)
        raise OSError(message)

    def speak(self, text: str, rate: int = 0, pitch: int = 0, volume: int = 100, *,
              ssml: bool = False, tempo: Optional[float] = None, literal: bool = False,
              melody: bool = True) -> Speech:
        """Speaks a whole text and returns Speech(wav, words).

        Numbers, dates, abbreviations, acronyms, addresses and symbols are
        read as words the way a Polish reader says them; literal=True reads
        the text as written. Each phrase is spoken with a melody (accents on
        stressed syllables, a fall at a full stop, a rise to a comma or at a
        yes-or-no question); melody=False keeps each phrase level until its
        last two vowels, exactly as the one-phrase request speaks it.

        rate and pitch run from -10 to 10, volume from 0 to 100 (ValueError
        outside, TypeError for anything but a whole number). tempo, from 0.5
        to 6, is the speed in multiples of rate 0's with the pitch kept (the
        rate is then ignored). Raises
        NothingToSpeakError when the text holds nothing to speak, InputError
        for malformed SSML, UnicodeEncodeError for a lone surrogate,
        OrvenaError when the speech would not fit a WAV file or the engine
        is closed. Ctrl-C, or whatever a signal handler raises, stops the
        speech within a phrase and is raised here."""
        # The WAV is written as it comes: a BytesIO grows its buffer in
        # place and hands it out whole, so the speech is held once, not
        # once in pieces and again joined.
        lib = self._lib
        wav = io.BytesIO()
        wav.write(_wav_header(lib, 0))  # the header's place
        most_samples = lib.orvena_wav_most_samples(_WAV_RIFF)
        words: List[Word] = []
        total = 0

        def take(audio: Audio) -> bool:
            nonlocal total
            total += len(audio.samples) >> 1
            if total > most_samples:
                raise OrvenaError("the speech would be longer than a WAV file can hold (4 GB); "
                                  "use stream() or a shorter text")
            wav.write(audio.samples)
            return True

        def note(word: Event) -> None:
            words.append(Word(text[word.offset:word.offset + word.length], word.offset, word.start, word.end))

        self._walk(text, rate, pitch, volume, ssml, tempo, take, note, literal, melody, _WORDS)
        wav.seek(0)
        wav.write(_wav_header(lib, total))
        return Speech(wav.getvalue(), words)

    def stream(self, text: str, rate: int = 0, pitch: int = 0, volume: int = 100, *,
               ssml: bool = False, tempo: Optional[float] = None, literal: bool = False,
               melody: bool = True, events: Optional[Iterable[str]] = None) -> Iterator[Union[Audio, Event]]:
        """Speaks a text phrase by phrase: yields the events of each phrase,
        then its Audio (its samples as one bytes object); the "end" event
        comes last. The first phrase comes as soon as it is ready, the rest
        in batches of phrases, far ahead of the time their audio takes to
        play. events names the kinds of event wanted, as in ("word",); by
        default all, and () gives the audio alone, which costs least.
        Closing the generator early stops the speech; so does closing the
        engine, after which the generator raises OrvenaError. Until the
        stream ends, the thread reading it makes no other call on the engine
        (OrvenaError: the stream's speech waits for its reader). The same
        errors as speak(), and ValueError for an unknown kind of event."""
        kinds = _event_kinds(events)
        # The speech is spoken in a thread of its own and handed over in
        # batches of whole phrases: the first phrase alone, then batches
        # that double up to _BATCH_SAMPLES, so that the first audio comes
        # at once and a long text crosses between the threads a few
        # hundred times rather than once an item. The two threads take
        # turns: the speech waits while its reader takes a batch, and the
        # reader while the next is spoken, so that they never contend for
        # the interpreter. Each wakes the other with a bare lock, released
        # to wake and taken to wait: a wake-up when nobody waits is kept
        # for the next wait.
        handed_over: List[List[object]] = []  # at most the batch the reader has not taken, and the last
        batch_ready, batch_wanted = threading.Lock(), threading.Lock()
        batch_ready.acquire()
        batch_wanted.acquire()
        stopping = threading.Event()
        finished = object()
        batch: List[object] = []
        gathered = handed = 0

        def hand_over() -> bool:
            """Hands the batch over; True once the reader wants the next."""
            nonlocal gathered, handed
            handed, gathered = handed + gathered, 0
            send()
            while not stopping.is_set() and not self._closing:
                if batch_wanted.acquire(timeout=0.05):
                    return True
            return False

        def send() -> None:
            handed_over.append(batch.copy())
            batch.clear()
            if batch_ready.locked():
                batch_ready.release()

        def put(audio: Audio) -> bool:
            nonlocal gathered
            batch.append(audio)
            gathered += len(audio.samples) >> 1
            if gathered >= min(handed, _BATCH_SAMPLES):
                return hand_over()
            return not stopping.is_set() and not self._closing

        def work():
            try:
                # A phrase's events come before its audio, so they are
                # handed over with it.
                self._walk(text, rate, pitch, volume, ssml, tempo, put, batch.append, literal, melody, kinds)
            except BaseException as error:  # handed to the reader
                batch.append(error)
            else:
                batch.append(finished)
            send()

        def read_here() -> int:
            with self._state:
                self._readers[stopping] = threading.get_ident()
            return threading.get_ident()

        self._refuse_waiting_for_itself()
        worker = threading.Thread(target=work, name="orvena-stream", daemon=True)
        worker.start()
        reader = read_here()
        get_ident = threading.get_ident
        try:
            while True:
                if reader != get_ident():
                    reader = read_here()
                if self._closing:
                    raise OrvenaError("the engine has been closed")
                if not handed_over:
                    batch_ready.acquire(timeout=0.05)
                    continue
                ready = handed_over.pop(0)
                # Only the last item of a batch can be the end or an error.
                last = ready[-1]
                ending = last is finished or isinstance(last, BaseException)
                for item in ready[:-1] if ending else ready:
                    # The reader may change between items, and the engine may close.
                    if reader != get_ident():
                        reader = read_here()
                    if self._closing:
                        raise OrvenaError("the engine has been closed")
                    yield item
                if last is finished:
                    return
                if ending:
                    raise last
                if batch_wanted.locked():
                    batch_wanted.release()
        finally:
            with self._state:
                self._readers.pop(stopping, None)
            stopping.set()
            # A finaliser run by the worker itself cannot wait for it; it
            # stops at its next phrase all the same.
            if worker is not threading.current_thread():
                worker.join()

    def _walk(self, text: str, rate: int, pitch: int, volume: int, ssml: bool,
              tempo: Optional[float], take: Callable[[Audio], bool], note: Callable[[Event], Any],
              literal: bool = False, melody: bool = True, kinds: Optional[FrozenSet[int]] = None) -> None:
        """Speaks text, handing every Audio to take and every Event of the
        kinds asked for (None: all) to note; take returns False to stop the
        speech. What take, note or a signal handler raises stops the speech
        and is raised here."""
        if not isinstance(text, str):
            raise TypeError(f"the text is a str, not {type(text).__name__}")
        # Found before anything is spoken, as the library finds malformed input.
        surrogate = _SURROGATE.search(text)
        if surrogate is not None:
            raise UnicodeEncodeError("utf-8", text, surrogate.start(), surrogate.end(),
                                     "surrogates not allowed")
        settings = _library.Settings(_setting("rate", rate, -10, 10), _setting("pitch", pitch, -10, 10),
                                     _setting("volume", volume, 0, 100), _tempo(tempo))
        flags = (_SSML if ssml else 0) | (_LITERAL if literal else 0) | (0 if melody else _FLAT_MELODY)
        offsets = _Offsets(text)
        self._refuse_waiting_for_itself()
        with self._lock:
            handle, call = self._begin_call()
            try:
                status, message, error_offset = self._speak(
                    handle, call, text, offsets, settings, flags, take, note, kinds)
            finally:
                self._end_call(call)
        failure, call.failure = call.failure, None
        if failure is not None:
            raise failure
        if call.stopped and status != _OK:
            raise OrvenaError("the engine was closed while it was speaking")
        if status == _NOTHING_TO_SPEAK:
            raise NothingToSpeakError(message)
        if status == _ERROR_SSML:
            # The library counts UTF-8 bytes; the caller counts characters.
            index = offsets.index(error_offset)
            detail = message.split(": ", 1)[1] if ": " in message else message
            raise InputError(f"malformed SSML at offset {index}: {detail}", index)
        if status not in (_OK, _STOPPED):
            raise OrvenaError(message)

    def _speak(self, handle, call: _Call, text: str, offsets: _Offsets, settings, flags: int,
               take: Callable[[Audio], bool], note: Callable[[Event], Any],
               kinds: Optional[FrozenSet[int]]) -> Tuple[int, str, int]:
        """The library's calls for one text: (status, message, error offset)."""
        lib = self._lib
        position = 0
        # The library calls these for every phrase and every event: each
        # returns 0 to go on and 1 to stop, and keeps what it raises for the
        # caller (ctypes would print and drop it). The names are looked up
        # once, and the tuples made without the Python-level constructor.
        string_at, span, make = ctypes.string_at, offsets.span, tuple.__new__

        def on_audio(_user, samples, count) -> int:
            nonlocal position
            try:
                if (call.failure is not None or call.stopped or _noted_signals) and not call.goes_on():
                    return 1
                data = string_at(samples, 2 * count)
                if _BIG_ENDIAN:
                    values = array.array("h", data)
                    values.byteswap()
                    data = values.tobytes()
                start, position = position, position + count
                return 0 if take(make(Audio, (data, start))) else 1
            except BaseException as error:
                call.fail(error)
                return 1

        def on_event(_user, event_pointer) -> int:
            try:
                if (call.failure is not None or call.stopped or _noted_signals) and not call.goes_on():
                    return 1
                e = event_pointer.contents
                if kinds is not None and e.type not in kinds:
                    return 0
                at, length = e.text_offset - offsets.window_start, e.text_length
                window = offsets.window
                if 0 <= at and at + length < len(window):
                    first, end = window[at], window[at + length]
                else:
                    first, end = span(e.text_offset, length)
                kind, name, count = e.type, e.name, e.phoneme_count
                phonemes = string_at(e.phonemes, count) if count and e.phonemes else b""
                note(make(Event, (_EVENT_KINDS.get(kind) or str(kind), first, end - first,
                                  e.first_sample, e.end_sample,
                                  name.decode("utf-8", errors="replace") if name else "", phonemes)))
                return 0
            except BaseException as error:
                call.fail(error)
                return 1

        audio_callback = _library.AUDIO_CALLBACK(on_audio)
        # No events wanted: the library is not asked for them.
        event_callback = (_library.EVENT_CALLBACK(on_event) if kinds is None or kinds
                          else _library.EVENT_CALLBACK())
        speech = _library.Speech(_INPUT_UTF8, flags, settings, audio_callback, event_callback, None)
        if flags & _SSML:
            data = text.encode("utf-8")
            status = lib.orvena_speak_text(handle, data, len(data), ctypes.byref(speech))
            return status, _text_of(lib.orvena_engine_message(handle)), lib.orvena_engine_error_offset(handle)
        status = lib.orvena_stream_begin(handle, ctypes.byref(speech))
        if status != _OK:
            return status, _text_of(lib.orvena_engine_message(handle)), 0
        try:
            for start in range(0, len(text), _PART):
                # Signals are looked at between parts too: a part may hold
                # nothing that calls back.
                if not call.goes_on():
                    break
                part = text[start:start + _PART].encode("utf-8")
                offsets.add_part(part)
                status = lib.orvena_stream_write(handle, part, len(part))
                if status != _OK:
                    return status, _text_of(lib.orvena_engine_message(handle)), 0
        except BaseException as error:
            call.fail(error)  # the end below must not speak the rest
            raise
        finally:
            ended = lib.orvena_stream_end(handle)
        return ended, _text_of(lib.orvena_engine_message(handle)), 0


_default: Optional[Engine] = None


def _default_engine() -> Engine:
    global _default
    with _load_lock:
        engine = _default
    if engine is None:
        engine = Engine()
        with _load_lock:
            if _default is None:
                _default = engine
            engine = _default
    return engine


def speak(text: str, rate: int = 0, pitch: int = 0, volume: int = 100, *, ssml: bool = False,
          tempo: Optional[float] = None, literal: bool = False, melody: bool = True) -> Speech:
    """Engine.speak() with the default engine (made on first use)."""
    return _default_engine().speak(text, rate, pitch, volume, ssml=ssml, tempo=tempo, literal=literal,
                                   melody=melody)


def stream(text: str, rate: int = 0, pitch: int = 0, volume: int = 100, *, ssml: bool = False,
           tempo: Optional[float] = None, literal: bool = False, melody: bool = True,
           events: Optional[Iterable[str]] = None) -> Iterator[Union[Audio, Event]]:
    """Engine.stream() with the default engine (made on first use)."""
    return _default_engine().stream(text, rate, pitch, volume, ssml=ssml, tempo=tempo, literal=literal,
                                    melody=melody, events=events)
