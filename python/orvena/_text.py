"""Turning a Python string into the Windows-1250 bytes the engine reads."""

import codecs

from ._walker import UNREPRESENTABLE_BYTE

_BYTE_ORDER_MARK = "\ufeff"
_ERRORS = "orvena-unrepresentable"


def _unrepresentable(error):
    if not isinstance(error, UnicodeEncodeError):
        raise error
    return chr(UNREPRESENTABLE_BYTE) * (error.end - error.start), error.end


codecs.register_error(_ERRORS, _unrepresentable)


def to_cp1250(text: str):
    """Returns (bytes, first): the Windows-1250 bytes of text and the index in
    text of their first character. A leading byte order mark is dropped;
    every character the code page cannot hold, and NUL, becomes a byte that
    ends a phrase like punctuation. Windows-1250 has one byte per character,
    so byte i stands for text[first + i]."""
    first = 1 if text.startswith(_BYTE_ORDER_MARK) else 0
    body = text[first:].replace("\0", chr(UNREPRESENTABLE_BYTE))
    return body.encode("cp1250", errors=_ERRORS), first
