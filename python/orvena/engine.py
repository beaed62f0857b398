"""The engine: a voice of its own, speaking a text whole (speak) or phrase
by phrase (stream) through the library's whole-text interface."""

import array
import atexit
import ctypes
import io
import os
import sys
import threading
import weakref
from typing import Any, Callable, Dict, FrozenSet, Iterable, Iterator, List, Optional, Tuple, Union

from . import _library, files
from .errors import InputError, NothingToSpeakError, OrvenaError, VoiceError
from .events import Audio, Event, Offsets, Speech, Word, event_kinds
from .files import WAV_HEADER_SIZE, WavSamples, wav_header
from .settings import check_text, path_argument, speech_flags, speech_settings
from .signals import Call, hold_signals, noted_signals, release_signals
from .catalogue import names_a_directory, voices_root

_WORDS = frozenset({_library.WORD})
# Characters handed to the library at a time when a plain text is streamed.
_PART = 8192
_BIG_ENDIAN = sys.byteorder == "big"
# The most samples stream() gathers before it hands them to the reader.
_BATCH_SAMPLES = 1 << 19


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
        self._call: Optional[Call] = None
        self._caller: Optional[int] = None
        # The thread reading each open stream, by stream.
        self._readers: Dict[object, int] = {}
        chosen = None if voice is None else self._chosen_voice(voice)
        lib = _library.lib()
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
                status = lib.orvena_engine_load_named_voice(self._handle, voices_root(), path)
        else:
            bundled = _library.build_tree_voices() if _library.from_build_tree() else None
            if bundled is not None and not os.environ.get("ORVENA_DATA"):
                status = lib.orvena_engine_load_named_voice(self._handle, os.fsencode(bundled), b"default")
            else:
                status = lib.orvena_engine_load_default_voice(self._handle)
                hint = " (choose the voice directory with ORVENA_DATA)"
        if status != _library.OK:
            error = VoiceError(_library.text_of(lib.orvena_engine_message(self._handle)) + hint,
                               lib.orvena_engine_voice_status(self._handle),
                               os.fsdecode(lib.orvena_engine_voice_file(self._handle) or b""),
                               lib.orvena_engine_voice_unit(self._handle))
            self.close()
            raise error
        _open_engines.add(self)

    @staticmethod
    def _chosen_voice(voice) -> Tuple[bool, bytes]:
        """(whether voice is a directory rather than a name, its bytes)."""
        path = path_argument("voice (a voice name or a directory)", voice)
        return isinstance(voice, os.PathLike) or names_a_directory(voice), path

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

    def _begin_call(self) -> Tuple[ctypes.c_void_p, Call]:
        """Takes the engine for a call from this thread; the caller holds
        the call lock and ends the call with _end_call."""
        with self._state:
            if self._closing:
                raise OrvenaError("the engine has been closed")
            call = Call(holds_signals=hold_signals())
            self._call, self._caller = call, threading.get_ident()
            return self._handle, call

    def _end_call(self, call: Call) -> None:
        with self._state:
            self._call, self._caller = None, None
            closing = self._closing
        if closing:
            self._destroy()
        if call.holds_signals:
            release_signals()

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
            path = path_argument("the dictionary (its entries, or the path of a file)", source)
        self._refuse_waiting_for_itself()
        with self._lock:
            handle, call = self._begin_call()
            try:
                if data is not None:
                    status = lib.orvena_engine_load_dictionary(handle, data, len(data))
                else:
                    status = lib.orvena_engine_load_dictionary_file(handle, path)
                message = _library.text_of(lib.orvena_engine_message(handle))
            finally:
                self._end_call(call)
        if status == _library.OK:
            return
        if status == _library.ERROR_DICTIONARY:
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
        wav = io.BytesIO()
        wav.write(bytes(WAV_HEADER_SIZE))  # the header's place
        words: List[Word] = []
        take = WavSamples(self._lib, wav.write, "use stream() or a shorter text")

        def note(word: Event) -> None:
            words.append(Word(text[word.offset:word.offset + word.length], word.offset, word.start, word.end))

        self._walk(text, rate, pitch, volume, ssml, tempo, take, note, literal, melody, _WORDS)
        wav.seek(0)
        wav.write(wav_header(self._lib, take.count))
        return Speech(wav.getvalue(), words)

    def save(self, source: Union[str, "os.PathLike"], output: Union[str, "os.PathLike"], rate: int = 0,
             pitch: int = 0, volume: int = 100, *, ssml: bool = False, tempo: Optional[float] = None,
             literal: bool = False, melody: bool = True, format: Optional[str] = None,
             bitrate: Optional[int] = None, title: Optional[str] = None, author: Optional[str] = None,
             chapters: bool = False) -> None:
        """Speaks source into the audio file output, as the orvena command
        writes it: save("Ala ma kota.", "ala.opus").

        source is the text itself (a str) or a file to read (a
        pathlib.Path, or any os.PathLike): plain UTF-8 text, SSML with
        ssml=True, or by its extension an EPUB book (.epub), a page (.html,
        .htm, .xhtml) or Markdown (.md, .markdown), read as a reader reads
        them aloud (headings, paragraphs, a pause after each heading;
        chapter marks in a file of several chapters).

        The format is the output's extension: .wav, .opus (Ogg Opus),
        .ogg or .oga (Ogg Vorbis), .mp3, .flac, WAV for any other; format
        ("wav", "opus", "ogg", "vorbis", "mp3", "flac") forces one. bitrate
        is in bits per second for Opus, Vorbis and MP3 (6000 to 320000;
        by default the format's for speech, Opus 24000); title and author
        tag the file (by default a book's own). chapters=True makes output
        a directory of one file per chapter (named "NN Title.EXT") and a
        playlist.m3u8, Opus unless format says otherwise.

        The file is written as the speech comes, under a temporary name
        beside its target, and takes the target's place only once
        complete: on any error, or Ctrl-C, or close(), the old file is left
        as it was and nothing half-written. The speaking settings, the
        errors and the stops are those of speak(); a file that cannot be
        read or written raises OrvenaError with the command's message
        (FileNotFoundError for a missing input).

        The formats other than WAV, and books, come from liborvena-files,
        installed with the orvena command; without it WAV is still written
        and anything else raises OrvenaError naming what is missing."""
        files.save(self, source, output, rate, pitch, volume, ssml, tempo, literal, melody, format, bitrate,
                   title, author, chapters)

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
        kinds = event_kinds(events)
        handover = _Handover(self)

        def work():
            try:
                # A phrase's events come before its audio, so they are
                # handed over with it.
                self._walk(text, rate, pitch, volume, ssml, tempo, handover.put, handover.batch.append,
                           literal, melody, kinds)
            except BaseException as error:  # handed to the reader
                handover.batch.append(error)
            else:
                handover.batch.append(_FINISHED)
            handover.send()

        self._refuse_waiting_for_itself()
        worker = threading.Thread(target=work, name="orvena-stream", daemon=True)
        worker.start()
        yield from self._read_stream(handover, worker)

    def _read_stream(self, handover: "_Handover", worker: threading.Thread) -> Iterator[Union[Audio, Event]]:
        """Yields the items of a stream's batches as they are handed over,
        until the end or an error; stops the speech when it stops."""
        stopping = handover.stopping

        def read_here() -> int:
            with self._state:
                self._readers[stopping] = threading.get_ident()
            return threading.get_ident()

        reader = read_here()
        get_ident = threading.get_ident
        try:
            while True:
                if reader != get_ident():
                    reader = read_here()
                if self._closing:
                    raise OrvenaError("the engine has been closed")
                if not handover.handed_over:
                    handover.ready.acquire(timeout=0.05)
                    continue
                ready = handover.handed_over.pop(0)
                # Only the last item of a batch can be the end or an error.
                last = ready[-1]
                ending = last is _FINISHED or isinstance(last, BaseException)
                for item in ready[:-1] if ending else ready:
                    # The reader may change between items, and the engine may close.
                    if reader != get_ident():
                        reader = read_here()
                    if self._closing:
                        raise OrvenaError("the engine has been closed")
                    yield item
                if last is _FINISHED:
                    return
                if ending:
                    raise last
                if handover.wanted.locked():
                    handover.wanted.release()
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
        check_text(text)
        settings = speech_settings(rate, pitch, volume, tempo)
        flags = speech_flags(ssml, literal, melody)
        offsets = Offsets(text)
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
        if call.stopped and status != _library.OK:
            raise OrvenaError("the engine was closed while it was speaking")
        if status == _library.NOTHING_TO_SPEAK:
            raise NothingToSpeakError(message)
        if status == _library.ERROR_SSML:
            # The library counts UTF-8 bytes; the caller counts characters.
            index = offsets.index(error_offset)
            detail = message.split(": ", 1)[1] if ": " in message else message
            raise InputError(f"malformed SSML at offset {index}: {detail}", index)
        if status not in (_library.OK, _library.STOPPED):
            raise OrvenaError(message)

    def _speak(self, handle, call: Call, text: str, offsets: Offsets, settings, flags: int,
               take: Callable[[Audio], bool], note: Callable[[Event], Any],
               kinds: Optional[FrozenSet[int]]) -> Tuple[int, str, int]:
        """The library's calls for one text: (status, message, error offset)."""
        lib = self._lib
        audio_callback = _library.AUDIO_CALLBACK(_audio_handler(call, take))
        # No events wanted: the library is not asked for them.
        event_callback = (_library.EVENT_CALLBACK(_event_handler(call, offsets, note, kinds))
                          if kinds is None or kinds else _library.EVENT_CALLBACK())
        speech = _library.Speech(_library.INPUT_UTF8, flags, settings, audio_callback, event_callback, None)
        if flags & _library.SSML:
            data = text.encode("utf-8")
            status = lib.orvena_speak_text(handle, data, len(data), ctypes.byref(speech))
            return status, _library.text_of(lib.orvena_engine_message(handle)), lib.orvena_engine_error_offset(handle)
        status = lib.orvena_stream_begin(handle, ctypes.byref(speech))
        if status != _library.OK:
            return status, _library.text_of(lib.orvena_engine_message(handle)), 0
        try:
            for start in range(0, len(text), _PART):
                # Signals are looked at between parts too: a part may hold
                # nothing that calls back.
                if not call.goes_on():
                    break
                part = text[start:start + _PART].encode("utf-8")
                offsets.add_part(part)
                status = lib.orvena_stream_write(handle, part, len(part))
                if status != _library.OK:
                    return status, _library.text_of(lib.orvena_engine_message(handle)), 0
        except BaseException as error:
            call.fail(error)  # the end below must not speak the rest
            raise
        finally:
            ended = lib.orvena_stream_end(handle)
        return ended, _library.text_of(lib.orvena_engine_message(handle)), 0


