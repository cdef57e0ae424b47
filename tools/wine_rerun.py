#!/usr/bin/env python3
"""Runs a Windows test program under Wine (the command line it is given, emulator first) and runs it
again when Wine killed it with signal 9; the Windows build's GoogleTest programs run through it.

Wine's server gives a process about half a second, after its Windows side has ended, to finish its
Unix exit, then sends SIGKILL and the exit code is lost (see run_bounded in zorvtest.py). A test
case of a GoogleTest program sets up and removes what it uses, so running it again is sound. The
program's standard handles are passed on, not read here; the note goes to standard error, so a
test listing read from standard output stays clean."""
import os
import signal
import subprocess
import sys

RETRIES = 2


def main(cmd):
    attempt = 0
    while True:
        rc = subprocess.call(cmd)
        if rc != -signal.SIGKILL or attempt == RETRIES:
            break
        attempt += 1
        print("wine killed the run (signal 9); retrying (%d of %d): %s" % (attempt, RETRIES, " ".join(cmd)),
              file=sys.stderr, flush=True)
    if rc < 0:
        # Ends as the program did, so the caller sees the same signal.
        if -rc != signal.SIGKILL:
            signal.signal(-rc, signal.SIG_DFL)
        os.kill(os.getpid(), -rc)
        return 128 - rc
    return rc


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
