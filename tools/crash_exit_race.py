#!/usr/bin/env python3
"""A crash that fires while the process exits normally: runs `zorv --version` many times, side by
side, with a test crash due a few milliseconds after start, so that some crashes land in the exit
(the statics being freed, the last exit step). Prints how each run ended and the count of bad ends.

A good end is either a whole crash (the crash's exit code, the notice naming the report, one report
that is not empty, under a well-formed name) or a clean exit (0, nothing on standard error, no crash
file). Anything else is a bad end: the crash's exit code lost, an empty or missing report, a notice
without its report, a garbled name.

usage: crash_exit_race.py path/to/zorv [--runs N] [--jobs N] [--delay-ms N]
ZORV_EMULATOR (for example "wine") runs a Windows build through the emulator. Exits 1 when any end was bad."""
import argparse
import collections
import concurrent.futures
import os
import re
import signal
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import zorvtest  # noqa: E402

REPORT_NAME = re.compile(r"^zorvane-crash-\d{8}-\d{6}(-\d+)?\.log$")


def crash_exit_code():
    # Under Wine a Unix parent sees the low byte of 0xC0000005; natively the fault ends by its signal.
    return 0x05 if zorvtest.UNDER_WINE else -signal.SIGSEGV


def classify(code, err, folder):
    crashes = os.path.join(folder, "Crashes")
    files = sorted(os.listdir(crashes)) if os.path.isdir(crashes) else []
    if code == 0 and not err and not files:
        return "clean exit"
    lines = err.decode("utf-8", "replace").replace("\r\n", "\n").splitlines()
    if code != crash_exit_code():
        return "bad: exit %s, %d files, %d notice lines" % (code, len(files), len(lines))
    if len(files) != 1 or not REPORT_NAME.match(files[0]):
        return "bad: crash ended with files %r" % (files[:3],)
    report = os.path.join(crashes, files[0])
    if os.path.getsize(report) == 0:
        return "bad: empty report"
    if lines[-1:] != ["Crash report: " + zorvtest.host_path(report)]:
        return "bad: the notice does not name the report"
    return "whole crash"


def one(program, delay_ms, _):
    with tempfile.TemporaryDirectory(prefix="zorv-exit-race-") as folder:
        env = zorvtest.clean_env(folder, {"WN_CRASH_TEST": "av", "WN_CRASH_TEST_DELAY_MS": str(delay_ms)})
        code, _out, err = zorvtest.run_bounded(zorvtest.command(program, ["--version"]), stdin=b"", env=env,
                                               timeout=300, repeatable=False)
        return classify(code, err, folder)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=3000)
    parser.add_argument("--jobs", type=int, default=2 * len(os.sched_getaffinity(0)))
    parser.add_argument("--delay-ms", type=int, default=3)
    args = parser.parse_args()
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        ends = collections.Counter(pool.map(lambda i: one(args.program, args.delay_ms, i), range(args.runs)))
    for end, count in sorted(ends.items(), key=lambda item: -item[1]):
        print("%6d  %s" % (count, end))
    bad = sum(count for end, count in ends.items() if end.startswith("bad"))
    print("%d runs, %d bad ends" % (args.runs, bad))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
