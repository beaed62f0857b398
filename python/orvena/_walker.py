"""Walking a whole Windows-1250 text phrase by phrase through an engine that
speaks only the first phrase of what it is given.

The engine takes a phrase of letters and blanks or a number (a sign or digit
followed by digits) and reports how many bytes it took. The walker hands it
the text from where the last phrase ended, and steps in where the engine would
refuse a phrase: a run of letters too long for one request is cut at a word
boundary (a single overlong word at a syllable edge), a number whose words do
not fit is read in groups of three digits, and anything the engine still
refuses is split further or, as a single character, passed over and reported.

This is the same walk the orvena command makes, step for step, so that both
give the same audio and the same words for the same text.
"""

from typing import Callable, NamedTuple, Optional

# Longest run of letters and blanks one request accepts: the engine appends a
# blank and refuses 200 bytes.
LONGEST_LETTER_RUN = 198
# Most words given to one request, so that every word start is reported (the
# engine records fewer than 100).
MOST_WORDS_PER_PHRASE = 90

# Stands in for every character Windows-1250 cannot hold (and for NUL): a
# control byte that belongs to no phrase, so the engine ends a phrase there as
# at punctuation, without a pause or a final contour.
UNREPRESENTABLE_BYTE = 0x1A

BLANK = 0x20

# Windows-1250: the Polish letters with diacritics, lower case then capitals
# (ą ć ę ł ń ó ś ź ż, Ą Ć Ę Ł Ń Ó Ś Ź Ż).
_POLISH_DIACRITIC_LETTERS = bytes([0xB9, 0xE6, 0xEA, 0xB3, 0xF1, 0xF3, 0x9C, 0x9F, 0xBF,
                                   0xA5, 0xC6, 0xCA, 0xA3, 0xD1, 0xD3, 0x8C, 0x8F, 0xAF])
# Vowels, for cutting a single overlong word behind a syllable
# (a e i o u y and ą ę ó, both cases).
_VOWELS = frozenset(b"aeiouyAEIOUY" + bytes([0xB9, 0xEA, 0xF3, 0xA5, 0xCA, 0xD3]))


def _phrase_letter(b: int) -> bool:
    if b == BLANK:
        return True
    lower = b + 0x20 if 0x41 <= b <= 0x5A else b
    if 0x61 <= lower <= 0x7A:
        return lower not in b"qvx"
    return b in _POLISH_DIACRITIC_LETTERS


PHRASE_LETTERS = frozenset(b for b in range(256) if _phrase_letter(b))
DIGITS = frozenset(b"0123456789")
NUMBER_STARTS = DIGITS | frozenset(b"-+")
_IN_ANY_SET = PHRASE_LETTERS | NUMBER_STARTS


class WalkedPhrase(NamedTuple):
    start: int  # offset of its first byte in the text
    end: int  # offset just past its last byte
    is_number: bool


class Engine:
    """What the walker needs of the engine."""

    def speak(self, text: bytes, offset: int) -> int:
        """Speaks the first phrase of text[offset:] (no NUL inside); 0 or -1."""
        raise NotImplementedError

    def input_consumed(self) -> int:
        """Bytes the last call took (0 when it failed before the text)."""
        raise NotImplementedError


FINISHED = "finished"  # the whole text was walked
STOPPED = "stopped"  # a callback stopped it
ENGINE_FAILED = "engine_failed"  # the engine refused before reading any text (no voice)


