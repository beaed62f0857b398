"""A user who stops early: Ctrl-C and other signals during a speech, an
engine closed while it speaks or streams, a stream left open, and arguments
that cannot name a voice or a file. What could crash the interpreter runs in
a child process."""

import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

import pytest

from conftest import python_environment, run_python

# About a second of work for the engine at tempo 6, far more as a stream
# read at leisure.
LONG = "Ala ma kota, a kot ma Alę. " * 4000
WORDS_OF_LONG = 7 * 4000

PREAMBLE = (
    "import gc, signal, threading, orvena\n"
    f"LONG = {LONG!r}\n"
    "engine = orvena.Engine()\n"
    "def report(use):\n"
    "    try:\n"
    "        use()\n"
    "        print('went on')\n"
    "    except orvena.OrvenaError as error:\n"
    "        print(error)\n")


def run_child(code: str) -> subprocess.CompletedProcess:
    return run_python(PREAMBLE + code, {}, timeout=120)


def interrupted_child(code: str, delay: float) -> subprocess.CompletedProcess:
    """Runs code in a child process and sends it SIGINT delay seconds after
    it prints its first line."""
    child = subprocess.Popen([sys.executable, "-c", PREAMBLE + code], env=python_environment({}),
                             stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        first = child.stdout.readline()
        time.sleep(delay)
        child.send_signal(signal.SIGINT)
        out, err = child.communicate(timeout=120)
    finally:
        child.kill()
    return subprocess.CompletedProcess(child.args, child.returncode, first + out, err)


def test_ctrl_c_during_speak_raises_keyboard_interrupt_in_the_caller(engine_speaks):
    result = interrupted_child(
        "print('speaking', flush=True)\n"
        "engine.speak(LONG * 3, tempo=6)\n"
        "print('finished', flush=True)\n",
        0.3)  # well inside a speech of seconds
    assert result.stdout == "speaking\n", "the speech ran to its end"
    assert "Exception ignored" not in result.stderr
    assert result.stderr.rstrip().endswith("KeyboardInterrupt"), result.stderr
    assert result.returncode == -signal.SIGINT


def test_ctrl_c_while_reading_a_stream_stops_it_and_frees_the_engine(engine_speaks):
    result = interrupted_child(
        "try:\n"
        "    for item in engine.stream(LONG * 10):\n"
        "        if isinstance(item, orvena.Audio) and item.start == 0:\n"
        "            print('streaming', flush=True)\n"
        "except KeyboardInterrupt:\n"
        "    print('interrupted')\n"
        "print(engine.speak('Kot.').words[0].text)\n",
        0)
    assert (result.returncode, result.stdout, result.stderr) == (0, "streaming\ninterrupted\nKot\n", "")


class Alarm(Exception):
    pass


def test_a_signal_handler_raising_during_speak_stops_it_and_reaches_the_caller(orvena, engine_speaks):
    engine = orvena.Engine()
    ran = []

    def raising(number, _frame):
        ran.append(number)
        raise Alarm

    def quiet(number, _frame):
        ran.append(number)

    previous = signal.signal(signal.SIGALRM, raising)
    try:
        signal.setitimer(signal.ITIMER_REAL, 0.05)
        with pytest.raises(Alarm):
            engine.speak(LONG, tempo=6)
        assert ran == [signal.SIGALRM]
        assert signal.getsignal(signal.SIGALRM) is raising
        # A handler that raises nothing runs once, and the speech goes on whole.
        ran.clear()
        signal.signal(signal.SIGALRM, quiet)
        signal.setitimer(signal.ITIMER_REAL, 0.05)
        assert len(engine.speak(LONG, tempo=6).words) == WORDS_OF_LONG
        assert ran == [signal.SIGALRM]
        assert signal.getsignal(signal.SIGALRM) is quiet
        assert engine.speak("Kot.").words[0].text == "Kot"
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)
        engine.close()


