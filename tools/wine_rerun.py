#!/usr/bin/env python3
"""Runs a Windows test program under Wine (the command line it is given, emulator first) and runs it
again when Wine, not the program, ended the run; the Windows build's GoogleTest programs run through it.

Two ends are Wine's own:
- signal 9: Wine's server gives a process about half a second, after its Windows side has ended, to
  finish its Unix exit, then sends SIGKILL and the exit code is lost (see run_bounded in zorvtest.py);
- a failure with no output at all: a GoogleTest program prints its first line before any test runs,
  so a run that printed nothing never reached the program (seen rarely, within 0.1 s, on a busy
  machine).
A test case of a GoogleTest program sets up and removes what it uses, so running it again is sound; a
fault of the program itself ends every try alike and still fails. The program's output goes to files
and is passed on once it has exited (a Wine helper process may hold a pipe open past the exit). The
note goes to standard error, so a test listing read from standard output stays clean."""
import os
import signal
import subprocess
import sys
import tempfile

RETRIES = 2


def run_once(cmd):
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        rc = subprocess.call(cmd, stdout=out, stderr=err)
        out.seek(0)
        err.seek(0)
        return rc, out.read(), err.read()


def ended_by_wine(rc, out, err):
    return rc == -signal.SIGKILL or (rc != 0 and not out and not err)


def main(cmd):
    attempt = 0
    while True:
        rc, out, err = run_once(cmd)
        if not ended_by_wine(rc, out, err) or attempt == RETRIES:
            break
        attempt += 1
        why = "wine killed the run (signal 9)" if rc == -signal.SIGKILL else \
            "the run ended with code %d before the program printed anything" % rc
        print("%s; retrying (%d of %d): %s" % (why, attempt, RETRIES, " ".join(cmd)), file=sys.stderr, flush=True)
    sys.stdout.buffer.write(out)
    sys.stdout.flush()
    sys.stderr.buffer.write(err)
    sys.stderr.flush()
    if rc < 0:
        # Ends as the program did, so the caller sees the same signal.
        if -rc != signal.SIGKILL:
            signal.signal(-rc, signal.SIG_DFL)
        os.kill(os.getpid(), -rc)
        return 128 - rc
    return rc


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
