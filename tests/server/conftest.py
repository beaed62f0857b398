"""A running orvena-server on free loopback ports, and clients that speak
to it the way HTTP and Wyoming clients do, written from the protocols'
documentation."""

import json
import os
import resource
import signal
import socket
import subprocess
import time
import urllib.error
import urllib.request
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
SAMPLE_RATE = 14000


def program(variable):
    path = os.environ.get(variable)
    assert path and Path(path).is_file(), f"{variable} does not name the program"
    return path


def free_ports(count):
    """Distinct free loopback ports: the sockets are held together while the
    system picks, so that it cannot hand out the same port twice."""
    sockets = [socket.socket() for _ in range(count)]
    try:
        for s in sockets:
            s.bind(("127.0.0.1", 0))
        return [s.getsockname()[1] for s in sockets]
    finally:
        for s in sockets:
            s.close()


def more_files():
    """As many open files as the system allows this process (and the
    server it starts)."""
    soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
    resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))
    return hard


class Server:
    def __init__(self, tmp_path, *options):
        self.http_port, self.wyoming_port = free_ports(2)
        self.log_path = tmp_path / f"server-{self.http_port}.log"
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen(
            [program("ORVENA_SERVER"), "--voices", str(ROOT / "voices"),
             f"--http=127.0.0.1:{self.http_port}", f"--wyoming=127.0.0.1:{self.wyoming_port}", *options],
            stdout=self.log, stderr=subprocess.STDOUT, preexec_fn=more_files)
        deadline = time.monotonic() + 30
        while True:
            try:
                self.get("/health")
                break
            except (urllib.error.URLError, ConnectionError):
                assert self.process.poll() is None, self.log_text()
                assert time.monotonic() < deadline, "the server did not come up"
                time.sleep(0.05)

    def url(self, path):
        return f"http://127.0.0.1:{self.http_port}{path}"

    def get(self, path):
        with urllib.request.urlopen(self.url(path), timeout=30) as r:
            return r.status, json.loads(r.read())

    def speech(self, body, raw=False, timeout=60):
        """(status, headers, bytes) of POST /v1/audio/speech."""
        data = body if raw else json.dumps(body).encode()
        request = urllib.request.Request(self.url("/v1/audio/speech"), data=data,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as r:
                return r.status, r.headers, r.read()
        except urllib.error.HTTPError as e:
            return e.code, e.headers, e.read()

    def log_text(self):
        self.log.flush()
        return self.log_path.read_text(errors="replace")

    def rss_kib(self):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
        raise AssertionError("no VmRSS")

    def stop(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self.log.close()


@pytest.fixture
def server(tmp_path):
    s = Server(tmp_path, "--workers=2")
    yield s
    s.stop()
    assert s.process.returncode == 0, s.log_text()


@pytest.fixture
def make_server(tmp_path):
    made = []

    def make(*options):
        made.append(Server(tmp_path, *options))
        return made[-1]
    yield make
    for s in made:
        s.stop()


def command_samples(text, voice):
    """The orvena command's samples for the text, as bytes."""
    return subprocess.run([program("ORVENA_CLI"), "--voice", voice, "--raw", text],
                          check=True, capture_output=True, timeout=120).stdout


def wav_stream_samples(data):
    """The samples of a WAV stream whose header gives no sizes."""
    assert data[:4] == b"RIFF" and data[8:16] == b"WAVEfmt ", data[:16]
    assert data[4:8] == b"\xff\xff\xff\xff" and data[40:44] == b"\xff\xff\xff\xff"
    assert int.from_bytes(data[24:28], "little") == SAMPLE_RATE
    return data[44:]


# Wyoming: a JSON header line, then data_length bytes of JSON data, then
# payload_length bytes of payload.
def wyoming_event(kind, data=None, payload=b""):
    header = {"type": kind, "version": "1.5.2"}
    data_bytes = json.dumps(data).encode() if data else b""
    if data_bytes:
        header["data_length"] = len(data_bytes)
    if payload:
        header["payload_length"] = len(payload)
    return json.dumps(header).encode() + b"\n" + data_bytes + payload


class WyomingClient:
    def __init__(self, port):
        self.socket = socket.create_connection(("127.0.0.1", port), timeout=30)
        self.reader = self.socket.makefile("rb")

    def send(self, kind, data=None, payload=b""):
        self.socket.sendall(wyoming_event(kind, data, payload))

    def read(self):
        """(type, data, payload), or None when the server closed the connection."""
        line = self.reader.readline()
        if not line:
            return None
        assert line.endswith(b"\n")
        header = json.loads(line)
        data = header.get("data") or {}
        if header.get("data_length"):
            data.update(json.loads(self.reader.read(header["data_length"])))
        payload = self.reader.read(header["payload_length"]) if header.get("payload_length") else b""
        return header["type"], data, payload

    def synthesize(self, text, voice=None):
        """(audio-start data, the samples, the events in order)."""
        data = {"text": text}
        if voice:
            data["voice"] = {"name": voice}
        self.send("synthesize", data)
        kinds, audio, start = [], b"", None
        while True:
            event = self.read()
            assert event is not None, "the connection closed in the middle"
            kind, data, payload = event
            kinds.append(kind)
            if kind == "audio-start":
                start = data
            elif kind == "audio-chunk":
                assert data == start
                audio += payload
            elif kind in ("audio-stop", "error"):
                return start, audio, kinds, data

    def close(self):
        self.reader.close()
        self.socket.close()
