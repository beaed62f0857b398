"""Orvena, a text-to-speech engine for Polish, from Python.

    import orvena
    wav, words = orvena.speak("Ala ma kota. Kot ma Alę.", rate=2)
    open("ala.wav", "wb").write(wav)
    for word in words:
        print(word.text, word.start_seconds, word.end_seconds)

    for item in orvena.stream(long_text):          # as each phrase is ready
        if isinstance(item, orvena.Audio):
            player.write(item.samples)             # 16-bit little-endian, mono, 14000 per second
        elif item.kind == "word":
            highlight(item.offset, item.length)

    orvena.save("Ala ma kota.", "ala.opus")       # .wav, .opus, .ogg, .mp3, .flac
    orvena.save(pathlib.Path("ksiazka.epub"), "ksiazka.mp3", title="Książka")

speak() gives one WAV file (16-bit mono, 14000 samples per second) and the
timing of every word; stream() hands out the audio phrase by phrase (each
phrase's samples one bytes object) with the events (words, sentences, SSML
marks, phrases, the end) in between, and keeps its memory bounded however
long the text; stream(text, events=("word",)) hands out only the kinds of
event asked for, and events=() the audio alone, which costs least; save()
writes an audio file as the orvena command does (see Engine.save). All
read plain text or, with ssml=True, an SSML document. Offsets are indices
into the str given.

The binding calls the shared library's whole-text interface through
ctypes; it needs no build step. The library is the one $ORVENA_LIBRARY
names, else the source tree's default build (build/) when this package is
used from there, else the installed one (liborvena.so.1). save() writes
the formats beyond WAV, and reads books, through liborvena-files: the one
$ORVENA_FILES_LIBRARY names, else orvena/liborvena-files.so beside the
engine library, where it is built and installed. The voice is the
one given to Engine(voice=...), by name (voices() lists them) or by
directory; else $ORVENA_DATA; else the voice named default. Voices are
looked up by name in $ORVENA_VOICES, else the source tree's voices/ (with a
library from the build tree), else the library's installed voices.

An Engine serves one call at a time; calls from several threads wait for
each other. Two Engines are independent and speak at once. Engine.close()
stops what the engine is speaking or streaming before it destroys it.
Ctrl-C stops speak() within a phrase with KeyboardInterrupt.
"""

from .engine import Engine, save, speak, stream
from .errors import (LOAD_INVALID_UNIT, LOAD_MISSING, LOAD_NOT_A_FILE, LOAD_SHORT, InputError, NothingToSpeakError,
                     OrvenaError, VoiceError)
from .events import SAMPLE_RATE, Audio, Event, Speech, Word
from .catalogue import Voice, library_path, voices

__all__ = ["speak", "stream", "save", "voices", "Voice", "Engine", "Speech", "Word", "Audio", "Event", "OrvenaError",
           "VoiceError", "NothingToSpeakError", "InputError", "SAMPLE_RATE", "library_path"]
__version__ = "1.0.0"
