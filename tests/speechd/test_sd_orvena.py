"""sd_orvena through a real speech-dispatcher daemon (spd-say and the
Python speechd client), and on its own over pipes with bad input."""

import os
import threading
import time
from pathlib import Path

import pytest
import speechd

from conftest import ROOT, Daemon, Module, library_audio, module_path, voice_directory

SAMPLE_RATE = 14000


class Events:
    """A message's callbacks, in the order they came."""

    def __init__(self):
        self.items = []
        self.changed = threading.Condition()

    def __call__(self, kind, index_mark=None):
        with self.changed:
            self.items.append(index_mark if kind == speechd.CallbackType.INDEX_MARK else kind)
            self.changed.notify_all()

    def wait_for(self, *wanted, timeout=30.0):
        with self.changed:
            assert self.changed.wait_for(lambda: any(w in self.items for w in wanted), timeout), self.items
            return list(self.items)


ALL_EVENTS = (speechd.CallbackType.BEGIN, speechd.CallbackType.END, speechd.CallbackType.INDEX_MARK,
              speechd.CallbackType.CANCEL, speechd.CallbackType.PAUSE, speechd.CallbackType.RESUME)
BEGIN, END, CANCEL = speechd.CallbackType.BEGIN, speechd.CallbackType.END, speechd.CallbackType.CANCEL
PAUSE, RESUME = speechd.CallbackType.PAUSE, speechd.CallbackType.RESUME


def after_begin(items):
    """The events behind BEGIN. The Python client takes a message's callback
    only once the server has answered SPEAK and drops what comes before, so
    BEGIN, sent right behind that answer, may be missing; where it is there
    it comes first. (The module's own 701 is checked on pipes.)"""
    assert BEGIN not in items[1:], items
    return items[1:] if items and items[0] == BEGIN else items


def speak(client, text, ssml=True):
    events = Events()
    client.set_data_mode(speechd.DataMode.SSML if ssml else speechd.DataMode.TEXT)
    client.speak(text, callback=events, event_types=ALL_EVENTS)
    return events


def newest_copy(daemon, after):
    made = daemon.copies_made()
    assert len(made) > after, "the module kept no copy of the message"
    return daemon.copy(made[-1])


# --- through the daemon -------------------------------------------------------

def test_the_voices_are_listed(daemon, client):
    voices = [tuple(v) for v in client.list_synthesis_voices()]
    assert voices == [("ala", "pl", "female"), ("default", "pl", "male")]
    listed = daemon.spd_say("-o", "orvena", "-L")
    assert listed.returncode == 0 and "ala" in listed.stdout.decode() and "default" in listed.stdout.decode()


@pytest.mark.parametrize("choose, voice", [
    (lambda c: c.set_synthesis_voice("ala"), "ala"),
    (lambda c: c.set_voice("female1"), "ala"),
    (lambda c: c.set_voice("male2"), "default"),
    (lambda c: c.set_synthesis_voice("nope"), "default"),  # the module's own voice stands in
])
def test_a_voice_chosen_by_name_or_type_speaks(daemon, client, choose, voice):
    import orvena
    choose(client)
    before = len(daemon.copies_made())
    speak(client, "<speak>Dzień dobry, Alu.</speak>").wait_for(END, CANCEL)
    document, settings, audio = newest_copy(daemon, before)
    with orvena.Engine(voice=str(Path(__file__).resolve().parents[2] / "voices" / voice)) as engine:
        assert audio == library_audio(engine, document, settings)


def test_marks_come_in_order_and_audio_is_the_library_s(daemon, client, engine):
    before = len(daemon.copies_made())
    text = ('<speak>Zażółć <mark name="pierwszy"/>gęślą jaźń. <mark name="drugi"/>Ala ma kota,'
            ' a kot <mark name="trzeci"/>ma Alę.<mark name="koniec"/></speak>')
    events = speak(client, text)
    items = events.wait_for(END, CANCEL)
    assert after_begin(items) == ["pierwszy", "drugi", "trzeci", "koniec", END]
    document, settings, audio = newest_copy(daemon, before)
    assert "Zażółć" in document and "gęślą jaźń" in document and "Alę" in document
    assert settings == {"rate": 0, "pitch": 0, "volume": 100, "tempo": 1000}
    assert len(audio) > SAMPLE_RATE and audio == library_audio(engine, document, settings)


