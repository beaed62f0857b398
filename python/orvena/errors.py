"""What the binding raises."""

# VoiceError.status: why a voice could not be loaded.
LOAD_MISSING = 1
LOAD_SHORT = 2
LOAD_INVALID_UNIT = 3
LOAD_NOT_A_FILE = 4


class OrvenaError(Exception):
    """Nothing could be spoken."""


class VoiceError(OrvenaError):
    """The voice could not be loaded. status is one of LOAD_MISSING,
    LOAD_SHORT, LOAD_INVALID_UNIT and LOAD_NOT_A_FILE, file the path of the file concerned
    ("" when unknown), unit the damaged unit or -1."""

    def __init__(self, message: str, status: int, file: str, unit: int):
        super().__init__(message)
        self.status = status
        self.file = file
        self.unit = unit


class NothingToSpeakError(OrvenaError):
    """The text holds no letters or digits."""


class InputError(OrvenaError, ValueError):
    """Malformed SSML; offset is the index in the text where it was found."""

    def __init__(self, message: str, offset: int):
        super().__init__(message)
        self.offset = offset
