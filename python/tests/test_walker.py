"""The text walker against a small stand-in engine that takes phrases the
way the real one does (a run of letters and blanks, or a sign and digits)
and refuses what the real one refuses: letter phrases of 199 bytes or more,
numbers of more than fifteen digits."""

import pytest

from orvena._walker import (ENGINE_FAILED, FINISHED, LONGEST_LETTER_RUN, MOST_WORDS_PER_PHRASE,
                            NUMBER_STARTS, PHRASE_LETTERS, STOPPED, Engine, walk_text)


class StandInEngine(Engine):
    def __init__(self, fail=False):
        self.fail = fail
        self.spoken = []
        self.calls = 0
        self._consumed = 0

    def speak(self, text, offset):
        self.calls += 1
        if self.fail:
            self._consumed = 0
            return -1
        i = offset
        while i < len(text) and text[i] not in PHRASE_LETTERS and text[i] not in NUMBER_STARTS:
            i += 1
        start = i
        if start == len(text):
            # Nothing left: the text's own NUL counts as taken.
            self._consumed = len(text) + 1 - offset
            return -1
        if text[i] in PHRASE_LETTERS:
            while i < len(text) and text[i] in PHRASE_LETTERS:
                i += 1
            refused = i - start + 1 >= 200
        else:
            i += 1
            while i < len(text) and text[i] in b"0123456789":
                i += 1
            refused = i - start - (0 if text[start:start + 1].isdigit() else 1) > 15
        # The byte that ended the phrase is looked at, not taken.
        self._consumed = i - offset
        phrase = text[start:i]
        if refused or not phrase.strip(b" +-"):
            return -1
        self.spoken.append(phrase.decode("cp1250"))
        return 0

    def input_consumed(self):
        return self._consumed


def walk(text, **kwargs):
    engine = StandInEngine(**kwargs)
    spoken, refused = [], []

    def on_spoken(phrase):
        spoken.append(text[phrase.start:phrase.end].decode("cp1250"))
        return True

    result = walk_text(text, engine, on_spoken,
                       lambda p: refused.append(text[p.start:p.end].decode("cp1250")))
    return result, spoken, refused, engine


def test_long_run_of_letters_is_cut_at_word_boundaries():
    words = [("słowo" * (1 + i % 4))[: 3 + i % 11] for i in range(400)]
    text = " ".join(words).encode("cp1250") + b"."
    result, spoken, refused, _ = walk(text)
    assert result == FINISHED and refused == []
    assert len(spoken) > 1
    for piece in spoken:
        assert len(piece.encode("cp1250")) <= LONGEST_LETTER_RUN
        assert len(piece.split()) <= MOST_WORDS_PER_PHRASE
    assert [w for piece in spoken for w in piece.split()] == words


def test_many_short_words_stay_within_the_word_limit():
    text = b" ".join([b"a", b"i", b"w", b"z"] * 60) + b"!"
    result, spoken, _, _ = walk(text)
    assert result == FINISHED
    assert max(len(p.split()) for p in spoken) == MOST_WORDS_PER_PHRASE
    assert sum(len(p.split()) for p in spoken) == 240


def test_single_overlong_word_is_cut_behind_a_syllable():
    word = ("kon" + "stan" + "ty" + "no" + "po" + "li" + "tań" + "czy") * 15  # 300 letters
    text = word.encode("cp1250")
    result, spoken, refused, _ = walk(text)
    assert result == FINISHED and refused == []
    assert "".join(spoken) == word
    vowels = "aeiouyąęó"
    for piece, following in zip(spoken, spoken[1:]):
        assert LONGEST_LETTER_RUN // 2 < len(piece) <= LONGEST_LETTER_RUN
        assert piece[-1] in vowels and following[0] not in vowels


@pytest.mark.parametrize("number, groups", [
    ("-12345678901234567890", ["-12", "345", "678", "901", "234", "567", "890"]),
    ("1234567890123456", ["1", "234", "567", "890", "123", "456"]),
    ("123456789012345", ["123456789012345"]),  # fifteen digits are read whole
])
def test_long_number_is_read_in_groups_of_three(number, groups):
    result, spoken, _, _ = walk(f"Numer {number}.".encode("cp1250"))
    assert result == FINISHED
    assert spoken == ["Numer "] + groups


def test_no_voice_stops_the_walk_at_once():
    result, spoken, _, engine = walk("Ala ma kota. Ola ma psa.".encode("cp1250"), fail=True)
    assert (result, spoken, engine.calls) == (ENGINE_FAILED, [], 1)


def test_a_callback_can_stop_the_walk():
    text = b"raz. dwa. trzy. cztery."
    seen = []
    result = walk_text(text, StandInEngine(), lambda p: seen.append(p) or len(seen) < 2)
    assert result == STOPPED
    assert [text[p.start:p.end] for p in seen] == [b"raz", b" dwa"]