# The library calls the handlers below for every phrase and every event:
# each returns 0 to go on and 1 to stop, and keeps what it raises for the
# caller (ctypes would print and drop it). The names are looked up once, and
# the tuples made without the Python-level constructor.

def _audio_handler(call: Call, take: Callable[[Audio], bool]) -> Callable[..., int]:
    """The library's audio callback for one text: hands each phrase's
    samples to take as an Audio that knows its first sample."""
    string_at, make = ctypes.string_at, tuple.__new__
    position = 0

    def on_audio(_user, samples, count) -> int:
        nonlocal position
        try:
            if (call.failure is not None or call.stopped or noted_signals) and not call.goes_on():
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

    return on_audio


def _event_handler(call: Call, offsets: Offsets, note: Callable[[Event], Any],
                   kinds: Optional[FrozenSet[int]]) -> Callable[..., int]:
    """The library's event callback for one text: hands each event of the
    kinds asked for (None: all) to note, its span in characters."""
    string_at, span, make = ctypes.string_at, offsets.span, tuple.__new__
    event_at, kind_names, word = _library.Event.from_address, _library.EVENT_KINDS, _library.WORD

    def on_event(_user, address) -> int:
        try:
            if (call.failure is not None or call.stopped or noted_signals) and not call.goes_on():
                return 1
            e = event_at(address)
            kind = e.type
            if kinds is not None and kind not in kinds:
                return 0
            offset, length = e.text_offset, e.text_length
            at = offset - offsets.window_start
            window = offsets.window
            if 0 <= at and at + length < len(window):
                first, end = window[at], window[at + length]
            else:
                first, end = span(offset, length)
            if kind == word:  # most events: no name and no phonemes
                note(make(Event, ("word", first, end - first, e.first_sample, e.end_sample, "", b"")))
                return 0
            name, count = e.name, e.phoneme_count
            phonemes = string_at(e.phonemes, count) if count and e.phonemes else b""
            note(make(Event, (kind_names.get(kind) or str(kind), first, end - first,
                              e.first_sample, e.end_sample,
                              name.decode("utf-8", errors="replace") if name else "", phonemes)))
            return 0
        except BaseException as error:
            call.fail(error)
            return 1

    return on_event