@pytest.mark.parametrize("rate, tempo", [(0, 1000), (50, 2449), (-100, 500), (100, 6000)])
def test_spd_say_speaks_at_the_rate_given(daemon, engine, rate, tempo):
    before = len(daemon.copies_made())
    result = daemon.spd_say("-w", "-o", "orvena", "-l", "pl", "-r", str(rate), "Zażółć gęślą jaźń, źdźbło.")
    assert result.returncode == 0, result.stderr
    document, settings, audio = newest_copy(daemon, before)
    assert "Zażółć gęślą jaźń, źdźbło" in document
    assert settings["tempo"] == tempo and settings["rate"] == 0
    assert audio == library_audio(engine, document, settings)


# A line from a terminal: a bell, a colour escape, a form feed.
TERMINAL_LINE = "Ala\x07 ma kota,\x1b[0m a kot\x0c ma Alę."


@pytest.mark.parametrize("how", ["text", "ssml", "spd-say"])
def test_control_characters_are_spoken_as_blanks_through_the_daemon(daemon, client, engine, how):
    before = len(daemon.copies_made())
    if how == "spd-say":
        # -w waits for the message's end.
        result = daemon.spd_say("-w", "-o", "orvena", "-l", "pl", TERMINAL_LINE)
        assert result.returncode == 0, result.stderr
    else:
        text = TERMINAL_LINE if how == "text" else f"<speak>{TERMINAL_LINE}</speak>"
        assert after_begin(speak(client, text, ssml=how == "ssml").wait_for(END, CANCEL)) == [END]
    document, settings, audio = newest_copy(daemon, before)
    assert "Ala  ma kota, [0m a kot  ma Alę." in document
    assert not any(c < " " and c not in "\t\n\r" for c in document)
    assert len(audio) > SAMPLE_RATE and audio == library_audio(engine, document, settings)


def test_a_message_with_broken_markup_is_spoken_through_the_daemon(daemon, client, engine):
    # Read leniently, its text with the broken tag dropped; the messages the
    # module cannot speak at all are stopped at once, which the daemon passes
    # on as CANCEL (over pipes above), where a refusal would leave the client
    # waiting for good.
    before = len(daemon.copies_made())
    assert after_begin(speak(client, "<speak>kot<b>pies</speak>").wait_for(END, CANCEL)) == [END]
    document, settings, audio = newest_copy(daemon, before)
    assert len(audio) > SAMPLE_RATE // 4
    assert after_begin(speak(client, "<speak>Dalej.</speak>").wait_for(END, CANCEL)) == [END]


def test_a_faster_rate_is_shorter(daemon):
    lengths = {}
    for rate in (-100, -50, 0, 80, 100):
        before = len(daemon.copies_made())
        assert daemon.spd_say("-w", "-o", "orvena", "-r", str(rate), "Dzień dobry, jak się masz?").returncode == 0
        lengths[rate] = len(newest_copy(daemon, before)[2])
    assert lengths[-100] > lengths[-50] > lengths[0] > lengths[80] > lengths[100]
    # The ends of the range are the tempo's: half and six times the speed.
    assert lengths[-100] / lengths[0] == pytest.approx(2, rel=0.1)
    assert lengths[0] / lengths[100] == pytest.approx(6, rel=0.1)


def long_text(sentences=60):
    body = " ".join(f'<mark name="z{i}"/>To jest zdanie numer {i}, całkiem długie i spokojne.'
                    for i in range(sentences))
    # The Python client takes a message's callback only once the server has
    # answered SPEAK, and drops events that come before; the lead word keeps
    # the first mark well after that.
    return f"<speak>Uwaga. {body}</speak>"


def test_stop_in_the_middle_of_a_long_text(daemon, client, engine):
    before = len(daemon.copies_made())
    events = speak(client, long_text())
    events.wait_for("z2")
    client.stop()
    items = events.wait_for(CANCEL, END)
    assert items[-1] == CANCEL and END not in items
    marks = [i for i in items if i not in (BEGIN, END, CANCEL, PAUSE, RESUME)]
    assert marks == [f"z{i}" for i in range(len(marks))] and len(marks) < 10
    # Nothing more is produced once stopped.
    raw = daemon.copies_made()[-1]
    size = raw.stat().st_size
    time.sleep(0.5)
    assert raw.stat().st_size == size
    document, settings, audio = newest_copy(daemon, before)
    full = library_audio(engine, document, settings)
    assert 0 < len(audio) < len(full) // 4 and full.startswith(audio)
    # The module takes the next message as usual.
    assert speak(client, "<speak>Dalej.</speak>").wait_for(END, CANCEL)[-1] == END


