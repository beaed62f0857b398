"""The voices that can be chosen by name, and where they are looked up."""

import ctypes
import os
from typing import List, NamedTuple, Optional

from . import _library
from .errors import OrvenaError


def library_path() -> str:
    """The path of the library the binding loaded (loading it if need be)."""
    return _library.path()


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


def voices_root() -> Optional[bytes]:
    """The directory voice names are looked up in; None for the library's."""
    configured = os.environ.get("ORVENA_VOICES")
    if configured:
        return os.fsencode(configured)
    bundled = _library.build_tree_voices() if _library.from_build_tree() else None
    return os.fsencode(bundled) if bundled is not None else None


def voices() -> List[Voice]:
    """The voices that can be chosen by name, in name order."""
    lib = _library.lib()
    root = voices_root()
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


def names_a_directory(voice: str) -> bool:
    """Whether Engine(voice=...) was given a directory rather than a name:
    a path, or a directory of voice files here that no voice is named for."""
    if os.sep in voice or "/" in voice or voice in (".", ".."):
        return True
    if not os.path.isfile(os.path.join(voice, "daneshort.bin")):
        return False
    return all(known.name != voice for known in voices())
