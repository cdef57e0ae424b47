#!/usr/bin/env python3
"""Runs a Windows test program under Wine (the command line it is given, emulator first) and runs it
again when Wine, not the program, ended the run (see wine_end in zorvtest.py); the Windows build's
GoogleTest programs run through it. A test case of a GoogleTest program sets up and removes what it
uses, so running it again is sound. The program's output goes to files and is passed on once it has
exited (a Wine helper process may hold a pipe open past the exit). The retry note goes to standard
error, so a test listing read from standard output stays clean."""
import os
import signal
import subprocess
import sys
import tempfile

import zorvtest


def run_once(cmd):
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        rc = subprocess.call(cmd, stdout=out, stderr=err)
        out.seek(0)
        err.seek(0)
        return rc, out.read(), err.read()


def main(cmd):
    rc, out, err = zorvtest.rerun_while_wine_ends(lambda: run_once(cmd), cmd)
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
