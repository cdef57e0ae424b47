"""Whole-process time of three zorv command lines, each next to /bin/true run the same way.

usage: cli_bench.py [path/to/zorv] [--runs N]
Prints the median and the 90th percentile wall time of each, and its ratio to the /bin/true floor.
ZORV_EMULATOR (for example "wine") runs zorv.exe and the floor through the emulator alike."""
import os
import statistics
import subprocess
import sys
import tempfile
import time


def measure(command, env, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env, check=False)
        times.append(time.perf_counter() - start)
    times.sort()
    return statistics.median(times), times[int(len(times) * 0.9) - 1]


def main():
    args = sys.argv[1:]
    runs = 200
    if "--runs" in args:
        i = args.index("--runs")
        runs = int(args[i + 1])
        del args[i:i + 2]
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    zorv = args[0] if args else os.environ.get("ZORV_BIN", os.path.join(here, "build", "linux", "zorv"))
    emulator = os.environ.get("ZORV_EMULATOR", "").split()
    floor_cmd = emulator + ([os.environ["ZORV_FLOOR"]] if os.environ.get("ZORV_FLOOR") else ["/bin/true"])
    with tempfile.TemporaryDirectory(prefix="zorv-bench-") as data_dir:
        env = {k: v for k, v in os.environ.items() if not k.startswith("WN_CRASH_TEST")}
        env["ZORVANE_DATA_DIR"] = data_dir
        cases = [
            ("zorv --version", ["--version"]),
            ("zorv tools --json", ["tools", "--json"]),
            ("rejected call (validation)", ["ui_tree", "--depth", "0"]),
        ]
        for _ in range(5):  # warm the file cache
            subprocess.run(emulator + [zorv, "tools", "--json"], stdout=subprocess.DEVNULL, env=env, check=False)
        floor_median, floor_p90 = measure(floor_cmd, env, runs)
        print(f"{runs} runs each; floor {' '.join(floor_cmd)}: median {floor_median * 1e3:.2f} ms, "
              f"p90 {floor_p90 * 1e3:.2f} ms")
        for label, words in cases:
            median, p90 = measure(emulator + [zorv] + words, env, runs)
            print(f"{label:30s} median {median * 1e3:7.2f} ms  p90 {p90 * 1e3:7.2f} ms  "
                  f"ratio {median / floor_median:5.2f}x")


if __name__ == "__main__":
    main()
