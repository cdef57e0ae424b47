#!/usr/bin/env python3
"""What starting zorv costs, each figure next to its floor, measured side by side in one run:

- `zorv tools --json` as a whole process, against /bin/true (goal: within 3x);
- the first tools/list answer after spawning `zorv mcp`, against a canned-reply stdio server that answers
  the same session with zorv's own prebuilt bytes (bench/canned_reply_server.c; goal: within 2x).

The four commands take turns in every round, so a load on the machine falls on all of them alike.
With --instructions, each is also run once under callgrind and its instruction count printed (Linux).

usage: startup_bench.py [path/to/zorv] [--runs N] [--canned path/to/canned_reply_server] [--instructions]
                        [--baseline path/to/another/zorv]
--baseline adds another build's two rows to the same rounds, for before/after figures.
ZORV_EMULATOR (for example "wine") runs zorv.exe and both floors through the emulator alike; the floor of
the whole-process case is then the canned server started without arguments, which exits at once."""
import argparse
import json
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
WAIT_SECONDS = 60

INIT = {"jsonrpc": "2.0", "id": 0, "method": "initialize",
        "params": {"protocolVersion": "2025-11-25", "capabilities": {}, "clientInfo": {"name": "bench", "version": "1"}}}
READY = {"jsonrpc": "2.0", "method": "notifications/initialized"}
LIST = {"jsonrpc": "2.0", "id": 1, "method": "tools/list"}


def line(message):
    return (json.dumps(message, separators=(",", ":")) + "\n").encode()


SESSION = [line(INIT), line(READY), line(LIST)]


def bounded(proc):
    """A watchdog that kills proc after WAIT_SECONDS. Waiting with a timeout instead would poll with
    sleeps of growing length, and those sleeps would be measured."""
    watchdog = threading.Timer(WAIT_SECONDS, proc.kill)
    watchdog.start()
    return watchdog


def whole_process(command, env):
    """Seconds from spawn to exit, with the output read from a pipe as a caller would (under Wine,
    writing to /dev/null is itself slow and would measure Wine rather than the program)."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    watchdog = bounded(proc)
    while proc.stdout.read(1 << 20):
        pass
    proc.wait()
    elapsed = time.perf_counter() - start
    watchdog.cancel()
    return elapsed


def first_listing(command, env):
    """Seconds from spawn to the last byte of the answer to tools/list (id 1)."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            env=env)
    watchdog = bounded(proc)
    try:
        proc.stdin.write(b"".join(SESSION))
        proc.stdin.flush()
        while True:
            raw = proc.stdout.readline()
            if not raw:
                raise RuntimeError("%s ended before answering tools/list" % command[-1])
            if raw.startswith(b'{"id":1,'):
                break
        elapsed = time.perf_counter() - start
        proc.stdin.close()
        proc.stdout.read()
        proc.wait()
    finally:
        watchdog.cancel()
        if proc.poll() is None:
            proc.kill()
            proc.wait()
    return elapsed


def write_replies(zorv_mcp, env, path):
    """zorv's own answers to the session, one line per request line (empty for the notification)."""
    out = subprocess.run(zorv_mcp, input=b"".join(SESSION), capture_output=True, env=env, check=True,
                         timeout=WAIT_SECONDS).stdout
    answers = {json.loads(raw)["id"]: raw for raw in out.splitlines(keepends=True)}
    with open(path, "wb") as f:
        f.write(answers[0] + b"\n" + answers[1])
    return len(answers[1])


def instructions(command, env, stdin_bytes):
    """Instructions the whole process retires, counted by callgrind; None where it cannot run."""
    valgrind = shutil.which("valgrind")
    if not valgrind or os.environ.get("ZORV_EMULATOR"):
        return None
    result = subprocess.run([valgrind, "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command,
                            input=stdin_bytes, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env,
                            check=False, timeout=WAIT_SECONDS * 10)
    found = re.search(rb"Collected : (\d+)", result.stderr)
    return int(found.group(1)) if found else None


def summary(times):
    times = sorted(times)
    return statistics.median(times), times[max(0, int(len(times) * 0.9) - 1)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorv", nargs="?", default=os.environ.get("ZORV_BIN",
                                                                   os.path.join(ROOT, "build", "linux", "zorv")))
    parser.add_argument("--runs", type=int, default=100)
    parser.add_argument("--canned", help="the canned-reply server (default: bench/ of zorv's build folder)")
    parser.add_argument("--instructions", action="store_true", help="also count instructions with callgrind")
    parser.add_argument("--baseline", help="another zorv build measured in the same rounds")
    args = parser.parse_args()

    zorv = os.path.abspath(args.zorv)
    emulator = os.environ.get("ZORV_EMULATOR", "").split()
    suffix = ".exe" if zorv.endswith(".exe") else ""
    canned = os.path.abspath(args.canned or os.path.join(os.path.dirname(zorv), "bench",
                                                         "canned_reply_server" + suffix))
    if not os.path.exists(canned):
        sys.exit("no canned-reply server at %s: build the canned_reply_server target" % canned)

    folder = tempfile.mkdtemp(prefix="zorv-bench-")
    try:
        env = {k: v for k, v in os.environ.items() if not k.startswith("WN_CRASH_TEST")}
        env["ZORVANE_DATA_DIR"] = folder
        replies = os.path.join(folder, "replies.jsonl")
        zorv_mcp = emulator + [zorv, "mcp"]
        listing_bytes = write_replies(zorv_mcp, env, replies)
        true_cmd = emulator + [canned] if emulator else ["/bin/true"]
        builds = [("zorv", zorv)]
        if args.baseline:
            builds.append(("baseline", os.path.abspath(args.baseline)))
        cases = [("process", "floor: " + " ".join(os.path.basename(w) for w in true_cmd), true_cmd, None)]
        cases += [("process", name + " tools --json", emulator + [path, "tools", "--json"], None) for name, path in builds]
        cases.append(("listing", "floor: canned-reply server", emulator + [canned, replies], b"".join(SESSION)))
        cases += [("listing", name + " mcp", emulator + [path, "mcp"], b"".join(SESSION)) for name, path in builds]
        for _ in range(5):  # warm the file cache and the emulator
            for kind, _, command, _ in cases:
                (whole_process if kind == "process" else first_listing)(command, env)
        times = [[] for _ in cases]
        for _ in range(args.runs):
            for i, (kind, _, command, _) in enumerate(cases):
                times[i].append((whole_process if kind == "process" else first_listing)(command, env))

        print("%d rounds, the %d commands in turn; tools/list answer %d bytes" % (args.runs, len(cases), listing_bytes))
        print("%-34s %12s %12s %8s %16s" % ("", "median ms", "p90 ms", "ratio", "instructions"))
        goals = {"process": 3.0, "listing": 2.0}
        floor = {}
        verdicts = []
        for i, (kind, label, command, stdin_bytes) in enumerate(cases):
            median, p90 = summary(times[i])
            count = instructions(command, env, stdin_bytes) if args.instructions else None
            if kind not in floor:
                floor[kind] = (median, count)
                ratio = ""
            else:
                ratio = "%.2fx" % (median / floor[kind][0])
                verdicts.append("%s: %.2fx its floor, goal %.0fx: %s" % (
                    label, median / floor[kind][0], goals[kind],
                    "met" if median <= goals[kind] * floor[kind][0] else "NOT met"))
            print("%-34s %12.2f %12.2f %8s %16s" % (label, median * 1e3, p90 * 1e3, ratio,
                                                    "{:,}".format(count) if count else "-"))
        for verdict in verdicts:
            print(verdict)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
