#!/usr/bin/env python3
"""First audio of a speech-dispatcher output module on pipes: sd_orvena
against sd_espeak-ng, turn about, on one message of 2,000 words of real
Polish text (fortunes-pl) as SSML, the audio taken by the server side
(audio_output_method=server). The time runs from the write of the message's
closing "." to the first 705 audio line; each turn is stopped and drained
before the other module speaks.

    bench/speechd/first_audio.py build/speechd/sd_orvena [rounds]
"""
import os
import select
import statistics
import subprocess
import sys
import time
from xml.sax.saxutils import escape

ESPEAK = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"
FORTUNES = "/usr/share/games/fortunes/pl/dowcipy"


class Module:
    def __init__(self, args, env=None):
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=env)
        self.pending = b""

    def send(self, data):
        os.write(self.process.stdin.fileno(), data)

    def line(self, timeout=30.0):
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            if left <= 0:
                raise RuntimeError("no answer from " + self.process.args[0])
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 1 << 20)
                if not chunk:
                    raise RuntimeError(self.process.args[0] + " closed its output")
                self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line

    def until(self, *finals):
        while True:
            line = self.line()
            if line.startswith(finals):
                return line

    def start(self):
        self.send(b"INIT\n")
        self.until(b"299", b"399")
        self.send(b"AUDIO\naudio_output_method=server\n.\n")
        self.until(b"203", b"3")
        self.send(b"SET\nlanguage=pl\nrate=0\npitch=0\nvolume=100\n.\n")
        self.until(b"203", b"3")

    def first_audio(self, message):
        self.send(b"SPEAK\n")
        self.until(b"202")
        self.send(message)
        started = time.perf_counter()
        self.send(b".\n")
        line = self.until(b"705", b"702", b"301")
        elapsed = time.perf_counter() - started
        if not line.startswith(b"705"):
            raise RuntimeError(self.process.args[0] + ": " + line.decode())
        self.send(b"STOP\n")
        self.until(b"703", b"702")
        return elapsed

    def close(self):
        self.process.kill()
        self.process.wait()


def message_of(words):
    text = open(FORTUNES, encoding="utf-8").read().split()
    document = "<speak>" + escape(" ".join(text[:words])) + "</speak>"
    # A line holding only "." would end the message early.
    return "\n".join(".." + l if l.startswith(".") else l for l in document.split("\n")).encode() + b"\n"


def main():
    orvena = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    env = dict(os.environ, ORVENA_DATA=os.path.join(root, "voices", "default") + "/")
    modules = {"sd_orvena": Module([orvena], env), "sd_espeak-ng": Module([ESPEAK])}
    message = message_of(2000)
    times = {name: [] for name in modules}
    try:
        for m in modules.values():
            m.start()
        for _ in range(rounds):
            for name, m in modules.items():
                times[name].append(m.first_audio(message))
    finally:
        for m in modules.values():
            m.close()
    for name, t in times.items():
        print(f"{name}: first audio median {statistics.median(t) * 1000:.2f} ms, "
              f"90th percentile {sorted(t)[len(t) * 9 // 10] * 1000:.2f} ms over {len(t)} turns")
    ratio = statistics.median(times["sd_orvena"]) / statistics.median(times["sd_espeak-ng"])
    print(f"sd_orvena / sd_espeak-ng: {ratio:.2f}")


if __name__ == "__main__":
    main()
