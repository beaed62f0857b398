#!/usr/bin/env python3
"""The mapping of make_english_words.py from espeak-ng's American IPA to the
sounds Poles use for English, and its choice of candidates, by table (the
IPA as espeak-ng writes it, so espeak-ng is not needed here)."""
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "pronunciation"))
import make_english_words as m  # noqa: E402


class Mapping(unittest.TestCase):
    def test_names(self):
        cases = [
            # the reduced vowels as spelled, ɚ er
            ("jefferson", "dʒˈɛfɚsən", "dż e f e r s o n"),
            # American ɑ is o where the spelling has o, else a; ŋ n g, its g
            # voiceless before t as in a Polish cluster
            ("johnson", "dʒˈɑːnsən", "dż o n s o n"),
            ("washington", "wˈɑːʃɪŋtən", "ł a sz y n k t o n"),
            # final devoicing and the voicing of a cluster
            ("floyd", "flˈɔɪd", "f l o j t"),
            ("dodge", "dˈɑːdʒ", "d o cz"),
            ("dropbox", "dɹˈɑːpbɑːks", "d r o b b o k s"),
            # diphthongs, θ as t, æ as e
            ("yale", "jˈeɪl", "j e j l"),
            ("smith", "smˈɪθ", "s m i t"),
            ("thatcher", "θˈætʃɚ", "t e cz e r"),
        ]
        for word, ipa, want in cases:
            with self.subTest(word=word):
                self.assertEqual(" ".join(m.polish_sounds(word, ipa)), want)

    def test_a_sign_not_mapped_gives_nothing(self):
        self.assertIsNone(m.polish_sounds("bach", "bˈɑːx"))


class Candidates(unittest.TestCase):
    def test_english_spelling(self):
        for word, english in [("jefferson", True), ("lockheed", True), ("wendy", True), ("adam", False),
                              ("robert", False), ("georgia", False), ("slovenia", False), ("vivaldi", False)]:
            with self.subTest(word=word):
                self.assertEqual(m.english_spelling(word), english)

    def test_polish_words_also_as_the_engine_spells_them(self):
        common = {"prawda", "kit"}
        self.assertTrue(m.polish("pravda", common))
        self.assertTrue(m.polish("kit", common))
        self.assertFalse(m.polish("kleenex", common))


if __name__ == "__main__":
    unittest.main()
