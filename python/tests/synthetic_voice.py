"""A small voice written by the tests themselves: no shipped binaries."""

import struct
from pathlib import Path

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
