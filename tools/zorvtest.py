"""Shared helpers of the script tests: run zorv (natively or under Wine) with a clean environment."""
import os
import subprocess
import tempfile

BIN = os.environ.get("ZORV_BIN", "")
EMULATOR = os.environ.get("ZORV_EMULATOR", "").split()
DOUBLE = os.environ.get("ZORV_DOUBLE", "")
SOURCE_DIR = os.environ.get("ZORV_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UNDER_WINE = bool(EMULATOR)


def host_path(path):
    """A path as the program under test sees it (a Z: drive path under Wine)."""
    path = os.path.abspath(path)
    if UNDER_WINE:
        return "Z:" + path.replace("/", "\\")
    return path


def clean_env(data_dir, extra=None):
    env = {k: v for k, v in os.environ.items() if not k.startswith("WN_CRASH_TEST")}
    env["ZORVANE_DATA_DIR"] = host_path(data_dir)
    if extra:
        env.update(extra)
    return env


def command(program, args):
    return EMULATOR + [program] + list(args)


def run_zorv(args, data_dir=None, stdin=None, cwd=None, env_extra=None, timeout=120):
    """Runs zorv once; returns (exit code, stdout bytes, stderr bytes). data_dir defaults to a fresh folder."""
    own = None
    if data_dir is None:
        own = tempfile.TemporaryDirectory(prefix="zorv-test-")
        data_dir = own.name
    try:
        proc = subprocess.run(command(BIN, args), input=stdin, capture_output=True, cwd=cwd,
                              env=clean_env(data_dir, env_extra), timeout=timeout)
        return proc.returncode, proc.stdout, proc.stderr
    finally:
        if own:
            own.cleanup()
