"""The binding as a host sees it: settings, text conversion, errors, and the
audio and word timings of whole texts."""

import io
import itertools
import json
import os
import re
import subprocess
import threading
import wave
from pathlib import Path

import pytest

from conftest import run_python


@pytest.mark.parametrize("settings, error, message", [
    ({"rate": 11}, ValueError, "rate takes a whole number from -10 to 10, not 11"),
    ({"rate": -11}, ValueError, "rate takes a whole number from -10 to 10, not -11"),
    ({"pitch": 40000}, ValueError, "pitch takes a whole number from -10 to 10, not 40000"),
    ({"volume": 101}, ValueError, "volume takes a whole number from 0 to 100, not 101"),
    ({"volume": -1}, ValueError, "volume takes a whole number from 0 to 100, not -1"),
    ({"rate": 1.5}, TypeError, "rate takes a whole number"),
    ({"pitch": "3"}, TypeError, "pitch takes a whole number"),
    ({"volume": True}, TypeError, "volume takes a whole number"),
])
def test_settings_outside_their_range_are_refused(orvena, settings, error, message):
    with pytest.raises(error, match=message):
        orvena.speak("Ala ma kota.", **settings)


def test_text_must_be_a_string(orvena):
    with pytest.raises(TypeError, match="is a str, not bytes"):
        orvena.speak("Ala".encode("cp1250"))


@pytest.mark.parametrize("text, word, offset", [
    ("\U0001F600 Ala ma", "Ala", 2),      # offsets count characters of the str, not bytes
    ("Zażółć gęślą", "gęślą", 7),
    ("kot 日本 pies", "pies", 7),
    ("a\0b ma", "ma", 4),                 # NUL ends a phrase like punctuation
    ("\ufeffAla ma", "ma", 5),
])
def test_word_offsets_are_indices_of_the_str(orvena, engine_speaks, text, word, offset):
    words = orvena.speak(text).words
    assert (word, offset) in [(w.text, w.offset) for w in words]


def test_event_offsets_are_indices_of_the_str_across_a_long_text(orvena, engine_speaks):
    # Characters of one to four bytes, and parts of the text handed to the
    # library far apart: every sentence, phrase and word found where it
    # stands in the str.
    sentences = [f"Zażółć {'🙂' * (i % 3)}gęślą jaźń {'日本' * (i % 2)} numer {i}. " for i in range(900)]
    text = "".join(sentences)
    starts = list(itertools.accumulate((len(s) for s in sentences[:-1]), initial=0))
    events = [item for item in orvena.stream(text, literal=True) if isinstance(item, orvena.Event)]
    assert [e.offset for e in events if e.kind == "sentence"] == starts
    phrases = [e for e in events if e.kind == "phrase"]
    assert len(phrases) > len(sentences)  # the foreign characters end phrases
    assert all(text[e.offset:e.offset + e.length] == e.name.strip() for e in phrases)
    words = [(e.offset, text[e.offset:e.offset + e.length]) for e in events if e.kind == "word"]
    assert [w for _, w in words] == re.findall("[0-9a-zA-ZąćęłńóśźżĄĆĘŁŃÓŚŹŻ]+", text)
    assert all(text[o:].startswith(w) for o, w in words)


@pytest.mark.parametrize("moves", [
    [0, 3, 10, 10, 2, 41, 0],        # forwards, backwards, standing still
    [5, 6, 7, 8, 9, 44, 45, 46, 99],  # within characters of two to four bytes, past the end
])
def test_byte_offsets_map_to_indices_in_either_direction(orvena, moves):
    text = "Zażółć 🙂 gęślą 日本 jaźń ąę"
    data = text.encode("utf-8")

    def expected(byte_offset):  # the character that holds the byte counts as ended
        return next((i for i in range(len(text) + 1) if len(text[:i].encode("utf-8")) >= byte_offset),
                    len(text))

    offsets = orvena.events.Offsets(text)
    assert [offsets.index(b) for b in moves] == [expected(b) for b in moves]
    assert [offsets.span(b, 3) for b in moves] == \
        [(expected(b), expected(min(b + 3, len(data)))) for b in moves]