class _Walker:
    def __init__(self, text: bytes, engine: Engine,
                 spoken: Optional[Callable[[WalkedPhrase], bool]],
                 refused: Optional[Callable[[WalkedPhrase], None]]):
        self.text = text
        self.engine = engine
        self.spoken = spoken
        self.refused = refused
        self.stop = False
        self.engine_failed = False

    def report_spoken(self, phrase: WalkedPhrase) -> None:
        if self.spoken is not None and not self.spoken(phrase):
            self.stop = True

    def letter_cut(self, start: int, run_end: int) -> int:
        """Where to end a piece of the letter run [start, run_end) that is too
        long for one request: at the last blank that keeps the piece within the
        limits, or inside a single overlong word behind its last vowel that is
        followed by a consonant."""
        text = self.text
        limit = min(run_end, start + LONGEST_LETTER_RUN)
        last_blank = 0
        words = 0
        in_word = False
        for i in range(start, limit):
            blank = text[i] == BLANK
            if blank and in_word:
                if words >= MOST_WORDS_PER_PHRASE:
                    return i
                last_blank = i
            if not blank and not in_word:
                words += 1
            in_word = not blank
        if limit == run_end and words <= MOST_WORDS_PER_PHRASE:
            return run_end
        if last_blank > start:
            return last_blank
        i = limit - 1
        while i > start + LONGEST_LETTER_RUN // 2:
            if text[i - 1] in _VOWELS and text[i] not in _VOWELS and text[i] != BLANK:
                return i
            i -= 1
        return limit

    def speak_piece(self, start: int, end: int, is_number: bool) -> None:
        """Speaks text[start:end] on its own: a copy closed by a byte that ends
        a phrase without a pause or a contour, as if the text went on."""
        if self.stop:
            return
        piece = self.text[start:end] + bytes([UNREPRESENTABLE_BYTE])
        result = self.engine.speak(piece, 0)
        consumed = self.engine.input_consumed()
        if consumed == 0:
            self.engine_failed = True
            self.stop = True
            return
        if result == 0 and consumed == end - start:
            self.report_spoken(WalkedPhrase(start, end, is_number))
            return
        if is_number:
            self.split_number(start, end)
        else:
            self.split_letters(start, end)

    def split_letters(self, start: int, end: int) -> None:
        """A refused letter phrase is halved at the blank nearest its middle
        (or in the middle of a single word) until the engine takes the pieces."""
        if end - start <= 1:
            if self.refused is not None:
                self.refused(WalkedPhrase(start, end, False))
            return
        middle = start + (end - start) // 2
        cut = middle
        for d in range((end - start) // 2):
            if middle - d > start and self.text[middle - d] == BLANK:
                cut = middle - d
                break
            if middle + d < end and self.text[middle + d] == BLANK:
                cut = middle + d
                break
        self.speak_piece(start, cut, False)
        self.speak_piece(cut, end, False)

    def split_number(self, start: int, end: int) -> None:
        """A refused number is read in groups of three digits, as long numbers
        are read aloud; the sign and the first, shorter group go together."""
        sign = 0 if self.text[start] in DIGITS else 1
        digits = end - start - sign
        if digits <= 3:
            if self.refused is not None:
                self.refused(WalkedPhrase(start, end, True))
            return
        piece_end = start + sign + (3 if digits % 3 == 0 else digits % 3)
        piece_start = start
        while piece_start < end and not self.stop:
            self.speak_piece(piece_start, piece_end, True)
            piece_start = piece_end
            piece_end = min(end, piece_end + 3)

    def run(self) -> str:
        text = self.text
        length = len(text)
        position = 0
        while position < length and not self.stop:
            start = position
            while start < length and text[start] not in _IN_ANY_SET:
                start += 1
            if start == length:
                break

            if text[start] in PHRASE_LETTERS:
                run_end = start
                while run_end < length and text[run_end] in PHRASE_LETTERS:
                    run_end += 1
                cut = self.letter_cut(start, run_end)
                if cut < run_end:
                    self.speak_piece(start, cut, False)
                    position = cut
                    continue

            result = self.engine.speak(text, position)
            consumed = self.engine.input_consumed()
            if consumed <= 0:
                self.engine_failed = True
                break
            end = min(length, position + consumed)
            is_number = text[start] in NUMBER_STARTS
            if result == 0:
                self.report_spoken(WalkedPhrase(start, end, is_number))
            elif is_number:
                self.split_number(start, end)
            else:
                self.split_letters(start, end)
            position += consumed
        if self.engine_failed:
            return ENGINE_FAILED
        return STOPPED if self.stop else FINISHED


def walk_text(text: bytes, engine: Engine,
              spoken: Optional[Callable[[WalkedPhrase], bool]] = None,
              refused: Optional[Callable[[WalkedPhrase], None]] = None) -> str:
    """Walks text (Windows-1250, no NUL inside). spoken is called after each
    spoken phrase, while the engine's output describes it; returning False
    stops the walk. refused is called for a part the engine refused even on
    its own. Returns FINISHED, STOPPED or ENGINE_FAILED."""
    return _Walker(text, engine, spoken, refused).run()