def test_an_exception_while_reading_a_stream_stops_it_and_frees_the_engine(orvena, engine_speaks):
    with orvena.Engine() as engine:
        with pytest.raises(Alarm):
            for item in engine.stream(LONG * 10):
                if isinstance(item, orvena.Audio):
                    raise Alarm
        assert engine.speak("Kot.").words[0].text == "Kot"


CLOSED = "the engine has been closed"
CLOSED_WHILE_SPEAKING = "the engine was closed while it was speaking"


@pytest.mark.parametrize("way, outcome", [
    ("g = engine.stream(LONG)\nnext(g)\nengine.close()\nreport(lambda: next(g))", CLOSED),
    ("g = engine.stream(LONG)\nnext(g)\n"
     "closer = threading.Thread(target=engine.close)\ncloser.start()\ncloser.join()\n"
     "report(lambda: next(g))", CLOSED),
    ("with engine:\n    g = engine.stream(LONG)\n    next(g)\nreport(lambda: next(g))", CLOSED),
    ("threading.Timer(0.05, engine.close).start()\nreport(lambda: engine.speak(LONG, tempo=6))",
     CLOSED_WHILE_SPEAKING),
    # From a signal handler, inside the call: close() cannot wait for the
    # call it interrupts; the engine is destroyed as the call returns.
    ("signal.signal(signal.SIGALRM, lambda n, f: engine.close())\n"
     "signal.setitimer(signal.ITIMER_REAL, 0.05)\nreport(lambda: engine.speak(LONG, tempo=6))",
     CLOSED_WHILE_SPEAKING),
], ids=["stream, close", "stream, close from a thread", "stream, leaving with", "speak, close from a thread",
        "speak, close from a signal handler"])
def test_closing_an_engine_stops_what_it_speaks_first(engine_speaks, way, outcome):
    result = run_child(
        way + "\n"
        "report(lambda: engine.speak('Kot.'))\n"
        "report(lambda: engine.load_dictionary('kot\\tpies\\n'))\n"
        "engine.close()\n")
    assert (result.returncode, result.stderr) == (0, "")
    assert result.stdout.splitlines() == [outcome, CLOSED, CLOSED]


# Calls that would wait for ever for the thread that makes them.
BUSY_INSIDE = ("the engine is busy with a call this call was made from "
               "(a signal handler or a finaliser); use another Engine")
STREAMING = ("the engine is streaming to this thread: read the stream to its end or close it first, "
             "or use another Engine")


@pytest.mark.parametrize("handler, lines", [
    ("engine.speak('Kot.')", [BUSY_INSIDE, "went on"]),
    ("engine.load_dictionary('kot\\tpies\\n')", [BUSY_INSIDE, "went on"]),
    # Another engine speaks there, and the interrupted speech goes on.
    ("print(other.speak('Kot.').words[0].text)", ["Kot", "went on", "went on"]),
])
def test_a_call_from_a_signal_handler_during_speak(engine_speaks, handler, lines):
    result = run_child(
        "other = orvena.Engine()\n"
        "def handler(number, frame):\n"
        f"    {handler}\n"
        "signal.signal(signal.SIGALRM, handler)\n"
        "signal.setitimer(signal.ITIMER_REAL, 0.05)\n"
        "report(lambda: engine.speak(LONG, tempo=6))\n"
        "report(lambda: engine.speak('Kot.'))\n")
    assert (result.returncode, result.stderr) == (0, "")
    assert result.stdout.splitlines() == lines


@pytest.mark.parametrize("use", [
    "engine.speak('Kot.')",
    "next(engine.stream('Kot.'))",
    "engine.load_dictionary('kot\\tpies\\n')",
])
def test_a_call_from_the_thread_reading_a_stream_of_the_engine(engine_speaks, use):
    result = run_child(
        "g = engine.stream(LONG)\n"
        "next(g)\n"
        f"report(lambda: {use})\n"
        "g.close()\n"
        f"report(lambda: {use})\n")
    assert (result.returncode, result.stderr) == (0, "")
    assert result.stdout.splitlines() == [STREAMING, "went on"]


