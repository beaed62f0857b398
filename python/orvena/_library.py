"""Finding and loading the shared library, with the prototypes of the
functions and structures of its whole-text interface and the numbers it
answers with."""

import ctypes
import os
import sys
import threading
from typing import Iterator, Optional, Tuple

_VERSIONED_NAME = "liborvena.so.1"

# Results of the library's calls.
OK, STOPPED, NOTHING_TO_SPEAK = 0, 1, 2
ERROR_VOICE, ERROR_ENCODING, ERROR_SSML = -3, -4, -5
ERROR_DICTIONARY = -8
# Its inputs and flags.
INPUT_UTF8 = 0
SSML = 1
LITERAL = 2
FLAT_MELODY = 4
# The kinds of event, by the library's code.
EVENT_KINDS = {1: "word", 2: "sentence", 3: "mark", 4: "end", 5: "phrase"}
WORD = 1


def _repository_root() -> Optional[str]:
    """The source tree this package lies in, when it is run from one.
    (os.path rather than pathlib, whose import costs more than a load.)"""
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.realpath(__file__))))
    try:
        with open(os.path.join(root, "CMakeLists.txt"), encoding="utf-8", errors="replace") as top:
            found = "project(orvena" in top.read()
    except OSError:
        return None
    return root if found else None


class LibraryNotFound(OSError):
    pass


def _candidates() -> Iterator[Tuple[str, bool]]:
    """(path, from_build_tree) in the order they are tried: the library
    ORVENA_LIBRARY names (the only one tried then), the source tree's
    default build (never another build directory: a sanitizer build cannot
    be loaded into a plain interpreter), the installed library."""
    configured = os.environ.get("ORVENA_LIBRARY")
    root = _repository_root()
    if configured:
        # An explicit choice is the only one tried; one inside the source
        # tree speaks with the source tree's voice, like the command built there.
        inside = root is not None and os.path.realpath(configured).startswith(os.path.join(root, ""))
        yield configured, inside
        return
    if root is not None:
        for name in (_VERSIONED_NAME, "orvena.dll"):
            built = os.path.join(root, "build", name)
            if os.path.isfile(built):
                yield built, True
    import ctypes.util  # only here: it costs the import of subprocess
    found = ctypes.util.find_library("orvena")
    if found:
        yield found, False
    if sys.platform != "win32":
        yield _VERSIONED_NAME, False


class VoiceInfo(ctypes.Structure):
    _fields_ = [
        ("name", ctypes.c_char * 33),
        ("gender", ctypes.c_char * 17),
        ("language", ctypes.c_char * 9),
        ("source", ctypes.c_char * 161),
        ("licence", ctypes.c_char * 65),
        ("directory", ctypes.c_char * 1024),
        ("problem", ctypes.c_char * 256),
    ]


class Event(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("text_offset", ctypes.c_size_t),
        ("text_length", ctypes.c_size_t),
        ("first_sample", ctypes.c_uint64),
        ("end_sample", ctypes.c_uint64),
        ("name", ctypes.c_char_p),
        ("phonemes", ctypes.POINTER(ctypes.c_ubyte)),
        ("phoneme_count", ctypes.c_size_t),
    ]


AUDIO_CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_size_t)
# The event comes as its address, read with Event.from_address: ctypes
# makes no pointer object for it on every call.
EVENT_CALLBACK = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class Settings(ctypes.Structure):
    _fields_ = [("rate", ctypes.c_int), ("pitch", ctypes.c_int), ("volume", ctypes.c_int),
                ("tempo", ctypes.c_int)]


class Speech(ctypes.Structure):
    _fields_ = [
        ("input", ctypes.c_int),
        ("flags", ctypes.c_uint),
        ("settings", Settings),
        ("on_audio", AUDIO_CALLBACK),
        ("on_event", EVENT_CALLBACK),
        ("user", ctypes.c_void_p),
    ]


def _declare(lib: ctypes.CDLL) -> None:
    engine = ctypes.c_void_p
    prototypes = {
        "orvena_engine_create": (engine, []),
        "orvena_engine_destroy": (None, [engine]),
        "orvena_engine_load_voice": (ctypes.c_int, [engine, ctypes.c_char_p]),
        "orvena_engine_load_default_voice": (ctypes.c_int, [engine]),
        "orvena_engine_load_named_voice": (ctypes.c_int, [engine, ctypes.c_char_p, ctypes.c_char_p]),
        "orvena_list_voices": (ctypes.c_int, [ctypes.c_char_p, ctypes.POINTER(VoiceInfo), ctypes.c_size_t]),
        "orvena_voices_directory": (ctypes.c_int, [ctypes.c_char_p, ctypes.c_size_t]),
        "orvena_engine_voice_status": (ctypes.c_int, [engine]),
        "orvena_engine_voice_file": (ctypes.c_char_p, [engine]),
        "orvena_engine_voice_unit": (ctypes.c_int, [engine]),
        "orvena_engine_message": (ctypes.c_char_p, [engine]),
        "orvena_engine_error_offset": (ctypes.c_size_t, [engine]),
        "orvena_engine_load_dictionary": (ctypes.c_int, [engine, ctypes.c_char_p, ctypes.c_size_t]),
        "orvena_engine_load_dictionary_file": (ctypes.c_int, [engine, ctypes.c_char_p]),
        "orvena_speak_text": (ctypes.c_int, [engine, ctypes.c_char_p, ctypes.c_size_t, ctypes.POINTER(Speech)]),
        "orvena_stream_begin": (ctypes.c_int, [engine, ctypes.POINTER(Speech)]),
        "orvena_stream_write": (ctypes.c_int, [engine, ctypes.c_char_p, ctypes.c_size_t]),
        "orvena_stream_end": (ctypes.c_int, [engine]),
        "orvena_wav_header": (ctypes.c_size_t, [ctypes.c_int, ctypes.c_uint64, ctypes.c_void_p, ctypes.c_size_t]),
        "orvena_wav_most_samples": (ctypes.c_uint64, [ctypes.c_int]),
    }
    for name, (restype, argtypes) in prototypes.items():
        function = getattr(lib, name)
        function.restype = restype
        function.argtypes = argtypes


def load():
    """Returns (library, path, from_build_tree)."""
    errors = []
    for path, from_build_tree in _candidates():
        try:
            lib = ctypes.CDLL(path)
        except OSError as error:
            errors.append(f"{path}: {error}")
            continue
        try:
            _declare(lib)
        except AttributeError as error:
            errors.append(f"{path} is not the orvena library: {error}")
            continue
        return lib, path, from_build_tree
    tried = "; ".join(errors) if errors else "no candidate"
    raise LibraryNotFound("cannot load the orvena library (set ORVENA_LIBRARY to its path): " + tried)


def build_tree_voices() -> Optional[str]:
    """The voices directory of the source tree, when its default voice is there."""
    root = _repository_root()
    if root is None:
        return None
    voices = os.path.join(root, "voices")
    return voices + os.sep if os.path.isfile(os.path.join(voices, "default", "voice.txt")) else None


_loaded = None
_load_lock = threading.Lock()


def _load_once():
    global _loaded
    with _load_lock:
        if _loaded is None:
            _loaded = load()
    return _loaded


def lib() -> ctypes.CDLL:
    """The library, loaded on first use."""
    return _load_once()[0]


def path() -> str:
    """The path the library was loaded from."""
    return _load_once()[1]


def from_build_tree() -> bool:
    """Whether the library is the source tree's own build."""
    return _load_once()[2]


def text_of(raw) -> str:
    """A message of the library as a str."""
    return raw.decode("utf-8", errors="replace") if raw else ""
