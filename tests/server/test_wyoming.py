"""Wyoming as Home Assistant's client speaks it: describe, synthesize, and
frames that break the protocol."""

import socket
import time

from conftest import WyomingClient, command_samples

TEXT = "Włącz światło w kuchni. Jest 21:15."


def test_describe_tells_the_program_and_its_voices(server):
    client = WyomingClient(server.wyoming_port)
    client.send("describe")
    kind, info, _ = client.read()
    assert kind == "info"
    assert info["asr"] == [] and len(info["tts"]) == 1
    program = info["tts"][0]
    assert program["name"] == "orvena" and program["installed"] is True
    assert set(program["attribution"]) == {"name", "url"}
    voices = {v["name"]: v for v in program["voices"]}
    assert set(voices) == {"ala", "default"}
    for v in voices.values():
        assert v["languages"] == ["pl"] and v["installed"] is True and v["description"]
    client.close()


def test_synthesize_streams_the_commands_speech(server):
    client = WyomingClient(server.wyoming_port)
    for voice in ("ala", None):
        start, audio, kinds, _ = client.synthesize(TEXT, voice)
        assert start == {"rate": 14000, "width": 2, "channels": 1}
        assert kinds[0] == "audio-start" and kinds[-1] == "audio-stop"
        assert set(kinds[1:-1]) == {"audio-chunk"} and len(kinds) > 3
        assert audio == command_samples(TEXT, voice or "default")
    client.send("ping", {"text": "x"})
    assert client.read()[:2] == ("pong", {"text": "x"})
    client.close()


def test_unknown_voice_and_bad_events_get_an_error(server):
    client = WyomingClient(server.wyoming_port)
    for data in ({"text": "Tak.", "voice": {"name": "../default"}}, {"text": "Tak.", "voice": {"name": "x"}},
                 {"text": 5}, {"text": "Tak.", "voice": {"language": "en"}}):
        client.send("synthesize", data)
        kind, error, _ = client.read()
        assert kind == "error" and error["text"], data
    # The connection goes on after a request it could not serve.
    assert client.synthesize("Tak.")[2][-1] == "audio-stop"
    client.close()


def test_malformed_frames_close_only_their_connection(server):
    frames = [b"not json\n", b"[]\n", b'{"data_length": 3}\n', b'{"type": "synthesize", "data_length": -1}\n',
              b'{"type": "synthesize", "data_length": 3}\n[1]', b'{"type": "x", "payload_length": 99999999999}\n',
              b"{" + b" " * 70000]
    for frame in frames:
        client = WyomingClient(server.wyoming_port)
        client.socket.sendall(frame)
        kind, error, _ = client.read()
        assert kind == "error" and error["code"] == "malformed", frame
        assert client.read() is None
        client.close()
    other = WyomingClient(server.wyoming_port)
    assert other.synthesize("Tak.")[2][-1] == "audio-stop"
    other.close()


def test_a_half_sent_event_times_out(make_server):
    server = make_server("--workers=1", "--client-timeout=1")
    client = WyomingClient(server.wyoming_port)
    client.socket.sendall(b'{"type": "synthesize", "data_length": 100}\n{"te')
    started = time.monotonic()
    assert client.read() is None
    assert time.monotonic() - started < 5
    client.close()


def test_a_client_that_goes_away_frees_its_engine(make_server):
    server = make_server("--workers=1")
    s = socket.create_connection(("127.0.0.1", server.wyoming_port))
    s.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    from conftest import wyoming_event
    s.sendall(wyoming_event("synthesize", {"text": "Ala ma kota. " * 20000}))
    s.recv(100)
    s.close()
    client = WyomingClient(server.wyoming_port)
    started = time.monotonic()
    assert client.synthesize("Tak.")[2][-1] == "audio-stop"
    assert time.monotonic() - started < 5
    client.close()
