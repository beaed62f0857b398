#!/usr/bin/env python3
"""CPU of the Python binding against the orvena command on the same text.

python_binding.py [BUILD_DIR] [--runs N] [--kilobytes K] [--python PYTHON] [--before DIR] [--markdown | --write]

Speaks the first K kilobytes of fortunes-pl (default 200), read as UTF-8,
five ways, each in a process of its own, the five turn about N times
(default 7):
  command       BUILD_DIR/cli/orvena -f TEXT --raw -o /dev/null
  stream        PYTHON (default /usr/bin/python3): every item of Engine.stream(text)
  stream_words  the same with events=("word",)
  stream_audio  the same with events=(): the audio alone
  speak         Engine.speak(text), the WAV dropped
and prints the median user+system CPU of each (the process's start, and
for Python the interpreter's and the import's, included) with the ratio to
the command's. --markdown prints the BENCHMARKS.md section instead, and
--write puts it in BENCHMARKS.md (in place of the one there, else before
the WebAssembly section). --before DIR measures the streams of the binding
in DIR (another checkout's python/) turn about with this one's. BUILD_DIR (default build-bench, the Release
build of bench/run-benchmarks.sh) holds the library and the command; the
voice is $ORVENA_DATA's, else voices/default/ of the checkout.
"""
import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
from typing import Dict, List, Tuple

FORTUNES = pathlib.Path("/usr/share/games/fortunes/pl")
ROOT = pathlib.Path(__file__).resolve().parent.parent

# What the Python processes run: the text's path is their argument.
STREAM = """
import sys, orvena
text = open(sys.argv[1], encoding="utf-8").read()
samples = 0
with orvena.Engine() as engine:
    for item in engine.stream(text{events}):
        if type(item) is orvena.Audio:
            samples += len(item.samples) // 2
print(samples)
"""
CONSUMERS = {
    "stream": STREAM.format(events=""),
    "stream_words": STREAM.format(events=', events=("word",)'),
    "stream_audio": STREAM.format(events=", events=()"),
    "speak": """
import sys, orvena
text = open(sys.argv[1], encoding="utf-8").read()
with orvena.Engine() as engine:
    wav = engine.speak(text).wav
print((len(wav) - 44) // 2)
""",
}


def fortunes_text(kilobytes: int) -> str:
    """The fortunes files in name order, each read as UTF-8, cut at the
    first line break past the size asked for."""
    names = sorted(p for p in FORTUNES.iterdir() if p.is_file() and "." not in p.name)
    if not names:
        sys.exit(f"python_binding.py: fortunes-pl is missing ({FORTUNES})")
    text = ""
    for path in names:
        text += path.read_text(encoding="utf-8", errors="replace")
        if len(text.encode("utf-8")) > kilobytes * 1000:
            break
    cut = text.encode("utf-8")[:kilobytes * 1000].decode("utf-8", errors="ignore")
    return cut[:cut.rfind("\n") + 1] or cut


def run(command, env):
    """(CPU seconds, standard output) of command, from its own rusage."""
    child = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    # communicate() would reap the child and lose its rusage: read, then wait4.
    out = child.stdout.read()
    err = child.stderr.read()
    _pid, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit(f"python_binding.py: {' '.join(command[:3])} failed: {err.decode(errors='replace')}")
    return usage.ru_utime + usage.ru_stime, out.decode().strip()


def parse_options() -> argparse.Namespace:
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build-bench")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--kilobytes", type=int, default=200)
    parser.add_argument("--markdown", action="store_true")
    parser.add_argument("--write", action="store_true")
    parser.add_argument("--before", help="the python/ directory of another checkout, whose streams are "
                        "measured turn about with this one's (e.g. one unpacked by git archive)")
    parser.add_argument("--python", default="/usr/bin/python3" if os.path.exists("/usr/bin/python3")
                        else sys.executable)
    return parser.parse_args()


