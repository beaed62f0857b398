"""Finding and loading the shared library, with the prototypes of the
functions the binding calls."""

import ctypes
import ctypes.util
import os
import sys
from pathlib import Path
from typing import List, Optional

_VERSIONED_NAME = "liborvena.so.1"


def _repository_root() -> Optional[Path]:
    """The source tree this package lies in, when it is run from one."""
    root = Path(__file__).resolve().parent.parent.parent
    try:
        top = (root / "CMakeLists.txt").read_text(encoding="utf-8", errors="replace")
    except OSError:
        return None
    return root if "project(orvena" in top else None


def _build_tree_libraries(root: Path) -> List[Path]:
    """Libraries built in build directories at the top of the source tree,
    the most recently built first."""
    found = [p for p in root.glob("*/" + _VERSIONED_NAME) if p.is_file()]
    found += [p for p in root.glob("*/orvena.dll") if p.is_file()]
    return sorted(found, key=lambda p: p.stat().st_mtime, reverse=True)


class LibraryNotFound(OSError):
    pass


def _candidates():
    """(path, from_build_tree) in the order they are tried."""
    configured = os.environ.get("ORVENA_LIBRARY")
    if configured:
        # An explicit choice is the only one tried.
        yield configured, False
        return
    root = _repository_root()
    if root is not None:
        for path in _build_tree_libraries(root):
            yield str(path), True
    found = ctypes.util.find_library("orvena")
    if found:
        yield found, False
    if sys.platform != "win32":
        yield _VERSIONED_NAME, False


def _declare(lib: ctypes.CDLL) -> None:
    lib.speak.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int]
    lib.speak.restype = ctypes.c_int
    lib.GetSygnalWyj.argtypes = []
    lib.GetSygnalWyj.restype = ctypes.c_void_p
    lib.GetWielkoscSygn.argtypes = []
    lib.GetWielkoscSygn.restype = ctypes.c_int
    lib.GetLiczbaSlow.argtypes = []
    lib.GetLiczbaSlow.restype = ctypes.c_int
    lib.GetIndeksy.argtypes = []
    lib.GetIndeksy.restype = ctypes.POINTER(ctypes.c_uint)
    lib.orvena_input_consumed.argtypes = []
    lib.orvena_input_consumed.restype = ctypes.c_int
    lib.orvena_load_status.argtypes = []
    lib.orvena_load_status.restype = ctypes.c_int
    lib.orvena_load_file.argtypes = []
    lib.orvena_load_file.restype = ctypes.c_char_p
    lib.orvena_load_unit.argtypes = []
    lib.orvena_load_unit.restype = ctypes.c_int


def load():
    """Returns (library, path, from_build_tree). The library is looked for in
    $ORVENA_LIBRARY, else in the build tree when this package is run from the
    source tree, else where the system keeps libraries."""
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


def build_tree_voice() -> Optional[str]:
    """The voice shipped in the source tree, when it is there."""
    root = _repository_root()
    if root is None:
        return None
    voice = root / "voice"
    return str(voice) + os.sep if (voice / "daneshort.bin").is_file() else None
