"""Which library the Python binding loads: the one ORVENA_LIBRARY names,
else the source tree's default build only, else the installed one; never a
sanitizer build, which a plain interpreter cannot load."""

import os
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "python"))

from orvena import _library  # noqa: E402


def candidates(monkeypatch, root, library=None):
    monkeypatch.setattr(_library, "_repository_root", lambda: root)
    if library is None:
        monkeypatch.delenv("ORVENA_LIBRARY", raising=False)
    else:
        monkeypatch.setenv("ORVENA_LIBRARY", library)
    return [path for path, _ in _library._candidates()]


def test_newer_sanitizer_builds_are_never_chosen(monkeypatch, tmp_path):
    default = tmp_path / "build" / "liborvena.so.1"
    default.parent.mkdir()
    default.write_bytes(b"")
    later = time.time() + 60
    for other in ("build-asan", "build-tsan", "build-fuzz", "build-debug"):
        (tmp_path / other).mkdir()
        (tmp_path / other / "liborvena.so.1").write_bytes(b"")
        os.utime(tmp_path / other / "liborvena.so.1", (later, later))
    chosen = candidates(monkeypatch, tmp_path)
    assert chosen[0] == str(default)
    assert not any("build-" in path for path in chosen)


def test_without_a_default_build_the_installed_library_comes_next(monkeypatch, tmp_path):
    (tmp_path / "build-asan").mkdir()
    (tmp_path / "build-asan" / "liborvena.so.1").write_bytes(b"")
    chosen = candidates(monkeypatch, tmp_path)
    assert chosen and not any(str(tmp_path) in path for path in chosen)


def test_the_named_library_is_the_only_one_tried(monkeypatch, tmp_path):
    (tmp_path / "build").mkdir()
    (tmp_path / "build" / "liborvena.so.1").write_bytes(b"")
    assert candidates(monkeypatch, tmp_path, "/opt/x/liborvena.so.1") == ["/opt/x/liborvena.so.1"]
