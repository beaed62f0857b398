"""Word timings of a whole text: each word as it stands in the text, where it
starts and ends in the concatenated audio."""

from typing import List, NamedTuple

SAMPLE_RATE = 14000
HEADER_ELEMENTS = 22


class Word(NamedTuple):
    """One word of the text: as it stands there, its index in the text, and
    its start and end in samples from the start of the audio."""

    text: str
    offset: int
    start: int
    end: int

    @property
    def start_seconds(self) -> float:
        return self.start / SAMPLE_RATE

    @property
    def end_seconds(self) -> float:
        return self.end / SAMPLE_RATE


def _sample_of(element: int, samples: int) -> int:
    sample = 0 if element < HEADER_ELEMENTS else element - HEADER_ELEMENTS
    return min(sample, samples)


def add_phrase_words(text: bytes, start: int, end: int, is_number: bool,
                     audio_offset: int, samples: int, word_starts: List[int],
                     original, words: List[Word]) -> None:
    """Adds the words of a phrase text[start:end]: the runs of letters between
    blanks of a letter phrase, each timed from its own start to the next
    word's start (the last one to the engine's end-of-word mark); a number
    phrase is one word, however many number words the engine read for it.
    When the engine counted other words than the text shows, the words it did
    not time share the last time it gave. word_starts is the engine's word
    index (count + 1 entries); original(from, to) gives a span of the bytes
    as (text, offset) of the caller's string."""
    if not word_starts:
        return
    timed = len(word_starts) - 1

    def boundary(k: int) -> int:
        if timed == 0:
            return 0 if k == 0 else samples
        return _sample_of(word_starts[min(k, timed)], samples)

    spans = []
    if is_number:
        spans.append((start, end))
    else:
        i = start
        while i < end:
            while i < end and text[i] == 0x20:
                i += 1
            word_start = i
            while i < end and text[i] != 0x20:
                i += 1
            if i > word_start:
                spans.append((word_start, i))

    for k, (span_start, span_end) in enumerate(spans):
        word_text, offset = original(span_start, span_end)
        # A number's words all belong to it: it ends where the last one does.
        following = timed if is_number else k + 1
        word_start = audio_offset + boundary(k)
        word_end = audio_offset + max(boundary(k), boundary(following))
        words.append(Word(word_text, offset, word_start, word_end))
