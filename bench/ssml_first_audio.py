#!/usr/bin/env python3
"""The command on a large SSML document: time from the start of
`orvena --ssml -f DOC --raw -o -` to the first byte of audio on its pipe,
for a document of 1 MB (the fortunes-pl collection escaped, a paragraph
each), and the peak resident set of speaking a document of 64 MB to a WAV
file (64 times a comment of 1 MB and a fortune, so that the speech stays
short).

    bench/ssml_first_audio.py build/cli/orvena [runs]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time
from xml.sax.saxutils import escape

FORTUNES = "/usr/share/games/fortunes/pl/dowcipy"


def document_of(size):
    text = escape(open(FORTUNES, encoding="utf-8").read())
    body = "".join(f"<p>{p}</p>" for p in text.split("\n%\n"))
    parts = ["<speak>"]
    length = 0
    while length < size:
        parts.append(body)
        length += len(body.encode())
    return ("".join(parts) + "</speak>").encode()


def first_byte(orvena, path, env):
    started = time.perf_counter()
    p = subprocess.Popen([orvena, "--ssml", "-f", path, "--raw", "-o", "-"], stdout=subprocess.PIPE, env=env)
    os.read(p.stdout.fileno(), 1)
    elapsed = time.perf_counter() - started
    p.kill()
    p.wait()
    return elapsed


def main():
    orvena = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    env = dict(os.environ, ORVENA_DATA=os.path.join(root, "voices", "default") + "/")
    with tempfile.TemporaryDirectory() as directory:
        small = os.path.join(directory, "1MB.ssml")
        with open(small, "wb") as f:
            f.write(document_of(1 << 20)[: 1 << 20].rsplit(b"</p>", 1)[0] + b"</p></speak>")
        times = [first_byte(orvena, small, env) for _ in range(runs)]
        print(f"first audio of 1 MB of SSML on a pipe: median {statistics.median(times) * 1000:.1f} ms, "
              f"slowest {max(times) * 1000:.1f} ms over {runs} runs")
        large = os.path.join(directory, "64MB.ssml")
        fortune = escape(open(FORTUNES, encoding="utf-8").read().split("\n%\n")[0])
        with open(large, "wb") as f:
            f.write(b"<speak>")
            for _ in range(64):
                f.write(b"<!--" + b"x" * (1 << 20) + b"--><p>" + fortune.encode() + b"</p>")
            f.write(b"</speak>")
        # /usr/bin/time measures the command alone (a fork of this script
        # would count the script's own memory).
        r = subprocess.run(["/usr/bin/time", "-f", "%M %e", orvena, "--ssml", "-f", large, "-o",
                            os.path.join(directory, "x.wav")], env=env, check=True, stderr=subprocess.PIPE, text=True)
        peak, elapsed = r.stderr.split()[-2:]
        print(f"64 MB of SSML to a WAV file: peak resident {int(peak) / 1024:.1f} MiB, {elapsed} s")


if __name__ == "__main__":
    main()