def test_pause_falls_at_the_next_mark(module):
    # (The pause is checked on the module itself: speech-dispatcher 0.11.4
    # puts a mark into its playback queue before it marks the queue as
    # pausing, and where the queue is empty, as in a daemon without a sound
    # device that drops audio at once, it may play the mark first and then
    # never complete the pause.)
    module.init()
    body = " ".join(f'<mark name="m{i}"/>Zdanie numer {i} jest tutaj.' for i in range(8))
    speak_on(module, f"<speak>{body}</speak>")
    assert module.lines_until("701") == ["200 OK SPEAKING", "701 BEGIN"]
    got = module.lines_until("700 INDEX MARK")
    assert got == ["700-m0", "700 INDEX MARK"]
    module.send("PAUSE\n")
    got = module.lines_until("702", "703", "704")
    assert got[-1] == "704 PAUSE"
    marks = [line[4:] for line in got if line.startswith("700-")]
    # It comes at the next mark, or in front of the next phrase: within a
    # phrase of the request, never at the end of the text.
    assert marks == [f"m{i}" for i in range(1, len(marks) + 1)] and len(marks) <= 2
    speak_on(module, "<speak>Dalej.</speak>")
    assert module.lines_until("702", "703", "301")[-1] == "702 END"


def test_pause_and_resume_through_the_daemon(tmp_path):
    # The module stops within a sentence of the pause, whatever the daemon
    # does. speech-dispatcher 0.11.4 can then lose the pause of its own when
    # its playback queue is empty (see above), as in a daemon without a sound
    # device, and keeps that client waiting; where it does report the pause,
    # the speech resumes where it paused and finishes the text.
    d = Daemon(tmp_path, module_path(), voice_directory(), f'OrvenaVoicesDirectory "{ROOT / "voices"}"\n')
    c = speechd.SSIPClient("orvena-pause", address=d.address, autospawn=False)
    try:
        c.set_output_module("orvena")
        c.set_language("pl")
        events = speak(c, long_text(8))
        events.wait_for("z1")
        c.pause()
        try:
            events.wait_for(PAUSE, END, timeout=8)
        except AssertionError:
            pass
        raw = d.copies_made()[-1]
        size = raw.stat().st_size
        time.sleep(1.5)
        assert raw.stat().st_size == size, "the module speaks on after the pause"
        paused = list(events.items)
        assert END not in paused and "z4" not in paused, paused
        if paused[-1] != PAUSE:
            return  # the daemon lost its pause: nothing to resume
        c.resume()
        items = events.wait_for(END, CANCEL, timeout=60)
        assert items[-1] == END and RESUME in items, items
        # Every mark comes in order; the ones around the pause may come
        # twice (the server resumes from its own mark before them), none is
        # lost.
        numbers = [int(i[1:]) for i in items if i not in (BEGIN, END, CANCEL, PAUSE, RESUME)]
        assert numbers[0] == 0 and numbers[-1] == 7, items
        assert all(b - a <= 1 for a, b in zip(numbers, numbers[1:])), items
        assert sorted(set(numbers)) == list(range(8)), items
    finally:
        c.close()
        d.stop()


# Sentences as the server sends them: its own mark at the end of each, the
# client's marks inside.
SERVER_MARKED = ('<speak>Pierwsze <mark name="m0"/>zdanie, dość długie i spokojne.<mark name="__spd_0"/>'
                 ' Drugie <mark name="m1"/>zdanie, też długie i spokojne.<mark name="__spd_1"/>'
                 ' Ostatnie <mark name="m2"/>zdanie, bez znaku serwera na końcu.</speak>')


