"""The HTTP endpoint as OpenAI-style clients use it, and as careless or
hostile ones do."""

import json
import os
import shutil
import signal
import socket
import subprocess
import threading
import time

import pytest

from conftest import SAMPLE_RATE, command_samples, wav_stream_samples

TEXT = "Dzień dobry. Ala ma kota, a kot ma Alę. Przy ul. Długiej 5 o 18:30."
# About twenty seconds of speech.
LONG_TEXT = " ".join(["Pociąg do Krakowa odjeżdża z peronu trzeciego o godzinie dziewiątej."] * 8)


def test_wav_is_the_commands_speech(server):
    for voice in ("ala", "default"):
        status, headers, data = server.speech({"model": "tts-1", "input": TEXT, "voice": voice,
                                               "response_format": "wav"})
        assert status == 200 and headers["Content-Type"] == "audio/wav"
        assert headers["Transfer-Encoding"] == "chunked"
        assert wav_stream_samples(data) == command_samples(TEXT, voice)


def test_voices_models_and_health(server):
    status, voices = server.get("/v1/voices")
    assert status == 200
    assert {"name": "ala", "gender": "female", "language": "pl"} in voices["voices"]
    assert voices["default"] == "default"
    assert server.get("/v1/models")[1]["data"][0]["id"] == "orvena"
    assert server.get("/health") == (200, {"status": "ok", "engines": 2, "waiting": 0})


def decoded_seconds(tmp_path, data, name):
    path = tmp_path / name
    path.write_bytes(data)
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-f", "s16le", "-ac", "1", "-ar", "14000",
                          "-"], check=True, capture_output=True).stdout
    return len(out) / 2 / SAMPLE_RATE


def test_every_format_decodes_to_the_speechs_length(server, tmp_path):
    assert shutil.which("ffmpeg"), "ffmpeg is needed to decode the formats"
    status, _, wav = server.speech({"input": LONG_TEXT, "response_format": "wav"})
    assert status == 200
    seconds = len(wav_stream_samples(wav)) / 2 / SAMPLE_RATE
    assert seconds > 15
    sizes = {}
    for name, media in (("opus", "audio/ogg"), ("mp3", "audio/mpeg"), ("flac", "audio/flac")):
        status, headers, data = server.speech({"input": LONG_TEXT, "response_format": name})
        assert status == 200 and headers["Content-Type"] == media
        assert decoded_seconds(tmp_path, data, "speech." + name) == pytest.approx(seconds, rel=0.01), name
        sizes[name] = len(data)
    assert sizes["opus"] * 8 < len(wav), sizes
    # Bare samples come at 24 kHz, as such clients play them.
    status, headers, pcm = server.speech({"input": LONG_TEXT, "response_format": "pcm"})
    assert status == 200 and headers["Content-Type"] == "audio/pcm"
    assert len(pcm) / 2 / 24000 == pytest.approx(seconds, rel=0.01)


def test_speed_and_ssml(server):
    _, _, normal = server.speech({"input": LONG_TEXT, "response_format": "wav"})
    _, _, fast = server.speech({"input": LONG_TEXT, "response_format": "wav", "speed": 2.0})
    assert len(fast) / len(normal) == pytest.approx(0.5, abs=0.08)
    ssml = "<speak>Dzień dobry.<break time='1s'/>Do widzenia.</speak>"
    status, _, by_look = server.speech({"input": ssml, "response_format": "wav"})
    assert status == 200
    _, _, by_flag = server.speech({"input": "Dzień dobry.<break time='1s'/>Do widzenia.", "ssml": True,
                                   "response_format": "wav"})
    assert by_look == by_flag
    assert len(wav_stream_samples(by_look)) > SAMPLE_RATE * 1.5
    status, _, body = server.speech({"input": "<speak>Dzień <b>dobry</speak>", "response_format": "wav"})
    assert status == 400 and b"malformed SSML" in body


@pytest.mark.parametrize("body, status, says", [
    (b"{not json", 400, "not a JSON object"),
    (b'{"input": "\xc5"}', 400, "not a JSON object"),
    (json.dumps({"input": "Tak.", "voice": "../default"}).encode(), 400, "unknown voice"),
    (json.dumps({"input": "Tak.", "voice": "/etc"}).encode(), 400, "unknown voice"),
    (json.dumps({"input": "Tak.", "voice": "alloy"}).encode(), 400, "unknown voice"),
    (json.dumps({"input": "Tak.", "response_format": "aac"}).encode(), 400, "response_format"),
    (json.dumps({"input": "Tak.", "speed": 9}).encode(), 400, "speed"),
    (json.dumps({"input": "x" * 2000}).encode(), 413, "longer than 1000 bytes"),
    (json.dumps({"input": "x" * 20000}).encode(), 413, ""),
], ids=["not json", "not utf-8", "voice ..", "voice path", "unknown voice", "format", "speed", "too long",
        "body too long"])