def test_missing_voice_names_the_file():
    result = run_python(
        "import orvena\n"
        "try:\n"
        "    orvena.speak('Ala ma kota.')\n"
        "except orvena.VoiceError as e:\n"
        "    print(e.status, e.file, e.unit, sep='|')\n"
        "    print(e)\n",
        {"ORVENA_DATA": "/nonexistent/orvena-voice/"})
    assert result.returncode == 0, result.stderr
    status_line, message = result.stdout.splitlines()
    assert status_line == "1|/nonexistent/orvena-voice/daneshort.bin|-1"
    assert message.startswith("cannot open the voice file /nonexistent/orvena-voice/daneshort.bin")


def test_short_voice_file_is_reported(tmp_path):
    from synthetic_voice import write_synthetic_voice
    write_synthetic_voice(tmp_path)
    unit_table = tmp_path / "dlugkaj.bin"
    unit_table.write_bytes(unit_table.read_bytes()[:-1])
    result = run_python(
        "import orvena\n"
        "try:\n"
        "    orvena.speak('Ala ma kota.')\n"
        "except orvena.VoiceError as e:\n"
        "    print(e.status, e.file, sep='|')\n",
        {"ORVENA_DATA": str(tmp_path) + "/"})
    assert result.returncode == 0, result.stderr
    assert result.stdout.strip() == f"2|{tmp_path}/dlugkaj.bin"


def test_named_library_that_cannot_be_loaded_is_reported():
    result = run_python(
        "import orvena\n"
        "try:\n"
        "    orvena.speak('Ala')\n"
        "except OSError as e:\n"
        "    print(e)\n",
        {"ORVENA_LIBRARY": "/nonexistent/liborvena.so.1"})
    assert result.returncode == 0, result.stderr
    assert "ORVENA_LIBRARY" in result.stdout
    assert "/nonexistent/liborvena.so.1" in result.stdout


@pytest.mark.parametrize("text", ["", "...", "?!;)::", "日本語", "\ufeff"])
def test_text_without_letters_or_digits_raises(orvena, text):
    with pytest.raises(orvena.NothingToSpeakError, match="nothing to speak"):
        orvena.speak(text)


def read_wav(data: bytes):
    with wave.open(io.BytesIO(data)) as w:
        assert (w.getnchannels(), w.getsampwidth(), w.getframerate()) == (1, 2, 14000)
        return w.readframes(w.getnframes())


def test_whole_text_gives_one_wav_with_every_word_timed(orvena, engine_speaks):
    text = "Zażółć gęślą jaźń. Ile kosztuje 1250 złotych? Dość tego!"
    wav, words = orvena.speak(text)
    frames = read_wav(wav)
    assert len(wav) == 44 + len(frames)
    assert any(frames)
    # The number is read as three words, each standing for it in the text.
    assert [w.text for w in words] == ["Zażółć", "gęślą", "jaźń", "Ile", "kosztuje", "1250", "1250", "1250",
                                       "złotych", "Dość", "tego"]
    samples = len(frames) // 2
    for word in words:
        assert text[word.offset:word.offset + len(word.text)] == word.text
        assert 0 <= word.start <= word.end <= samples
    assert [w.start for w in words] == sorted(w.start for w in words)
    assert words[0].start == 0


def test_settings_change_the_audio(orvena, engine_speaks):
    text = "Dzień dobry, jak się masz?"
    plain = read_wav(orvena.speak(text).wav)
    assert len(read_wav(orvena.speak(text, rate=10).wav)) < len(plain)
    assert not any(read_wav(orvena.speak(text, volume=0).wav))
    for edge in ({"rate": -10}, {"pitch": 10}, {"pitch": -10}, {"volume": 100}):
        assert any(read_wav(orvena.speak(text, **edge).wav))


def test_threads_are_served_one_after_another(orvena, engine_speaks):
    texts = ["Ala ma kota.", "Kot ma Alę, a pies ma kość.", "Trzy tysiące dwieście.",
             "Czy to już koniec?"] * 3
    expected = [orvena.speak(t) for t in texts]
    results = [None] * len(texts)

    def work(i):
        results[i] = orvena.speak(texts[i])

    threads = [threading.Thread(target=work, args=(i,)) for i in range(len(texts))]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert results == expected


# The same texts through the orvena command and through the binding must give
# the same audio and the same words: the binding walks a text exactly as the
# command does.