@pytest.mark.parametrize("paused_after, marks_then, final", [
    # Past the phrase boundary and the client's marks, to the server's mark.
    ("m0", ["__spd_0"], "704 PAUSE"),
    ("m1", ["__spd_1"], "704 PAUSE"),
    # No server mark left: the message is spoken to its end.
    ("m2", [], "702 END"),
])
def test_pause_waits_for_the_server_s_mark(module, paused_after, marks_then, final):
    # speech-dispatcher resumes from its own marks and completes a pause
    # only at one of them.
    module.init()
    speak_on(module, SERVER_MARKED)
    assert module.lines_until("701") == ["200 OK SPEAKING", "701 BEGIN"]
    while f"700-{paused_after}" not in module.lines_until("700 INDEX MARK"):
        pass
    module.send("PAUSE\n")
    got = module.lines_until("702", "703", "704")
    assert got[-1] == final
    assert [line[4:] for line in got if line.startswith("700-")] == marks_then


def test_stop_during_the_first_phrase(daemon, client):
    before = len(daemon.copies_made())
    events = speak(client, long_text())
    # Stopped once the first audio has been made.
    deadline = time.monotonic() + 30
    while len(daemon.copies_made()) == before or daemon.copies_made()[-1].stat().st_size == 0:
        assert time.monotonic() < deadline, "no audio was made"
        time.sleep(0.01)
    client.stop()
    # At most the mark in front of the first word is reached.
    assert after_begin(events.wait_for(CANCEL, END)) in ([CANCEL], ["z0", CANCEL])
    assert speak(client, "<speak>Jeszcze raz.</speak>").wait_for(END, CANCEL)[-1] == END


# --- the module on its own ----------------------------------------------------

def speak_on(module, document, command="SPEAK"):
    module.send(f"{command}\n")
    assert module.line() == "202 OK RECEIVING MESSAGE"
    module.send(document + "\n.\n")


@pytest.mark.parametrize("lines, answer", [
    ("FOO\n", "300 ERR UNKNOWN COMMAND"),
    ("speak\n", "300 ERR UNKNOWN COMMAND"),
    ("SPEAK EXTRA\n", "300 ERR UNKNOWN COMMAND"),
    ("X" * 100000 + "\n", "300 ERR UNKNOWN COMMAND"),
    ("SET\nrate\n.\n", "302 ERROR BAD SYNTAX"),
    ("SET\nrate=\n.\n", "302 ERROR BAD SYNTAX"),
    ("SET\nrate=101\n.\n", "303 ERROR INVALID PARAMETER OR VALUE"),
    ("SET\nrate=1x\n.\n", "303 ERROR INVALID PARAMETER OR VALUE"),
    ("SET\ncolour=red\n.\n", "303 ERROR INVALID PARAMETER OR VALUE"),
    ("SET\npunctuation_mode=loud\n.\n", "303 ERROR INVALID PARAMETER OR VALUE"),
    ("SET\nrate=-100\npitch=100\nvolume=0\npunctuation_mode=all\nspelling_mode=on\nvoice=female1\n"
     "synthesis_voice=NULL\nlanguage=pl\ncap_let_recogn=spell\n.\n", "203 OK SETTINGS RECEIVED"),
    ("LOGLEVEL\nlog_level=x\n.\n", "303 ERROR INVALID PARAMETER OR VALUE"),
    ("LOGLEVEL\nlog_level=4\n.\n", "203 OK LOGLEVEL SET"),
    ("DEBUG\n", "302 ERROR BAD SYNTAX"),
    ("DEBUG ON /nonexistent/dir/file\n", "303 CANT OPEN CUSTOM DEBUG FILE"),
    ("DEBUG OFF\n", "200 OK DEBUGGING OFF"),
    ("STOP\nPAUSE\nLIST VOICES\n", "200 OK VOICE LIST SENT"),
])
def test_bad_requests_get_their_error_and_the_module_goes_on(module, lines, answer):
    module.init()
    module.send(lines)
    got = module.lines_until("2", "3", "4")
    while got[-1].startswith(("202 ", "203 OK RECEIVING", "207 ")) or got[-1][3] == "-":
        got += module.lines_until("2", "3", "4")
    assert got[-1] == answer
    speak_on(module, "<speak>Dobrze.</speak>")
    assert module.lines_until("702", "703", "301")[-3:] == ["200 OK SPEAKING", "701 BEGIN", "702 END"][-3:]