def test_bad_requests_are_refused_and_the_server_stays_up(make_server, body, status, says):
    server = make_server("--workers=1", "--max-input=1000")
    got, headers, data = server.speech(body, raw=True)
    assert got == status, data
    if says:
        assert headers["Content-Type"] == "application/json"
        assert says in json.loads(data)["error"]["message"]
    # The longest text allowed is spoken.
    got, _, data = server.speech({"input": "Ala ma kota. " * 76 + "Tak.", "response_format": "wav"})
    assert got == 200 and len(data) > 44


def stalled_speech(server, text, small_buffer=True):
    """A request whose client does not read its audio: once the connection's
    buffers are full, the engine waits on it."""
    s = socket.create_connection(("127.0.0.1", server.http_port))
    if small_buffer:
        s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    body = json.dumps({"input": text, "response_format": "wav"}).encode()
    s.sendall(b"POST /v1/audio/speech HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\n"
              b"Content-Length: " + str(len(body)).encode() + b"\r\n\r\n" + body)
    return s


def test_a_full_queue_says_when_to_come_back(make_server):
    server = make_server("--workers=1", "--max-queue=1", "--client-timeout=3")
    holding = stalled_speech(server, LONG_TEXT * 4)
    time.sleep(0.5)
    waiting = threading.Thread(target=server.speech, args=({"input": "Tak.", "response_format": "wav"},))
    waiting.start()
    time.sleep(0.5)
    assert server.get("/health")[1]["waiting"] == 1
    status, headers, data = server.speech({"input": "Tak.", "response_format": "wav"})
    assert status == 503 and headers["Retry-After"] == "1", data
    holding.close()
    waiting.join(30)
    # The stalled client's engine is given back once it has timed out.
    status, _, _ = server.speech({"input": "Tak.", "response_format": "wav"})
    assert status == 200


def test_a_client_that_goes_away_stops_its_speech(make_server):
    server = make_server("--workers=1")
    s = stalled_speech(server, LONG_TEXT * 200)
    s.recv(1000)
    s.close()
    started = time.monotonic()
    status, _, _ = server.speech({"input": "Tak.", "response_format": "wav"}, timeout=10)
    assert status == 200 and time.monotonic() - started < 5
    deadline = time.monotonic() + 30
    while "client gone" not in server.log_text():
        assert time.monotonic() < deadline, server.log_text()
        time.sleep(0.05)


def test_clients_that_stop_sending_do_not_hold_up_the_others(make_server):
    server = make_server("--workers=2", "--client-timeout=10")
    idle = []
    for _ in range(200):
        s = socket.create_connection(("127.0.0.1", server.http_port))
        s.sendall(b"POST /v1/audio/speech HTTP/1.1\r\nHost: x\r\nContent-Length: 100\r\n\r\n{\"inp")
        idle.append(s)
    started = time.monotonic()
    status, _, _ = server.speech({"input": TEXT, "response_format": "wav"}, timeout=10)
    assert status == 200
    assert time.monotonic() - started < 2
    for s in idle:
        s.close()


def test_ten_thousand_connections_at_once(make_server):
    server = make_server("--workers=2", "--client-timeout=2")
    before = server.rss_kib()
    opened = []
    try:
        for _ in range(10000):
            opened.append(socket.create_connection(("127.0.0.1", server.http_port), timeout=10))
    finally:
        for s in opened:
            s.close()
    assert len(opened) == 10000
    status, _, _ = server.speech({"input": TEXT, "response_format": "wav"}, timeout=60)
    assert status == 200
    assert server.process.poll() is None
    # Threads and buffers are given back: a few megabytes at most remain.
    # (A sanitized server keeps freed memory aside on purpose; its leak
    # check at exit stands in for this.)
    if not os.environ.get("ORVENA_SANITIZED"):
        assert server.rss_kib() < before + 64 * 1024, (before, server.rss_kib())


def test_sigterm_finishes_the_speech_under_way(make_server):
    server = make_server("--workers=1")
    # More audio than the connection's buffers hold, so that the server
    # is still writing when it is told to stop.
    s = stalled_speech(server, LONG_TEXT * 30, small_buffer=False)
    time.sleep(0.3)
    server.process.send_signal(signal.SIGTERM)
    time.sleep(0.3)
    received = b""
    while True:
        part = s.recv(65536)
        if not part:
            break
        received += part
    s.close()
    assert received.startswith(b"HTTP/1.1 200")
    assert received.endswith(b"0\r\n\r\n"), received[-20:]  # the chunked stream ended properly
    assert server.process.wait(timeout=30) == 0
    # New requests find nobody listening.
    with pytest.raises(OSError):
        socket.create_connection(("127.0.0.1", server.http_port), timeout=2)
