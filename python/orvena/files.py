"""Speech into audio files: Engine.save().

The files are the orvena command's own: liborvena-files, installed with
the command, speaks the text or the file through the engine (its voice and
dictionary) with the command's code and encoders, so that a file saved
from Python is the file `orvena -f INPUT -o OUTPUT` writes. Without that
library (a build without the codecs, or Windows) WAV is still written, by
the binding itself, from a text or a plain-text or SSML file.
"""

import ctypes
import errno
import os
from typing import Optional

from . import _library
from .errors import InputError, NothingToSpeakError, OrvenaError
from .events import SAMPLE_RATE, Offsets
from .settings import check_text, path_argument, speech_flags, speech_settings

FILES_LIBRARY_NAME = "liborvena-files.so"
# The names a format may be given, and the format of each extension.
FORMATS = ("wav", "opus", "ogg", "vorbis", "mp3", "flac")
_EXTENSIONS = {".wav": "wav", ".opus": "opus", ".ogg": "ogg", ".oga": "vorbis", ".mp3": "mp3", ".flac": "flac"}
# Inputs read as books and pages, by extension; anything else is plain text.
_DOCUMENTS = (".epub", ".html", ".htm", ".xhtml", ".md", ".markdown")
_SAVED, _NOTHING_TO_SPEAK = 0, 1
_WAV_RIFF = 0  # ORVENA_WAV_RIFF: the library writes the WAV header
_WAV_HEADER_ROOM = 80  # holds any of its WAV headers
WAV_HEADER_SIZE = 44


def wav_header(lib, samples: int) -> bytes:
    """The 44-byte header of a WAV file of that many samples, as the library
    writes it (b"" beyond what a WAV file holds)."""
    header = ctypes.create_string_buffer(_WAV_HEADER_ROOM)
    size = lib.orvena_wav_header(_WAV_RIFF, samples, header, _WAV_HEADER_ROOM)
    return header.raw[:size]


class WavSamples:
    """Takes the Audio of a speech into write, counting its samples, and
    stops the speech with OrvenaError (advice saying what to do instead)
    before it outgrows a WAV file."""

    def __init__(self, lib, write, advice: str):
        self.write, self.advice, self.count = write, advice, 0
        self.most = lib.orvena_wav_most_samples(_WAV_RIFF)

    def __call__(self, audio) -> bool:
        self.count += len(audio.samples) >> 1
        if self.count > self.most:
            raise OrvenaError("the speech would be longer than a WAV file can hold (4 GB); " + self.advice)
        self.write(audio.samples)
        return True


PHRASE_CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)


class FileRequest(ctypes.Structure):
    _fields_ = [
        ("output", ctypes.c_char_p),
        ("format", ctypes.c_char_p),
        ("bitrate", ctypes.c_uint),
        ("title", ctypes.c_char_p),
        ("author", ctypes.c_char_p),
        ("input_file", ctypes.c_char_p),
        ("text", ctypes.c_char_p),
        ("text_length", ctypes.c_size_t),
        ("ssml", ctypes.c_int),
        ("chapters", ctypes.c_int),
        ("flags", ctypes.c_uint),
        ("settings", _library.Settings),
        ("on_phrase", PHRASE_CALLBACK),
        ("user", ctypes.c_void_p),
    ]


class _DlInfo(ctypes.Structure):
    _fields_ = [("dli_fname", ctypes.c_char_p), ("dli_fbase", ctypes.c_void_p),
                ("dli_sname", ctypes.c_char_p), ("dli_saddr", ctypes.c_void_p)]


def _engine_library_file() -> Optional[str]:
    """The file the engine library was loaded from, also when it was found
    by its bare name."""
    lib = _library.lib()
    loaded = _library.path()
    if os.sep in loaded:
        return os.path.realpath(loaded)
    try:
        dladdr = ctypes.CDLL(None).dladdr
    except (OSError, AttributeError):
        return None
    info = _DlInfo()
    address = ctypes.cast(lib.orvena_engine_create, ctypes.c_void_p)
    if not dladdr(address, ctypes.byref(info)) or not info.dli_fname:
        return None
    return os.path.realpath(os.fsdecode(info.dli_fname))


