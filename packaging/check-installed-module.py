"""Speaks through a private speech-dispatcher with the installed sd_orvena
and its default voice, once named by its path and once found by the daemon
in its modules directory with the installed configuration, as a system's
daemon finds it, and checks the audio the module produced against the
installed library's for the same document and settings. Run by
test-debian-package.sh once the package is installed; exits non-zero with
the reason when anything differs."""

import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[1]
MODULE = "/usr/lib/speech-dispatcher-modules/sd_orvena"
CONFIGURATION = Path("/etc/speech-dispatcher/modules/orvena.conf")
TEXT = "Zażółć gęślą jaźń, źdźbło."

# The daemon helpers of the module's own tests; they put the source tree's
# binding first on the path, which is not the one under test here.
sys.path.insert(0, str(ROOT / "tests" / "speechd"))
import conftest  # noqa: E402

sys.path = [p for p in sys.path if Path(p).resolve() != ROOT / "python"]
import orvena  # noqa: E402


def check(condition, message, daemon=None):
    if not condition:
        log = ("\nspeech-dispatcher's log:\n" + daemon.log()) if daemon else ""
        sys.exit(f"check-installed-module: {message}{log}")


def main():
    check(Path(orvena.__file__).is_relative_to("/usr/lib/python3/dist-packages"),
          f"the binding imported is {orvena.__file__}, not the installed one")
    speak_through(MODULE, "")
    speak_through(str(Path(MODULE).parent), CONFIGURATION.read_text(encoding="utf-8"))


def speak_through(module, module_config):
    with tempfile.TemporaryDirectory() as base:
        daemon = conftest.Daemon(Path(base), module, None, module_config)
        try:
            result = daemon.spd_say("-w", "-o", "orvena", "-l", "pl", "-r", "50", TEXT)
            check(result.returncode == 0, f"spd-say failed: {result.stderr.decode(errors='replace')}", daemon)
            made = daemon.copies_made()
            check(len(made) == 1, f"the module kept {len(made)} copies of one message", daemon)
            document, settings, audio = daemon.copy(made[0])
            check(TEXT in document, f"the module was given {document!r}", daemon)
            check(settings["tempo"] > 1000, f"rate 50 reached the module as {settings}", daemon)
            with orvena.Engine() as engine:
                expected = conftest.library_audio(engine, document, settings)
            check(len(audio) > 0 and audio == expected,
                  f"the module's audio ({len(audio)} bytes) is not the library's ({len(expected)} bytes)", daemon)
        finally:
            daemon.stop()
    print(f"speech-dispatcher spoke {TEXT!r} through {module}")


if __name__ == "__main__":
    main()
