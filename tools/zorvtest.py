"""Shared helpers of the script tests: run zorv (natively or under Wine) with a clean environment."""
import importlib
import json
import os
import subprocess
import sys
import tempfile

BIN = os.environ.get("ZORV_BIN", "")
EMULATOR = os.environ.get("ZORV_EMULATOR", "").split()
DOUBLE = os.environ.get("ZORV_DOUBLE", "")
SOURCE_DIR = os.environ.get("ZORV_SOURCE_DIR", os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
UNDER_WINE = bool(EMULATOR)
SKIPPED = 77  # the exit code by which a script test tells CTest it was skipped


def require_module(name, package):
    """Ends the test as skipped, saying why, when a Python module it checks against is missing."""
    try:
        importlib.import_module(name)
    except ImportError:
        print(f"skipped: Python's {name} is not installed (Debian package {package}; tools/setup.sh installs it)")
        sys.exit(SKIPPED)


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


# Wine's server gives a process about half a second, after its Windows side has ended and handed over
# its exit code, to finish its Unix exit; past that it sends SIGKILL, and the exit code is lost. The
# host's OpenGL library, which start-up reaches through the graphics adapter query, joins a low
# priority worker thread in that exit, which a busy machine may not run in time (the Windows build's
# tests turn off the shader cache that thread serves: see tests/CMakeLists.txt).
WINE_END_RETRIES = 2


def wine_end(rc, out, err):
    """Why Wine, not the Windows program it ran, ended a run; None when the program did. Wine killed it
    with signal 9, or it failed having printed nothing at all, which is seen rarely on a busy machine
    within 0.1 s of the start: zorv prints a line on every failure and a GoogleTest program its first
    line before any test, so such a run never reached the program. A program that fails that way by
    itself fails every try alike."""
    if rc == -9:
        return "wine killed the run (signal 9)"
    if rc != 0 and not out and not err:
        return "the run ended with code %d before the program printed anything" % rc
    return None


def rerun_while_wine_ends(run, cmd):
    """Calls run(), which returns (exit code, stdout bytes, stderr bytes), again while Wine ended the
    run, up to WINE_END_RETRIES times, saying so on standard error; returns the last run's result."""
    attempt = 0
    while True:
        rc, out, err = run()
        why = wine_end(rc, out, err)
        if why is None or attempt == WINE_END_RETRIES:
            return rc, out, err
        attempt += 1
        print("%s; retrying (%d of %d): %s" % (why, attempt, WINE_END_RETRIES, " ".join(map(str, cmd))),
              file=sys.stderr, flush=True)


def run_bounded(cmd, stdin=None, env=None, cwd=None, timeout=120, repeatable=True):
    """Runs a program with its output going to files and waits for the process itself to exit,
    within timeout seconds; returns (exit code, stdout bytes, stderr bytes).

    Never waits for end of file on a pipe: under Wine a helper process (the desktop's explorer,
    wineboot) may inherit the child's output handles and hold them open long after it exits.

    A Windows program's run that Wine ended (see wine_end) is run again, with the same input, unless
    the caller says it is not repeatable: one whose effects the test counts (requests an editor double
    records, files it writes) must be judged as it ran."""
    def run():
        return run_once(cmd, stdin, env, cwd, timeout)
    if repeatable and UNDER_WINE and list(cmd[:len(EMULATOR)]) == EMULATOR:
        return rerun_while_wine_ends(run, cmd)
    return run()


def run_once(cmd, stdin, env, cwd, timeout):
    with tempfile.TemporaryFile() as inp, tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        if stdin:
            inp.write(stdin)
            inp.seek(0)
        proc = subprocess.Popen(cmd, stdin=inp, stdout=out, stderr=err, env=env, cwd=cwd)
        try:
            rc = proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            raise
        out.seek(0)
        err.seek(0)
        return rc, out.read(), err.read()


def run_checked(cmd, timeout=120):
    """Standard output of a program that must succeed."""
    rc, out, err = run_bounded(cmd, timeout=timeout)
    if rc != 0:
        raise RuntimeError("%s exited with %d: %s" % (cmd, rc, err.decode("utf-8", "replace")))
    return out


def run_zorv(args, data_dir=None, stdin=None, cwd=None, env_extra=None, timeout=120, repeatable=True):
    """Runs zorv once (see run_bounded for a run Wine killed); returns (exit code, stdout bytes,
    stderr bytes). data_dir defaults to a fresh folder."""
    own = None
    if data_dir is None:
        own = tempfile.TemporaryDirectory(prefix="zorv-test-")
        data_dir = own.name
    try:
        return run_bounded(command(BIN, args), stdin=stdin, cwd=cwd, env=clean_env(data_dir, env_extra),
                           timeout=timeout, repeatable=repeatable)
    finally:
        if own:
            own.cleanup()


class EditorDouble:
    """The editor double serving one data folder from a script; closed by ending its standard input.
    broken: one of the double's --broken kinds."""

    def __init__(self, root, script, broken=None):
        self.data = os.path.join(root, "data")
        os.makedirs(self.data, exist_ok=True)
        script_path = os.path.join(root, "script.json")
        with open(script_path, "w", encoding="utf-8") as f:
            json.dump(script, f, ensure_ascii=False)
        self.record = os.path.join(root, "record.bin")
        extra = ["--broken", broken] if broken else []
        # Errors go to a file: under Wine a desktop helper may inherit a pipe and hold it open.
        with open(os.path.join(root, "double-stderr.txt"), "wb") as errors:
            self.proc = subprocess.Popen(
                command(DOUBLE, ["--data-dir", host_path(self.data), "--script", host_path(script_path),
                                 "--record", host_path(self.record), "--lifetime-ms", "120000"] + extra),
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=errors, env=clean_env(self.data))
        line = self.proc.stdout.readline()
        if not line.startswith(b"ready"):
            self.close()
            raise RuntimeError("editor double did not start: %r" % line)

    def requests(self):
        """The AutomationRequest payloads received, in order."""
        found = []
        if not os.path.exists(self.record):
            return found
        with open(self.record, "rb") as f:
            for line in f.read().split(b"\n"):
                try:
                    message = json.loads(line.decode("utf-8"))
                except ValueError:
                    continue
                if message.get("type") == "AutomationRequest":
                    found.append(message["payload"])
        return found

    def close(self):
        self.proc.stdin.close()
        try:
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdout.close()