_files = None
_files_problem = ""


def files_library():
    """liborvena-files, loaded on first use: the one $ORVENA_FILES_LIBRARY
    names, else orvena/liborvena-files.so beside the engine library (where
    it is built and installed). None when missing; files_problem() says why."""
    global _files, _files_problem
    if _files is not None or _files_problem:
        return _files
    configured = os.environ.get("ORVENA_FILES_LIBRARY")
    engine_file = _engine_library_file()
    if configured:
        candidate = configured
    elif engine_file is not None:
        candidate = os.path.join(os.path.dirname(engine_file), "orvena", FILES_LIBRARY_NAME)
    else:
        _files_problem = "the engine library's place is unknown (set ORVENA_FILES_LIBRARY)"
        return None
    try:
        lib = ctypes.CDLL(candidate)
        lib.orvena_files_save.restype = ctypes.c_int
        lib.orvena_files_save.argtypes = [ctypes.c_void_p, ctypes.POINTER(FileRequest), ctypes.c_char_p,
                                          ctypes.c_size_t]
        lib.orvena_files_has_format.restype = ctypes.c_int
        lib.orvena_files_has_format.argtypes = [ctypes.c_char_p]
    except (OSError, AttributeError) as error:
        _files_problem = f"{candidate}: {error}"
        return None
    _files = lib
    return lib


def files_problem() -> str:
    return _files_problem


def _format_of(output: bytes, format: Optional[str], chapters: bool) -> str:
    """The format asked for, else the output's by its extension (WAV for
    any other), Opus for a directory of chapters, as the command chooses."""
    if format is not None:
        if not isinstance(format, str) or format.lower() not in FORMATS:
            raise ValueError(f"format takes {', '.join(FORMATS)}, not {format!r}")
        return format.lower()
    if chapters:
        return "opus"
    return _EXTENSIONS.get(os.path.splitext(os.fsdecode(output))[1].lower(), "wav")


def _tag(name: str, value) -> Optional[bytes]:
    if value is None:
        return None
    if not isinstance(value, str):
        raise TypeError(f"{name} is a str, not {type(value).__name__}")
    if "\0" in value:
        raise ValueError(f"{name} holds a NUL character: {value!r}")
    return value.encode("utf-8", errors="replace")


def _bitrate(value) -> int:
    if value is None:
        return 0
    if isinstance(value, bool) or not isinstance(value, int):
        raise TypeError(f"bitrate takes bits per second, a whole number from 6000 to 320000, not {value!r}")
    if not 6000 <= value <= 320000:
        raise ValueError(f"bitrate takes bits per second from 6000 to 320000, not {value}")
    return value


def save(engine, source, output, rate, pitch, volume, ssml, tempo, literal, melody, format, bitrate, title,
         author, chapters) -> None:
    """Engine.save() (see there)."""
    if isinstance(source, os.PathLike):
        input_file = path_argument("the input file", source)
        if not os.path.exists(input_file):
            raise FileNotFoundError(errno.ENOENT, os.strerror(errno.ENOENT), os.fsdecode(input_file))
        text = None
    elif isinstance(source, str):
        check_text(source)
        input_file, text = None, source
    else:
        raise TypeError(f"save() speaks a str (the text) or an os.PathLike (a file to read), "
                        f"not {type(source).__name__}")
    out = path_argument("the output", output)
    chosen = _format_of(out, format, bool(chapters))
    request = FileRequest()
    request.settings = speech_settings(rate, pitch, volume, tempo)
    request.flags = speech_flags(False, literal, melody)
    request.bitrate = _bitrate(bitrate)
    request.title, request.author = _tag("title", title), _tag("author", author)
    request.ssml, request.chapters = int(bool(ssml)), int(bool(chapters))
    lib = files_library()
    if lib is None:
        _save_wav_alone(engine, text, input_file, out, chosen, request, ssml, tempo, literal, melody)
        return
    if not lib.orvena_files_has_format(chosen.encode()):
        raise OrvenaError(f"this orvena was built without the {chosen} encoder")
    # "-" is a file of that name here, not standard output.
    request.output = os.path.join(os.curdir, out) if out == b"-" else out
    request.format = chosen.encode()
    data = None
    if input_file is not None:
        request.input_file = input_file
    else:
        data = text.encode("utf-8")
        request.text, request.text_length = data, len(data)
    _run(engine, lib, request, data)