def _corpus_texts():
    texts = {
        "sentences": "Ala ma kota. Kot ma Alę! Czy Ola ma psa? Nie, Ola ma -12 rybek i 3,5 żółwia.",
        "long number": "Numer 123456789012345678901234 i dalej 000000000000000001.",
        "signed numbers": "Od -1234567890123456 do +99 i 7-8.",
        "foreign characters": "Vivat! Quo vadis, xenofobio? Čeština, naïve café 日本 🙂 koniec.",
        "one long word": "a" * 10 + "konstantynopolitańczykowianeczka" * 9 + " i już",
    }
    dictionary = Path("/usr/share/dict/polish")
    if dictionary.is_file():
        # Runs of letters far longer than one request takes, with no
        # punctuation to end them.
        words = dictionary.read_text(encoding="utf-8").split()
        texts["dictionary run"] = " ".join(words[1000:1600:3])
        texts["short words"] = " ".join(w for w in words[:4000] if len(w) <= 2)
    fortunes = Path("/usr/share/games/fortunes/pl")
    if fortunes.is_dir():
        chosen = [p for p in sorted(fortunes.iterdir())
                  if p.is_file() and p.suffix == "" and p.stat().st_size > 0][:3]
        for path in chosen:
            texts["fortunes " + path.name] = path.read_text(encoding="utf-8",
                                                            errors="replace")[:20000]
    return texts


CORPUS = _corpus_texts()


@pytest.fixture(scope="session")
def cli():
    path = os.environ.get("ORVENA_CLI")
    assert path and Path(path).is_file(), "ORVENA_CLI does not name the orvena command"
    return path