@pytest.mark.parametrize("ending", [
    "g = engine.stream(LONG)\nnext(g)\n",
    # The engine and its stream in a cycle, collected together.
    "engine.g = engine.stream(LONG)\nnext(engine.g)\ndel engine\ngc.collect()\n",
    "engine.g = engine.stream(LONG)\nnext(engine.g)\n",
    "g = orvena.stream(LONG)\nnext(g)\n",
    # The child has no stream thread to wait for.
    "import os, sys, warnings\nwarnings.simplefilter('ignore', DeprecationWarning)\n"
    "g = engine.stream(LONG)\nnext(g)\nif os.fork() == 0:\n    sys.exit()\nos.wait()\n",
], ids=["exit", "collected", "exit, in a cycle", "exit, the default engine", "exit of a forked child"])
def test_a_stream_left_open_ends_quietly(engine_speaks, ending):
    result = run_child(ending + "print('left')\n")
    assert (result.returncode, result.stdout, result.stderr) == (0, "left\n", "")


class BytesPath:
    def __init__(self, path: bytes):
        self.path = path

    def __fspath__(self) -> bytes:
        return self.path


@pytest.mark.parametrize("voice, error, message", [
    (b"ala", TypeError, "voice (a voice name or a directory) is a str or an os.PathLike, not bytes; "
                        "decode bytes first (os.fsdecode)"),
    (bytearray(b"ala"), TypeError, "not bytearray; decode bytes first"),
    (123, TypeError, "voice (a voice name or a directory) is a str or an os.PathLike, not int"),
    (True, TypeError, "not bool"),
    ("ala\0default", ValueError,
     "voice (a voice name or a directory) holds a NUL character: 'ala\\x00default'"),
    (Path("voices\0x"), ValueError, "holds a NUL character"),
    (BytesPath(b"voices\0x"), ValueError, "holds a NUL character"),
])
def test_a_voice_argument_that_names_nothing_is_refused(orvena, voice, error, message):
    with pytest.raises(error, match=re.escape(message)):
        orvena.Engine(voice)


@pytest.mark.parametrize("source, error, message", [
    (b"kot\tpies\n", TypeError, "the dictionary (its entries, or the path of a file) is a str or an "
                                "os.PathLike, not bytes; decode bytes first"),
    (42, TypeError, "not int"),
    ("dictionary\0.txt", ValueError, "holds a NUL character"),
    (Path("dictionary\0.txt"), ValueError, "holds a NUL character"),
])
def test_a_dictionary_argument_that_names_nothing_is_refused(orvena, engine_speaks, source, error, message):
    with orvena.Engine() as engine:
        with pytest.raises(error, match=re.escape(message)):
            engine.load_dictionary(source)
        assert engine.speak("Kot.").words[0].text == "Kot"


def test_paths_as_bytes_are_taken_through_os_pathlike(orvena, engine_speaks, tmp_path):
    directory = BytesPath(os.fsencode(os.environ["ORVENA_DATA"]))
    dictionary = tmp_path / "dictionary.txt"
    dictionary.write_text("kot\tpies\n", encoding="utf-8")
    with orvena.Engine(directory) as engine:
        engine.load_dictionary(BytesPath(os.fsencode(dictionary)))
        assert engine.speak("Kot.").wav == engine.speak("Pies.").wav


def test_a_lone_surrogate_is_refused_before_anything_is_spoken(orvena, engine_speaks):
    text = "Ala ma kota. " * 2000 + "\ud800"
    with orvena.Engine() as engine:
        with pytest.raises(UnicodeEncodeError, match="surrogates not allowed"):
            engine.speak(text)
        with pytest.raises(UnicodeEncodeError, match="surrogates not allowed"):
            next(engine.stream(text))
        assert engine.speak("Kot.").words[0].text == "Kot"