def _run(engine, lib, request: FileRequest, data: Optional[bytes]) -> None:
    """The library's save under the engine's call lock: the engine stops
    after the phrase where a signal handler raises or close() is called."""
    message = ctypes.create_string_buffer(2048)
    engine._refuse_waiting_for_itself()
    with engine._lock:
        handle, call = engine._begin_call()
        try:
            def on_phrase(_user) -> int:
                try:
                    return 0 if call.goes_on() else 1
                except BaseException as error:
                    call.fail(error)
                    return 1

            request.on_phrase = PHRASE_CALLBACK(on_phrase)
            status = lib.orvena_files_save(handle, ctypes.byref(request), message, len(message))
            error_offset = engine._lib.orvena_engine_error_offset(handle)
        finally:
            engine._end_call(call)
    failure, call.failure = call.failure, None
    if failure is not None:
        raise failure
    if call.stopped and status != _SAVED:
        raise OrvenaError("the engine was closed while it was speaking")
    text = _library.text_of(message.value)
    if status == _SAVED:
        return
    if status == _NOTHING_TO_SPEAK:
        raise NothingToSpeakError(text)
    if request.ssml and "SSML" in text:
        # For a text, the library's byte offset as an index into the str.
        offset = Offsets(data.decode("utf-8")).index(error_offset) if data is not None else error_offset
        raise InputError(text, offset)
    raise OrvenaError(text)


def _save_wav_alone(engine, text, input_file, out: bytes, chosen: str, request: FileRequest, ssml, tempo,
                    literal, melody) -> None:
    """WAV written by the binding where liborvena-files is missing: beside
    the target under a temporary name, renamed over it once complete."""
    missing = f"liborvena-files, installed with the orvena command, could not be loaded ({files_problem()})"
    if request.chapters:
        raise OrvenaError(f"chapters need {missing}")
    if chosen != "wav":
        raise OrvenaError(f"writing {chosen} needs {missing}; WAV is written without it")
    if input_file is not None:
        if os.fsdecode(input_file).lower().endswith(_DOCUMENTS):
            raise OrvenaError(f"reading {os.fsdecode(input_file)} needs {missing}")
        with open(input_file, encoding="utf-8", errors="replace") as source:
            text = source.read()
    settings = request.settings
    # Made for this save alone, with the permissions of a new file (the
    # umask's); an old file's are taken over before the rename.
    prefix = os.path.join(os.path.dirname(os.path.abspath(out)), b"." + os.path.basename(out) + b".")
    while True:
        temporary = prefix + os.urandom(6).hex().encode()
        try:
            descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL | getattr(os, "O_BINARY", 0), 0o666)
            break
        except FileExistsError:
            continue
    try:
        with os.fdopen(descriptor, "wb") as wav:
            wav.write(bytes(WAV_HEADER_SIZE))
            take = WavSamples(engine._lib, wav.write, "write another format (liborvena-files)")
            engine._walk(text, settings.rate, settings.pitch, settings.volume, bool(ssml), tempo, take,
                         lambda _event: None, literal, melody, frozenset())
            wav.seek(0)
            wav.write(wav_header(engine._lib, take.count))
            wav.flush()
            os.fsync(wav.fileno())
        try:
            os.chmod(temporary, os.stat(out).st_mode & 0o7777)
        except FileNotFoundError:
            pass
        os.replace(temporary, out)
    except BaseException:
        os.unlink(temporary)
        raise