# Messages the module cannot speak (not UTF-8, too long, a character of
# several lines; broken markup is spoken leniently, below): each is taken
# and stopped at once, so that the server hears of its end and passes a
# CANCEL on to the client (a 3xx answer to a message leaves the client
# waiting for good).
@pytest.mark.parametrize("lines", [
    b"SPEAK\n<speak>\xff\xfe</speak>\n.\n",
    "CHAR\na\nb\n.\n",
    "longer than the module keeps (64 MB)",
])
def test_a_message_that_cannot_be_spoken_ends_stopped(module, lines):
    module.init()
    if lines == "longer than the module keeps (64 MB)":
        lines = "SPEAK\n" + "Ala ma kota.\n" * (64 * 1024 * 1024 // 13 + 1) + ".\n"
    module.send(lines)
    assert module.lines_until("2", "3", "4", timeout=60) == ["202 OK RECEIVING MESSAGE"]
    assert module.lines_until("7", "2", "3", "4", timeout=60) == ["200 OK SPEAKING"]
    assert module.lines_until("702", "703", "704") == ["701 BEGIN", "703 STOP"]
    speak_on(module, "<speak>Dobrze.</speak>")
    assert module.lines_until("702", "703", "301") == ["200 OK SPEAKING", "701 BEGIN", "702 END"]


def test_an_empty_message_is_spoken_as_silence(module):
    module.init()
    module.send("SPEAK\n.\n")
    assert module.line() == "202 OK RECEIVING MESSAGE"
    assert module.lines_until("702", "703", "301") == ["200 OK SPEAKING", "701 BEGIN", "702 END"]


# Control characters in plain text, SSML text and attribute values, written
# or referenced; what the engine is given in their place; the marks reached.
CONTROLLED = [
    ("Ala\x07 ma kota,\x1b[0m a kot\x0c ma Alę.", "Ala  ma kota, [0m a kot  ma Alę.", []),
    ('<speak>Zażółć\x07 <mark name="m\x1b1"/>gęślą&#x1b; jaźń.\x0c</speak>',
     '<speak>Zażółć  <mark name="m 1"/>gęślą  jaźń. </speak>', ["m 1"]),
    ('<speak><prosody volume="loud\x08">Głośno\x00 mówię&#7;.</prosody></speak>',
     '<speak><prosody volume="loud ">Głośno  mówię .</prosody></speak>', []),
]


def test_control_characters_are_read_as_blanks(tmp_path, engine):
    config = tmp_path / "orvena.conf"
    config.write_text(f'OrvenaAudioCopyDirectory "{tmp_path}"\n')
    m = Module(config)
    try:
        m.init()
        for number, (written, read, marks) in enumerate(CONTROLLED, 1):
            speak_on(m, written)
            got = m.lines_until("702", "703", "301")
            assert got[:2] == ["200 OK SPEAKING", "701 BEGIN"] and got[-1] == "702 END", (written, got)
            assert [line[4:] for line in got if line.startswith("700-")] == marks
            stem = tmp_path / f"message-{number:04d}"
            assert stem.with_suffix(".ssml").read_text(encoding="utf-8") == read
            # The audio is the engine's for the text with the blanks written in.
            settings = dict(line.split("=") for line in stem.with_suffix(".settings").read_text().split())
            audio = stem.with_suffix(".raw").read_bytes()
            assert len(audio) > SAMPLE_RATE
            assert audio == library_audio(engine, read, {k: int(v) for k, v in settings.items()})
    finally:
        m.close()


# A screen reader must never go silent: a message whose markup is broken is
# spoken as the library reads it leniently, its text with the tags dropped.
@pytest.mark.parametrize("broken, sound", [
    ("<speak>kot<b>pies</speak>", "<speak>kotpies</speak>"),
    ("<speak><mark>Kot ma psa.</speak>", "<speak>Kot ma psa.</speak>"),
    ("<speak>Ala & kot <p>ma</s> psa", "<speak>Ala  kot <p>ma psa</p></speak>"),
    ("<speak><prosody rate='bardzo'>Szybko</prosody>, <break time='1x'/>wolno.", "<speak>Szybko, wolno.</speak>"),
])
def test_a_malformed_message_is_spoken_leniently(module, tmp_path, broken, sound):
    config = tmp_path / "orvena.conf"
    config.write_text(f'OrvenaAudioCopyDirectory "{tmp_path}"\n')
    m = type(module)(config)
    try:
        m.init()
        for document in (broken, sound):
            speak_on(m, document)
            got = m.lines_until("702", "301")
            assert got[:2] == ["200 OK SPEAKING", "701 BEGIN"] and got[-1] == "702 END", got
        spoken = (tmp_path / "message-0001.raw").read_bytes()
        assert len(spoken) > 2000
        assert spoken == (tmp_path / "message-0002.raw").read_bytes()
    finally:
        m.close()


def peak_resident_kb(process):
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    raise AssertionError("no VmHWM")


# A message of 100 MB is past what the module takes: it is answered, the
# module's memory stays far below the message, and the module goes on.
def test_a_message_of_a_hundred_megabytes(module):
    module.init()
    module.send("SPEAK\n")
    assert module.line() == "202 OK RECEIVING MESSAGE"
    block = ("<p>Ala ma kota, a kot ma Alę.</p>\n" * 30000).encode("utf-8")
    for _ in range(100 * 1024 * 1024 // len(block)):
        module.send(block)
    module.send(".\n")
    got = module.lines_until("702", "703", "301", timeout=120)
    assert got[-1] in ("703 STOP", "702 END"), got[-3:]
    assert peak_resident_kb(module.process) < 100 * 1024
    speak_on(module, "<speak>Dobrze.</speak>")
    assert module.lines_until("702", "703", "301")[-1] == "702 END"


def answers(module, *finals):
    return [line for line in module.lines_until(*finals) if not line.startswith("700")]


def test_speech_before_init_is_refused(module):
    speak_on(module, "<speak>Za wcześnie.</speak>")
    assert module.line() == "301 ERROR CANT SPEAK"
    module.init()


def test_a_second_message_while_speaking_is_refused(module):
    module.init()
    speak_on(module, long_text())
    assert module.lines_until("701") == ["200 OK SPEAKING", "701 BEGIN"]
    # Events of the message being spoken may come between these answers.
    module.send("SPEAK\n")
    assert answers(module, "202") == ["202 OK RECEIVING MESSAGE"]
    module.send("<speak>Drugi.</speak>\n.\n")
    assert answers(module, "301", "200") == ["301 ERROR CANT SPEAK"]
    module.send("STOP\n")
    assert module.lines_until("703", "702")[-1] == "703 STOP"


def test_stop_at_once_leaves_no_audio_behind(module):
    module.init()
    speak_on(module, long_text())
    module.send("STOP\n")
    got = []
    while not got or got[-1] not in ("702 END", "703 STOP"):
        got.append(module.line())
    assert got[-1] == "703 STOP" and got[:2] == ["200 OK SPEAKING", "701 BEGIN"]
    module.send("LIST VOICES\n")
    # Nothing of the stopped message comes after its STOP.
    assert module.line() == "200-ala\tpl\tfemale"


def test_a_text_of_megabytes(module):
    module.init()
    sentence = "Ala ma kota, a kot ma Alę. "
    speak_on(module, "<speak>" + sentence * (3 * 1024 * 1024 // len(sentence)) + "</speak>")
    assert module.lines_until("701", "301", timeout=60) == ["200 OK SPEAKING", "701 BEGIN"]
    module.send("STOP\n")
    assert module.lines_until("703", "702")[-1] == "703 STOP"


def test_message_lines_beginning_with_a_dot(module, tmp_path):
    config = tmp_path / "orvena.conf"
    config.write_text(f'OrvenaAudioCopyDirectory "{tmp_path}"\n')
    m = type(module)(config)
    try:
        m.init()
        speak_on(m, "<speak>\n..kropka\n.</speak>")
        assert m.lines_until("702", "301")[-1] == "702 END"
        assert (tmp_path / "message-0001.ssml").read_text() == "<speak>\n.kropka\n</speak>"
    finally:
        m.close()


@pytest.mark.parametrize("tail", ["SPEAK\n<speak>urwane", "SET\nrate=10\n", "SPEAK\n" + long_text() + "\n.\n"])
def test_the_module_ends_when_the_server_goes(tail):
    from conftest import Module
    m = Module()
    try:
        m.init()
        m.send(tail)
        m.process.stdin.close()
        assert m.process.wait(timeout=10) == 0
    finally:
        m.close()


def test_quit(module):
    module.init()
    speak_on(module, long_text())
    module.send("QUIT\n")
    assert module.lines_until("210")[-1] == "210 OK QUIT"
    assert module.process.wait(timeout=10) == 0