# The last item of a stream's speech when it ends without an error.
_FINISHED = object()


class _Handover:
    """The batches between a stream's speech thread and its reader. The
    speech is spoken in a thread of its own and handed over in batches of
    whole phrases: the first phrase alone, then batches that double up to
    _BATCH_SAMPLES, so that the first audio comes at once and a long text
    crosses between the threads a few hundred times rather than once an
    item. The two threads take turns: the speech waits while its reader
    takes a batch, and the reader while the next is spoken, so that they
    never contend for the interpreter. Each wakes the other with a bare
    lock, released to wake and taken to wait: a wake-up when nobody waits
    is kept for the next wait."""

    def __init__(self, engine: Engine):
        self.engine = engine
        self.handed_over: List[List[object]] = []  # at most the batch the reader has not taken, and the last
        self.ready, self.wanted = threading.Lock(), threading.Lock()
        self.ready.acquire()
        self.wanted.acquire()
        self.stopping = threading.Event()
        self.batch: List[object] = []
        self.gathered = self.handed = 0

    def put(self, audio: Audio) -> bool:
        """Adds a phrase's audio to the batch; False once the speech is to stop."""
        self.batch.append(audio)
        self.gathered += len(audio.samples) >> 1
        if self.gathered >= min(self.handed, _BATCH_SAMPLES):
            return self.hand_over()
        return not self.stopping.is_set() and not self.engine._closing

    def hand_over(self) -> bool:
        """Hands the batch over; True once the reader wants the next."""
        self.handed, self.gathered = self.handed + self.gathered, 0
        self.send()
        while not self.stopping.is_set() and not self.engine._closing:
            if self.wanted.acquire(timeout=0.05):
                return True
        return False

    def send(self) -> None:
        self.handed_over.append(self.batch.copy())
        self.batch.clear()
        if self.ready.locked():
            self.ready.release()


_default: Optional[Engine] = None
_default_lock = threading.Lock()


def _default_engine() -> Engine:
    global _default
    with _default_lock:
        engine = _default
    if engine is None:
        engine = Engine()
        with _default_lock:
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


def save(source: Union[str, "os.PathLike"], output: Union[str, "os.PathLike"], rate: int = 0, pitch: int = 0,
         volume: int = 100, *, ssml: bool = False, tempo: Optional[float] = None, literal: bool = False,
         melody: bool = True, format: Optional[str] = None, bitrate: Optional[int] = None,
         title: Optional[str] = None, author: Optional[str] = None, chapters: bool = False) -> None:
    """Engine.save() with the default engine (made on first use)."""
    _default_engine().save(source, output, rate, pitch, volume, ssml=ssml, tempo=tempo, literal=literal,
                           melody=melody, format=format, bitrate=bitrate, title=title, author=author,
                           chapters=chapters)
