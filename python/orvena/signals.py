"""Signals while the main thread is inside the library, and the record of
one call into it."""

import signal
import threading
from typing import Any, Callable, Dict, List, Optional, Tuple

# A signal's Python handler runs at the first instruction the main thread
# executes after the signal arrives. While the main thread is inside the
# library that is the first instruction of a ctypes callback, before any
# try of the callback's own, and ctypes prints what it raises ("Exception
# ignored on calling ctypes callback") and lets the speech go on. So while
# the main thread is inside the library, the Python handlers are replaced by
# one that notes the signal; the callbacks and the loop between the parts of
# a text run the real handlers where what they raise can be caught, stop the
# speech and hand it to the caller; the rest run as the call returns.
noted_signals: List[Tuple[int, Any]] = []
_real_handlers: Dict[int, Callable] = {}
_holding_depth = 0
_SIGNAL_NUMBERS = tuple(sorted(int(number) for number in signal.valid_signals()))


def _note_signal(number: int, frame) -> None:
    noted_signals.append((number, frame))


def hold_signals() -> bool:
    """Starts noting signals when called in the main thread (calls inside a
    callback share the outermost call's hold); whether it did."""
    global _holding_depth
    if threading.current_thread() is not threading.main_thread():
        return False
    if _holding_depth == 0:
        try:
            for number in _SIGNAL_NUMBERS:
                handler = signal.getsignal(number)
                if callable(handler) and handler is not _note_signal:
                    signal.signal(number, _note_signal)
                    _real_handlers[number] = handler
        except ValueError:  # not the main interpreter: no handlers of its own to hold
            pass
        except BaseException:
            _restore_handlers()
            raise
    _holding_depth += 1
    return True


def _restore_handlers() -> None:
    for number, handler in _real_handlers.items():
        if signal.getsignal(number) is _note_signal:
            signal.signal(number, handler)
    _real_handlers.clear()


def release_signals() -> None:
    """Ends a hold; the outermost puts the real handlers back and runs them
    for the signals still noted (raising what they raise)."""
    global _holding_depth
    _holding_depth -= 1
    if _holding_depth > 0:
        return
    _restore_handlers()
    while noted_signals:
        number, _frame = noted_signals.pop(0)
        signal.raise_signal(number)


def _runnoted_signals() -> None:
    """Runs the real handlers of the signals noted during a hold."""
    while noted_signals:
        number, frame = noted_signals.pop(0)
        handler = _real_handlers.get(number)
        if handler is not None:
            handler(number, frame)


class Call:
    """One call into the library: the stop close() asks for, and the first
    exception a callback or a signal handler raised, for the caller."""

    def __init__(self, holds_signals: bool):
        self.stopped = False  # set by close() from any thread
        self.failure: Optional[BaseException] = None
        self.holds_signals = holds_signals

    def fail(self, error: BaseException) -> None:
        if self.failure is None:
            self.failure = error

    def goes_on(self) -> bool:
        """Whether the speech goes on: not after a stop or a failure; runs
        the handlers of the signals noted meanwhile."""
        if self.holds_signals and self.failure is None and noted_signals:
            try:
                _runnoted_signals()
            except BaseException as error:
                self.failure = error
        return self.failure is None and not self.stopped