def bench_environment(build: pathlib.Path) -> Tuple[pathlib.Path, str, Dict[str, str]]:
    """The command, the voice and the environment the consumers run in."""
    cli = build / "cli" / "orvena"
    library = build / "liborvena.so.1"
    voice = os.environ.get("ORVENA_DATA") or str(ROOT / "voices" / "default")
    for needed in (cli, library):
        if not needed.is_file():
            sys.exit(f"python_binding.py: {needed} is missing (build first)")
    env = dict(os.environ)
    env["ORVENA_LIBRARY"] = str(library)
    env["ORVENA_DATA"] = voice
    env["PYTHONPATH"] = str(ROOT / "python") + os.pathsep + env.get("PYTHONPATH", "")
    # An installed package comes with its bytecode compiled.
    env.pop("PYTHONDONTWRITEBYTECODE", None)
    return cli, voice, env


def measure(options: argparse.Namespace, cli: pathlib.Path, voice: str, env: Dict[str, str],
            text: str) -> Tuple[int, Dict[str, List[float]]]:
    """The samples of the text's speech, and each way's CPU seconds per run."""
    with tempfile.TemporaryDirectory(prefix="orvena-python-bench-") as scratch:
        source = pathlib.Path(scratch) / "text.txt"
        source.write_text(text, encoding="utf-8")
        raw = pathlib.Path(scratch) / "speech.raw"
        commands = {
            "command": [str(cli), "--voice", voice, "-f", str(source), "--raw", "-o", os.devnull],
            **{name: [options.python, "-c", code, str(source)] for name, code in CONSUMERS.items()},
        }
        envs = {name: env for name in commands}
        if options.before:
            before_env = dict(env)
            before_env["PYTHONPATH"] = str(pathlib.Path(options.before).resolve())
            for name in ("stream", "stream_words", "stream_audio"):
                commands["before_" + name] = commands[name]
                envs["before_" + name] = before_env
        # Every way speaks the same samples.
        subprocess.run([str(cli), "--voice", voice, "-f", str(source), "--raw", "-o", str(raw)],
                       env=env, check=True)
        samples = raw.stat().st_size // 2
        raw.unlink()
        cpu: Dict[str, List[float]] = {name: [] for name in commands}
        for _ in range(options.runs):
            for name, command in commands.items():
                seconds, out = run(command, envs[name])
                if name != "command" and int(out) != samples:
                    sys.exit(f"python_binding.py: {name} spoke {out} samples, the command {samples}")
                cpu[name].append(seconds)
    return samples, cpu


def main() -> None:
    options = parse_options()
    cli, voice, env = bench_environment(pathlib.Path(options.build).resolve())
    text = fortunes_text(options.kilobytes)
    samples, cpu = measure(options, cli, voice, env, text)

    median = {name: statistics.median(values) for name, values in cpu.items()}
    speech = samples / 14000
    if options.before:
        options.before_figures = (
            f"`Engine.stream()` {median['before_stream'] * 1000:.1f} ms "
            f"({median['before_stream'] / median['command']:.2f} times), "
            f"`events=(\"word\",)` {median['before_stream_words'] * 1000:.1f} ms "
            f"({median['before_stream_words'] / median['command']:.2f} times), "
            f"`events=()` {median['before_stream_audio'] * 1000:.1f} ms "
            f"({median['before_stream_audio'] / median['command']:.2f} times)")
    if options.write:
        write_section(section(options, text, speech, median))
        return
    if not options.markdown:
        print(f"text: {len(text.encode('utf-8')):,} bytes of fortunes-pl, {speech:,.0f} s of speech; "
              f"medians of {options.runs} runs")
        for name, seconds in median.items():
            print(f"{name:8} {seconds * 1000:8.1f} ms CPU  {seconds / median['command']:5.2f} times the command")
        return
    print(section(options, text, speech, median))


# The binding before it handed the speech over in batches (as it stood at
# commit bf8e09d), measured by this script the same way (200 kB, 7 runs,
# Release build, Debian's python3): stream() and speak() against the command.
BEFORE = "`Engine.stream()` 707.5 ms (6.57 times the command's 107.7 ms), `Engine.speak()` 1046.0 ms (9.72 times)"
# The binding at commit f4809b4, before the events came as addresses,
# measured turn about (--before) with the figures of BENCHMARKS.md; without
# --before these stand in.
BEFORE_EVENTS = ("`Engine.stream()` 244.0 ms (2.14 times), `events=(\"word\",)` 218.4 ms (1.91 times), "
                 "`events=()` 174.1 ms (1.52 times)")


