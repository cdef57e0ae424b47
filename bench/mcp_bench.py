#!/usr/bin/env python3
"""Feeds `zorv mcp` a scripted session and prints requests per second, the latency of the first tools/list
after start and the peak memory; then the same figures for a server built with the official MCP TypeScript
SDK serving the same 277 tool definitions and the same guide text (bench/mcp_sdk_server.mjs).

Usage: bench/mcp_bench.py [path/to/zorv] [--requests N] [--rounds R]
"""
import argparse
import fcntl
import json
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)

INIT = {"jsonrpc": "2.0", "id": 0, "method": "initialize",
        "params": {"protocolVersion": "2025-11-25", "capabilities": {}, "clientInfo": {"name": "bench", "version": "1"}}}
READY = {"jsonrpc": "2.0", "method": "notifications/initialized"}


def line(message):
    return (json.dumps(message, separators=(",", ":")) + "\n").encode()


def script(count):
    """initialize, then tools/list, ping, resources/read of the guide, ping, over and over."""
    cycle = [("tools/list", None), ("ping", None), ("resources/read", {"uri": "zorv://agent/guide"}), ("ping", None)]
    out = [line(INIT), line(READY)]
    for i in range(count):
        method, params = cycle[i % len(cycle)]
        message = {"jsonrpc": "2.0", "id": i + 1, "method": method}
        if params:
            message["params"] = params
        out.append(line(message))
    return b"".join(out)


F_SETPIPE_SZ = 1031


def peak_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for row in f:
                if row.startswith("VmHWM:"):
                    return int(row.split()[1])
    except OSError:
        pass
    return 0


def first_listing(command, env):
    """Seconds from process start to the complete response of the first tools/list."""
    start = time.perf_counter()
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=env)
    proc.stdin.write(line(INIT) + line(READY) + line({"jsonrpc": "2.0", "id": 1, "method": "tools/list"}))
    proc.stdin.flush()
    while True:
        raw = proc.stdout.readline()
        if not raw:
            raise RuntimeError("server ended before answering tools/list")
        if json.loads(raw).get("id") == 1:
            break
    elapsed = time.perf_counter() - start
    proc.stdin.close()
    proc.stdout.close()  # a replay that still has lines to write ends on the closed pipe
    proc.wait()
    return elapsed


def session(command, env, count):
    """Pipelines the scripted session; returns (requests per second, peak KiB, bytes answered)."""
    data = script(count)
    proc = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, env=env)
    answered = [0, 0]
    peak = [0]
    done = threading.Event()

    def read():
        # A 1 MiB pipe and one reused buffer: the reader must not be what limits a fast server.
        fd = proc.stdout.fileno()
        fcntl.fcntl(fd, F_SETPIPE_SZ, 1 << 20)
        buffer = bytearray(4 << 20)
        view = memoryview(buffer)
        while True:
            got = os.readv(fd, [view])
            if not got:
                break
            answered[0] += buffer.count(b"\n", 0, got)
            answered[1] += got
            if answered[0] == count + 1 and not done.is_set():
                peak[0] = peak_kib(proc.pid)
                done.set()
        done.set()

    reader = threading.Thread(target=read)
    reader.start()
    start = time.perf_counter()
    proc.stdin.write(data)
    proc.stdin.flush()
    done.wait()
    elapsed = time.perf_counter() - start
    proc.stdin.close()
    proc.wait()
    reader.join()
    if answered[0] != count + 1:
        raise RuntimeError("expected %d responses, got %d" % (count + 1, answered[0]))
    return count / elapsed, peak[0], answered[1]


def export_catalog(zorv, env, folder):
    data = line(INIT) + line(READY) + line({"jsonrpc": "2.0", "id": 1, "method": "tools/list"}) + line(
        {"jsonrpc": "2.0", "id": 2, "method": "resources/read", "params": {"uri": "zorv://agent/guide"}})
    out = subprocess.run(zorv, input=data, capture_output=True, env=env, check=True).stdout.splitlines()
    tools = json.loads(out[1])["result"]["tools"]
    guide = json.loads(out[2])["result"]["contents"][0]["text"]
    tools_path = os.path.join(folder, "tools.json")
    guide_path = os.path.join(folder, "guide.json")
    with open(tools_path, "w") as f:
        json.dump(tools, f)
    with open(guide_path, "w") as f:
        f.write(guide)
    return tools_path, guide_path, len(tools)


def median(values):
    values = sorted(values)
    return values[len(values) // 2]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("zorv", nargs="?", default=os.path.join(ROOT, "build", "linux", "zorv"))
    parser.add_argument("--requests", type=int, default=4000)
    parser.add_argument("--rounds", type=int, default=5)
    args = parser.parse_args()

    folder = tempfile.mkdtemp(prefix="zorv-bench-")
    try:
        env = {k: v for k, v in os.environ.items() if not k.startswith("WN_CRASH_TEST")}
        env["ZORVANE_DATA_DIR"] = folder
        zorv = [os.path.abspath(args.zorv), "mcp"]
        tools_path, guide_path, tool_count = export_catalog(zorv, env, folder)
        node = shutil.which("node") or shutil.which("nodejs")
        sdk = [node, os.path.join(HERE, "mcp_sdk_server.mjs"), tools_path, guide_path]

        print("scripted session: initialize, then %d requests cycling tools/list (%d tools), ping, "
              "resources/read zorv://agent/guide, ping" % (args.requests, tool_count))
        # The floor of this exchange: zorv's own answers replayed by cat through the same pipe and reader.
        answers = os.path.join(folder, "answers.txt")
        with open(answers, "wb") as f:
            f.write(subprocess.run(zorv, input=script(args.requests), stdout=subprocess.PIPE, env=env,
                                   check=True).stdout)
        replay = ["sh", "-c", 'exec 3<&0; cat <&3 >/dev/null & exec cat "$0"', answers]
        rows = []
        for name, command in (("zorv mcp", zorv), ("TypeScript SDK server", sdk), ("floor: cat of the answers", replay)):
            first = median([first_listing(command, env) for _ in range(args.rounds)])
            runs = [session(command, env, args.requests) for _ in range(args.rounds)]
            rate = median([r[0] for r in runs])
            peak = max(r[1] for r in runs)
            rows.append((name, rate, first, peak, runs[0][2]))
        print("%-24s %14s %22s %14s %14s" % ("server", "requests/s", "first tools/list (ms)", "peak (MiB)",
                                             "answer MiB"))
        for name, rate, first, peak, size in rows:
            print("%-24s %14.0f %22.1f %14.1f %14.1f" % (name, rate, first * 1000, peak / 1024, size / 2**20))
        (_, zr, zf, zp, _), (_, sr, sf, sp, _), (_, fr, _, _, _) = rows
        print("zorv vs SDK: %.1fx throughput, %.3f of the first-response latency, %.3f of the memory"
              % (zr / sr, zf / sf, zp / sp if sp else 0))
        print("pipe floor vs SDK: %.1fx (no server can pass this through the same pipe and reader)" % (fr / sr))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
