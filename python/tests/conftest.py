"""Shared fixtures: the package on the path, a voice, and a way to run code
in a fresh process (the engine loads its voice once per process)."""

import os
import subprocess
import sys
import tempfile
from pathlib import Path
from typing import Optional

import pytest

PYTHON_DIR = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(PYTHON_DIR))

from synthetic_voice import write_synthetic_voice  # noqa: E402


# Every test process speaks with the voice the test run names, or with the
# synthetic one.
if not os.environ.get("ORVENA_DATA"):
    _voice_dir = Path(tempfile.mkdtemp(prefix="orvena-python-voice-"))
    os.environ["ORVENA_DATA"] = str(write_synthetic_voice(_voice_dir)) + os.sep


@pytest.fixture(scope="session")
def orvena():
    import orvena as module
    return module


@pytest.fixture(scope="session")
def engine_speaks(orvena):
    """The engine speaks a plain phrase with the voice of the run; a test
    that needs speech fails loudly when it cannot."""
    wav, words = orvena.speak("Ala ma kota.")
    assert len(wav) > 44 and len(words) == 3, "the engine cannot speak a plain phrase"
    return True


def python_environment(env_changes: dict) -> dict:
    """The environment of a fresh interpreter that imports the package from
    the source tree."""
    env = dict(os.environ)
    env.update(env_changes)
    env["PYTHONPATH"] = str(PYTHON_DIR) + os.pathsep + env.get("PYTHONPATH", "")
    return env


def run_python(code: str, env_changes: dict, timeout: Optional[float] = None) -> subprocess.CompletedProcess:
    """Runs code in a fresh interpreter that imports the package from the
    source tree; a run past timeout seconds fails (a hang, not a slow run)."""
    return subprocess.run([sys.executable, "-c", code], env=python_environment(env_changes),
                          capture_output=True, text=True, check=False, timeout=timeout)
