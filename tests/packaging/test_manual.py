"""The manual page renders cleanly and documents exactly the options the
command accepts."""

import os
import re
import shutil
import subprocess
from pathlib import Path

MANUAL = Path(__file__).resolve().parents[2] / "packaging" / "orvena.1"


def test_manual_renders_without_warnings():
    assert shutil.which("groff") is not None, "groff is not installed"
    result = subprocess.run(["groff", "-man", "-Tutf8", "-ww", "-z", str(MANUAL)],
                            capture_output=True, text=True, check=False)
    assert result.returncode == 0 and result.stderr == ""


def test_manual_and_help_name_the_same_options():
    cli = os.environ.get("ORVENA_CLI")
    assert cli and Path(cli).is_file(), "ORVENA_CLI does not name the orvena command"
    help_text = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
    # In roff source a minus is written \-.
    manual = MANUAL.read_text(encoding="utf-8").replace("\\-", "-")
    in_help = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", help_text))
    in_manual = set(re.findall(r"(?<![\w-])--?[a-z][a-z-]*", manual))
    assert in_help - in_manual == set()
    options_section = manual.split(".SH OPTIONS")[1].split(".SH EXIT STATUS")[0]
    documented = set(re.findall(r"^\.B[RI]? (--?[a-z][a-z-]*)", options_section, re.M))
    documented |= set(re.findall(r'^\.BR --?[a-z]+ ", " (--[a-z-]+)', options_section, re.M))
    assert documented - in_help == set()
