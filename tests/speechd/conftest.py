"""Fixtures for sd_orvena: the module run on its own over pipes, and a
private speech-dispatcher daemon that loads the freshly built module."""

import os
import select
import shutil
import socket
import subprocess
import sys
import time
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "python"))


def module_path():
    path = os.environ.get("ORVENA_SD_MODULE")
    assert path and Path(path).is_file(), "ORVENA_SD_MODULE does not name the built sd_orvena"
    return path


def voice_directory():
    data = os.environ.get("ORVENA_DATA")
    assert data and Path(data).is_dir(), "ORVENA_DATA does not name the voice"
    return data


def library_audio(engine, document, settings):
    """The same document and settings through orvena_speak_text, as raw samples."""
    tempo = settings["tempo"] / 1000 if settings["tempo"] else None
    wav = engine.speak(document, settings["rate"], settings["pitch"], settings["volume"], ssml=True,
                       tempo=tempo).wav
    return wav[44:]


class Module:
    """sd_orvena on pipes, read a line at a time (a 705 block whole)."""

    def __init__(self, config_path=None):
        args = [module_path()] + ([str(config_path)] if config_path else [])
        self.process = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL,
                                        env=dict(os.environ, ORVENA_DATA=voice_directory(),
                                                 ORVENA_VOICES=str(ROOT / "voices")))
        self.pending = b""

    def send(self, text):
        data = text.encode("utf-8") if isinstance(text, str) else text
        self.process.stdin.write(data)
        self.process.stdin.flush()

    def line(self, timeout=10.0):
        """The next line without its LF; a 705 block comes back as one item, "705 AUDIO"."""
        deadline = time.monotonic() + timeout
        while b"\n" not in self.pending:
            left = deadline - time.monotonic()
            assert left > 0, "the module did not answer in time"
            ready, _, _ = select.select([self.process.stdout], [], [], left)
            if ready:
                chunk = os.read(self.process.stdout.fileno(), 1 << 16)
                assert chunk, "the module closed its output"
                self.pending += chunk
        line, _, self.pending = self.pending.partition(b"\n")
        return line.decode("utf-8", "replace")

    def lines_until(self, *finals, timeout=10.0):
        """Lines up to and with the first that begins with one of finals; audio blocks folded."""
        out = []
        while True:
            line = self.line(timeout)
            if line.startswith("705"):
                continue
            out.append(line)
            if line.startswith(finals):
                return out

    def init(self):
        self.send("INIT\n")
        assert self.lines_until("299 ", "399 ")[-1] == "299 OK LOADED SUCCESSFULLY"

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()


@pytest.fixture
def module():
    m = Module()
    yield m
    m.close()


class Daemon:
    """speech-dispatcher on a private socket with orvena as its default
    module, speaking the voice in voice (the module's own default voice when
    None) and keeping a copy of every message in copies/. module is the
    module's file, or a modules directory where the daemon finds sd_orvena
    by itself (and reads modules/orvena.conf, which begins with
    module_config)."""

    def __init__(self, base, module, voice, module_config=""):
        self.base = base
        self.copies = base / "copies"
        self.copies.mkdir()
        conf = base / "conf"
        (conf / "modules").mkdir(parents=True)
        (conf / "modules" / "orvena.conf").write_text(
            module_config + (f'OrvenaVoiceDirectory "{voice}"\n' if voice else "")
            + f'OrvenaAudioCopyDirectory "{self.copies}"\n')
        found = Path(module).is_dir()
        modules = Path(module) if found else base / "no-modules"
        # libao is the one output that starts without a sound device: the
        # daemon takes the module's audio and goes on when playing fails.
        (conf / "speechd.conf").write_text(
            f'LogLevel 3\nLogDir "{base / "logs"}"\n'
            + ("" if found else f'AddModule "orvena" "{module}" "{conf / "modules" / "orvena.conf"}"\n')
            + 'DefaultModule orvena\nDefaultLanguage "pl"\nDefaultVolume 100\nAudioOutputMethod "libao"\n')
        (base / "logs").mkdir()
        (base / "run").mkdir()
        if not found:
            modules.mkdir()
        self.socket = base / "run" / "speechd.sock"
        self.address = f"unix_socket:{self.socket}"
        self.env = dict(os.environ, XDG_RUNTIME_DIR=str(base / "run"), SPEECHD_ADDRESS=self.address)
        daemon = shutil.which("speech-dispatcher")
        assert daemon, "speech-dispatcher is not installed (apt-get install speech-dispatcher)"
        self.process = subprocess.Popen(
            [daemon, "-s", "-t", "0", "-C", str(conf), "-S", str(self.socket), "-m", str(modules),
             "-L", str(base / "logs")], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 20
        while not self.connectable():
            assert self.process.poll() is None, "speech-dispatcher ended at start: " + self.log()
            assert time.monotonic() < deadline, "speech-dispatcher did not open its socket"
            time.sleep(0.05)

    def connectable(self):
        if not self.socket.exists():
            return False
        with socket.socket(socket.AF_UNIX) as s:
            try:
                s.connect(str(self.socket))
                return True
            except OSError:
                return False

    def log(self):
        path = self.base / "logs" / "speech-dispatcher.log"
        return path.read_text(errors="replace")[-3000:] if path.exists() else ""

    def copies_made(self):
        return sorted(self.copies.glob("message-*.raw"))

    def copy(self, raw):
        """A message as the module spoke it: document, engine settings, samples."""
        settings = dict(line.split("=") for line in raw.with_suffix(".settings").read_text().split())
        return (raw.with_suffix(".ssml").read_text(encoding="utf-8"),
                {k: int(v) for k, v in settings.items()}, raw.read_bytes())

    def spd_say(self, *args):
        return subprocess.run(["spd-say", *args], env=self.env, capture_output=True, timeout=60, check=False)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


@pytest.fixture(scope="module")
def daemon(tmp_path_factory):
    d = Daemon(tmp_path_factory.mktemp("speechd"), module_path(), voice_directory(),
               f'OrvenaVoicesDirectory "{ROOT / "voices"}"\n')
    yield d
    d.stop()


@pytest.fixture
def client(daemon):
    import speechd
    c = speechd.SSIPClient("orvena-test", address=daemon.address, autospawn=False)
    c.set_output_module("orvena")
    c.set_language("pl")
    yield c
    c.close()


@pytest.fixture(scope="module")
def engine():
    import orvena
    with orvena.Engine(voice=voice_directory()) as e:
        yield e