@pytest.mark.parametrize("name", sorted(CORPUS))
def test_binding_and_command_agree(orvena, engine_speaks, cli, tmp_path, name):
    text = CORPUS[name]
    source = tmp_path / "text.txt"
    source.write_text(text, encoding="utf-8")
    out = tmp_path / "out.wav"
    timings = tmp_path / "words.json"
    command = subprocess.run([cli, "-r", "3", "-p", "-2", "-a", "80", "-f", str(source),
                              "-o", str(out), "--words", str(timings)],
                             capture_output=True, check=False)
    assert command.returncode == 0, command.stderr

    # The command reads the text as written.
    wav, words = orvena.speak(text, rate=3, pitch=-2, volume=80)
    assert wav == out.read_bytes()
    expected = json.loads(timings.read_text(encoding="utf-8"))["words"]
    utf8_offset = lambda i: len(text[:i].encode("utf-8"))  # noqa: E731
    assert [(w.text, utf8_offset(w.offset), w.start, w.end) for w in words] == \
        [(e["word"], e["offset"], e["start"], e["end"]) for e in expected]

    # The stream hands out the command's samples in blocks, each starting
    # where the one before ended, and the same words.
    items = list(orvena.stream(text, rate=3, pitch=-2, volume=80))
    audio = [item for item in items if isinstance(item, orvena.Audio)]
    assert all(type(block.samples) is bytes for block in audio)
    assert b"".join(block.samples for block in audio) == out.read_bytes()[44:]
    assert [block.start for block in audio] == \
        list(itertools.accumulate((len(block.samples) // 2 for block in audio[:-1]), initial=0))
    assert [(text[e.offset:e.offset + e.length], utf8_offset(e.offset), e.start, e.end)
            for e in items if isinstance(e, orvena.Event) and e.kind == "word"] == \
        [(e["word"], e["offset"], e["start"], e["end"]) for e in expected]



def test_melody_false_is_the_commands_design_contour(orvena, engine_speaks, cli, tmp_path):
    text = "Czy pójdziesz ze mną do kina? Nie, jutro pracuję."
    out = tmp_path / "design.wav"
    command = subprocess.run([cli, "--melody=design", "-o", str(out), text], capture_output=True, check=False)
    assert command.returncode == 0, command.stderr
    plain = orvena.speak(text, melody=False).wav
    assert plain == out.read_bytes()
    assert orvena.speak(text).wav != plain
    assert [w.text for w in orvena.speak(text).words] == [w.text for w in orvena.speak(text, melody=False).words]


def test_stream_hands_out_the_speech_of_speak_phrase_by_phrase(orvena, engine_speaks):
    text = "Ala ma kota. Kot ma Alę! Czy pies ma kość?"
    wav, words = orvena.speak(text, rate=2)
    items = list(orvena.stream(text, rate=2))
    audio = [i for i in items if isinstance(i, orvena.Audio)]
    events = [i for i in items if isinstance(i, orvena.Event)]
    assert len(audio) == 3
    assert b"".join(a.samples for a in audio) == wav[44:]
    assert [a.start for a in audio] == [0, len(audio[0].samples) // 2,
                                        (len(audio[0].samples) + len(audio[1].samples)) // 2]
    assert [(e.offset, e.start, e.end) for e in events if e.kind == "word"] == \
        [(w.offset, w.start, w.end) for w in words]
    assert [e.kind for e in events].count("sentence") == 3
    assert events[-1].kind == "end" and events[-1].start == len(wav[44:]) // 2
    phrases = [e for e in events if e.kind == "phrase"]
    assert phrases[0].name == "Ala ma kota" and phrases[0].phonemes[0] == 43


@pytest.mark.parametrize("events", [(), ("word",), ("sentence", "end"), ["phrase"]])
def test_a_stream_hands_out_the_events_asked_for_and_all_the_audio(orvena, engine_speaks, events):
    text = "Ala ma kota. Kot ma Alę! Czy pies ma kość?"
    every = list(orvena.stream(text))
    items = list(orvena.stream(text, events=events))
    assert [i for i in items if isinstance(i, orvena.Audio)] == [i for i in every if isinstance(i, orvena.Audio)]
    assert [i for i in items if isinstance(i, orvena.Event)] == \
        [i for i in every if isinstance(i, orvena.Event) and i.kind in events]


@pytest.mark.parametrize("events, error, message", [
    ("word", TypeError, 'events is a collection of kinds of event, as ("word",), not \'word\''),
    (("word", "words"), ValueError, "events takes the kinds end, mark, phrase, sentence, word, not 'words'"),
    (5, TypeError, "events is a collection of kinds of event"),
])
def test_unknown_kinds_of_event_are_refused(orvena, events, error, message):
    with pytest.raises(error, match=re.escape(message)):
        next(orvena.stream("Ala ma kota.", events=events))


def test_closing_a_stream_stops_the_speech(orvena, engine_speaks):
    text = "Ala ma kota. " * 2000
    first = next(item for item in orvena.stream(text) if isinstance(item, orvena.Audio))
    assert first.start == 0
    generator = orvena.stream(text)
    next(generator)
    generator.close()
    # The engine is free again at once.
    assert orvena.speak("Kot.").words[0].text == "Kot"


def test_ssml_marks_and_errors(orvena, engine_speaks):
    document = '<speak>Ala <mark name="m"/>ma <say-as interpret-as="characters">kota</say-as>.</speak>'
    events = [i for i in orvena.stream(document, ssml=True) if isinstance(i, orvena.Event)]
    marks = [e for e in events if e.kind == "mark"]
    words = [e for e in events if e.kind == "word"]
    assert [m.name for m in marks] == ["m"]
    assert marks[0].start == words[1].start
    assert [document[w.offset:w.offset + w.length] for w in words] == ["Ala", "ma", "k", "o", "t", "a"]
    with pytest.raises(orvena.InputError) as error:
        orvena.speak("<speak>Zażółć <s>gęślą</speak>", ssml=True)
    assert error.value.offset == 22
    assert str(error.value).startswith("malformed SSML at offset 22:")


def test_two_engines_speak_at_once(orvena, engine_speaks):
    texts = ["Ala ma kota.", "Kot ma Alę, a pies ma kość.", "Trzy tysiące dwieście.",
             "Czy to już koniec?"] * 3
    expected = [orvena.speak(t).wav for t in texts]
    engines = [orvena.Engine(os.environ["ORVENA_DATA"]), orvena.Engine(os.environ["ORVENA_DATA"])]
    results = [None] * len(texts)

    def work(k):
        for i in range(k, len(texts), 2):
            results[i] = engines[k].speak(texts[i]).wav

    threads = [threading.Thread(target=work, args=(k,)) for k in range(2)]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    assert results == expected
    for engine in engines:
        engine.close()


def test_a_voice_directory_that_does_not_exist(orvena):
    with pytest.raises(orvena.VoiceError) as error:
        orvena.Engine("/nonexistent/voice")
    assert error.value.status == orvena.LOAD_MISSING
    assert error.value.file == "/nonexistent/voice/daneshort.bin"


def test_tempo_speeds_up_and_keeps_the_words(orvena, engine_speaks):
    text = "Dzień dobry, jak się masz? Dziękuję, świetnie. " * 5
    normal = orvena.speak(text)
    fast = orvena.speak(text, tempo=3)
    assert len(fast.wav) < len(normal.wav) / 2.5
    assert [w.text for w in fast.words] == [w.text for w in normal.words]
    with pytest.raises(ValueError, match="tempo takes a number from 0.5 to 6"):
        orvena.speak(text, tempo=7)


def test_literal_reads_as_written_and_the_dictionary_changes_words(orvena, engine_speaks, tmp_path):
    engine = orvena.Engine()
    written = engine.speak("Mam 5 kotów.").wav
    assert written == engine.speak("Mam pięć kotów.").wav
    assert engine.speak("Mam 5 kotów.", literal=True).wav != written
    engine.load_dictionary("Kotów\tpsów\n")
    assert engine.speak("Mam pięć kotów.").wav == engine.speak("Mam pięć psów.").wav
    path = tmp_path / "dictionary.txt"
    path.write_text("# names\nVaclav\twaclaw\n", encoding="utf-8")
    engine.load_dictionary(path)
    assert engine.speak("Mam pięć kotów.").wav == written
    with pytest.raises(orvena.InputError, match="line 2"):
        engine.load_dictionary("kot\tpies\nbez tabulatora\n")
    with pytest.raises(OSError):
        engine.load_dictionary(tmp_path / "missing.txt")
    engine.close()


REPOSITORY_VOICES = Path(__file__).resolve().parent.parent.parent / "voices"


def test_the_repository_voices_are_listed_and_chosen_by_name(orvena):
    result = run_python(
        "import orvena\n"
        "print([(v.name, v.gender, v.language, v.problem) for v in orvena.voices()])\n"
        "by_name = orvena.Engine('ala').speak('Ala ma kota.').wav\n"
        "by_dir = orvena.Engine(orvena.voices()[0].directory).speak('Ala ma kota.').wav\n"
        "default = orvena.Engine('default').speak('Ala ma kota.').wav\n"
        "print(by_name == by_dir, by_name != default)\n",
        {"ORVENA_VOICES": str(REPOSITORY_VOICES)})
    assert result.returncode == 0, result.stderr
    listed, compared = result.stdout.splitlines()
    assert listed == "[('ala', 'female', 'pl', ''), ('default', 'male', 'pl', '')]"
    assert compared == "True True"


@pytest.mark.parametrize("name, description, reason", [
    ("absent", None, 'voice "absent": there is no voice of that name in'),
    ("broken", "name=broken\ngender=female\nsource=x\n", 'voice "broken": its description voice.txt names no licence'),
    ("../voices/x", None, "cannot open the voice file"),  # a path is a directory, not a name
    ("ala ma", None, '"ala ma" is not a voice name'),
])
def test_a_voice_that_cannot_be_chosen_is_named_with_the_reason(orvena, tmp_path, name, description, reason):
    from synthetic_voice import write_synthetic_voice
    if description is not None:
        (tmp_path / name).mkdir()
        write_synthetic_voice(tmp_path / name)
        (tmp_path / name / "voice.txt").write_text(description)
    (tmp_path / "good").mkdir()
    write_synthetic_voice(tmp_path / "good")
    (tmp_path / "good" / "voice.txt").write_text("name=good\ngender=male\nsource=x\nlicence=y\n")
    result = run_python(
        "import orvena, sys\n"
        "try:\n"
        f"    orvena.Engine({name!r})\n"
        "except orvena.VoiceError as error:\n"
        "    print(error)\n"
        "print([(v.name, bool(v.problem)) for v in orvena.voices()])\n"
        "print(len(orvena.Engine('good').speak('Ala ma kota.').wav) > 44)\n",
        {"ORVENA_VOICES": str(tmp_path)})
    assert result.returncode == 0, result.stderr
    message, listed, good = result.stdout.splitlines()
    assert reason in message
    expected = sorted([("good", False)] + ([(name, True)] if description is not None else []))
    assert listed == repr(expected)
    assert good == "True"
