"""The numbers the Python and JavaScript bindings write by hand (results,
inputs, flags, kinds of event) are the numbers of the C header they bind."""

import re
from pathlib import Path

import pytest

ROOT = Path(__file__).resolve().parents[2]
HEADER = ROOT / "include" / "orvena" / "orvena_text.h"
ENGINE_JS = ROOT / "web" / "package" / "engine.js"


def header_numbers():
    """Every ORVENA_ name the header gives a number, enumerators and #defines alike."""
    text = HEADER.read_text(encoding="utf-8")
    numbers = {name: int(value) for name, value in re.findall(r"\b(ORVENA_[A-Z0-9_]+) = (-?\d+)", text)}
    numbers.update((name, int(value))
                   for name, value in re.findall(r"#define (ORVENA_[A-Z0-9_]+) (\d+)u?\b", text))
    return numbers


def js_constants():
    """The engine module's top-level `const name = number;` lines, and its tables."""
    text = ENGINE_JS.read_text(encoding="utf-8")
    constants = {name: int(value) for name, value in re.findall(r"^const (\w+) = (-?\d+);", text, re.M)}
    codes = re.search(r"const status_codes = new Map\(\[(.*?)\]\);", text, re.S)
    statuses = {int(code): name for code, name in re.findall(r"\[(-?\d+), '([\w-]+)'\]", codes.group(1))}
    kinds = re.search(r"const event_types = \[(.*?)\];", text).group(1).split(", ")
    return constants, statuses, kinds


@pytest.fixture(scope="module")
def header():
    numbers = header_numbers()
    assert numbers.get("ORVENA_ERROR_DICTIONARY") == -8, "the header's numbers were not found"
    return numbers


def test_python_numbers_are_the_headers(header):
    from orvena import _library
    for name in ("OK", "STOPPED", "NOTHING_TO_SPEAK", "ERROR_VOICE", "ERROR_ENCODING", "ERROR_SSML",
                 "ERROR_DICTIONARY", "INPUT_UTF8", "SSML", "LITERAL", "FLAT_MELODY"):
        assert getattr(_library, name) == header["ORVENA_" + name], name
    assert _library.WORD == header["ORVENA_EVENT_WORD"]
    kinds = {code: name[len("ORVENA_EVENT_"):].lower() for name, code in header.items()
             if name.startswith("ORVENA_EVENT_")}
    assert _library.EVENT_KINDS == kinds


def test_javascript_numbers_are_the_headers(header):
    constants, statuses, kinds = js_constants()
    assert constants["OK"] == header["ORVENA_OK"]
    assert constants["STOPPED"] == header["ORVENA_STOPPED"]
    assert constants["input_utf16"] == header["ORVENA_INPUT_UTF16"]
    assert constants["flag_ssml"] == header["ORVENA_SSML"]
    assert constants["flag_literal"] == header["ORVENA_LITERAL"]
    assert constants["flag_flat_melody"] == header["ORVENA_FLAT_MELODY"]
    # Every error the header has, under its own name.
    errors = {code: name[len("ORVENA_ERROR_"):].lower().replace("_", "-") for name, code in header.items()
              if name.startswith("ORVENA_ERROR_")}
    assert statuses == errors
    events = {code: name[len("ORVENA_EVENT_"):].lower() for name, code in header.items()
              if name.startswith("ORVENA_EVENT_")}
    assert kinds[0] == "undefined"
    assert {code: kind.strip("'") for code, kind in enumerate(kinds) if code > 0} == events
