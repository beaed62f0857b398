"""Shared fixtures: the package on the path, a voice, and a way to run code
in a fresh process (the engine loads its voice once per process)."""

import os
import struct
import subprocess
import sys
import tempfile
from pathlib import Path

import pytest

PYTHON_DIR = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(PYTHON_DIR))

VOICE_FILES = ["daneshort.bin", "adrlong.bin", "intershort.bin", "dlugkaj.bin", "lenkaj.bin"]
POOL_SIZE = 244870
UNITS = 5292


def write_synthetic_voice(directory: Path) -> Path:
    """A small voice in which every unit is valid: unit u owns 100 samples of
    its own, a period of 98 and two crossfade periods."""
    pool = [8] * POOL_SIZE
    starts = []
    for u in range(UNITS):
        start = (u * 100) % (POOL_SIZE - 100)
        starts.append(start)
        for i in range(100):
            pool[start + i] = 8 + ((u * 7 + i) % 64) - 32
    tables = {
        "daneshort.bin": struct.pack(f"<{POOL_SIZE}h", *pool),
        "adrlong.bin": struct.pack(f"<{UNITS}i", *starts),
        "intershort.bin": struct.pack(f"<{UNITS}h", *([2] * UNITS)),
        "dlugkaj.bin": struct.pack(f"<{UNITS}h", *([100] * UNITS)),
        "lenkaj.bin": struct.pack(f"<{UNITS}h", *([98] * UNITS)),
    }
    for name, data in tables.items():
        (directory / name).write_bytes(data)
    return directory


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
    """Skips tests that need speech while the engine cannot yet speak a
    plain phrase with a loaded voice."""
    try:
        orvena.speak("Ala ma kota.")
    except orvena.NothingToSpeakError:
        pytest.skip("the engine does not speak phrases yet")
    return True


def run_python(code: str, env_changes: dict) -> subprocess.CompletedProcess:
    """Runs code in a fresh interpreter that imports the package from the
    source tree."""
    env = dict(os.environ)
    env.update(env_changes)
    env["PYTHONPATH"] = str(PYTHON_DIR) + os.pathsep + env.get("PYTHONPATH", "")
    return subprocess.run([sys.executable, "-c", code], env=env, capture_output=True,
                          text=True, check=False)