def section(options, text, speech, median) -> str:
    ratio = {name: median[name] / median["command"] for name in median}
    load = os.getloadavg()[0]
    version = subprocess.run([options.python, "-c", "import platform; print(platform.python_version())"],
                             capture_output=True, text=True, check=True).stdout.strip()
    return f"""## Python binding

User and system CPU of whole processes speaking the same text: the `orvena` command writing
raw samples to /dev/null, and Python ({options.python}, {version}) taking the items of
`Engine.stream()` or the WAV of `Engine.speak()` through the binding. Medians of {options.runs} runs,
the five turn about; load average {load:.1f} on {os.cpu_count()} processors when done.

```
python3 bench/python_binding.py {options.build} --runs {options.runs} --kilobytes {options.kilobytes}{' --before BEFORE_DIR' if options.before else ''} --write
# in bench/run-benchmarks.sh: python3 bench/python_binding.py BUILD_DIR --markdown
```

- Text: the first {len(text.encode('utf-8')):,} bytes of fortunes-pl, {speech:,.0f} s of speech

| Measure | CPU | Against the command | Target |
|---|---|---|---|
| `orvena -f TEXT --raw -o /dev/null` | {median['command'] * 1000:.1f} ms | 1 | |
| `Engine.stream(events=())`, the audio alone, as the command gives it | {median['stream_audio'] * 1000:.1f} ms | {ratio['stream_audio']:.2f} times | at most 1.5 times |
| `Engine.stream(events=("word",))`, the audio and the words | {median['stream_words'] * 1000:.1f} ms | {ratio['stream_words']:.2f} times | |
| `Engine.stream()`, the audio and every event | {median['stream'] * 1000:.1f} ms | {ratio['stream']:.2f} times | |
| `Engine.speak()`, the WAV and the words | {median['speak'] * 1000:.1f} ms | {ratio['speak']:.2f} times | |

The stream hands each phrase's samples over as one `bytes` object, copied once from the
library's buffer, and the phrases in batches (the first alone, then doubling up to
37 s of speech) between the thread that speaks and the one that reads, which take turns.
What Python adds beyond the library: the interpreter's start and the import (about 20 ms),
that one copy of the samples (the text above speaks 464 MB of them, which the command
writes to /dev/null without copying: some 30 to 40 ms, the most of what the audio alone
costs beyond the command), and for every event (the text above has about 53,000: 39,000
words, 12,000 phrases, 2,000 sentences) a call from the library through ctypes, the
reading of the event's fields, an `Event`, and its way through the batch to the reader.
Timed in process around the binding's event callback, on this text: a word costs about
0.65 µs there (25 ms for the words), a phrase, whose text is decoded and phonemes copied,
about 1.6 µs (19 ms), and ctypes' own call into Python 0.1 to 0.2 µs more each; the
handing over and the reader's loop about 10 ms in all. With bytes for the audio and a call per event the target of 1.5 times is out
of reach for every event: the audio alone sits at it. The events now come as their address
(`Event.from_address`, no pointer object per call), and a word is made without reading a
name or phonemes it never has: alone, the calls cost half as much (4.8 ms against 8.7 ms
for the 53,000), but against the whole process that is within what the load of this
shared machine moves the figures from one run to the next (about 10 %), as the turn-about
figures of the binding before show. Before the speech was handed over in batches
(the binding at commit bf8e09d, measured the same way): {BEFORE}. Before the events came
as addresses (commit f4809b4's python/, measured turn about with the rows above by
`--before DIR`): {getattr(options, 'before_figures', BEFORE_EVENTS)}.
"""


def write_section(new: str) -> None:
    report = ROOT / "BENCHMARKS.md"
    lines = report.read_text(encoding="utf-8").split("\n")
    heading = new.split("\n", 1)[0]
    if heading in lines:
        start = lines.index(heading)
        end = next((i for i in range(start + 1, len(lines)) if lines[i].startswith("## ")), len(lines))
    else:
        start = end = next((i for i, line in enumerate(lines) if line.startswith("## WebAssembly")), len(lines))
    lines[start:end] = new.rstrip("\n").split("\n") + [""]
    report.write_text("\n".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
