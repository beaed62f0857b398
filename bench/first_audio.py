#!/usr/bin/env python3
"""Time to the first audio of the orvena command on a pipe: from starting the
process until the first samples have come through its standard output (behind
the 44 bytes of a WAV stream's header, or at once with --raw).

Usage: bench/first_audio.py RUNS COMMAND ARGUMENT...
       e.g. bench/first_audio.py 20 build-bench/cli/orvena --voice voices/default -f text-1MB.txt -o -
Prints the median and the slowest run in milliseconds."""

import statistics
import subprocess
import sys
import time


def first_audio_seconds(command):
    wanted = 2 if "--raw" in command else 44 + 2
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    got = b""
    while len(got) < wanted:
        part = process.stdout.read1(wanted - len(got))
        if not part:
            raise SystemExit("the command ended before its first audio")
        got += part
    elapsed = time.perf_counter() - start
    process.kill()
    process.wait()
    return elapsed


def main():
    runs, command = int(sys.argv[1]), sys.argv[2:]
    times = [first_audio_seconds(command) for _ in range(runs)]
    print(f"median {statistics.median(times) * 1e3:.1f} ms, slowest {max(times) * 1e3:.1f} ms over {runs} runs")


if __name__ == "__main__":
    main()
