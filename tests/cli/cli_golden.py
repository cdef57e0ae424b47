"""The help and listing texts of zorv, byte for byte against tests/cli/golden/.

Run with --update to rewrite the golden files from the current build (read the diff before committing)."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import run_zorv, SOURCE_DIR, UNDER_WINE  # noqa: E402

GOLDEN = os.path.join(SOURCE_DIR, "tests", "cli", "golden")

# (arguments, exit code, golden file of standard output)
CASES = [
    ([], 2, "usage.txt"),
    (["--help"], 0, "usage.txt"),
    (["-h", "extra", "words"], 0, "usage.txt"),
    (["tools", "--help"], 0, "tools_help.txt"),
    (["project_state", "--help"], 0, "project_state_help.txt"),
    (["frame_image", "--help"], 0, "frame_image_help.txt"),
    (["frame_image", "-h"], 0, "frame_image_help.txt"),
    (["tools"], 0, "tools.txt"),
    (["tools", "--json"], 0, "tools.json"),
    (["tools", "--help", "--json"], 0, "tools.json"),
]


def normalise(data):
    # Standard output of the Windows build is in text mode.
    return data.replace(b"\r\n", b"\n") if UNDER_WINE else data


def main():
    update = "--update" in sys.argv[1:]
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zorv-golden-") as data_dir:
        for args, code, name in CASES:
            rc, out, err = run_zorv(args, data_dir=data_dir)
            out = normalise(out)
            path = os.path.join(GOLDEN, name)
            if update:
                os.makedirs(GOLDEN, exist_ok=True)
                with open(path, "wb") as f:
                    f.write(out)
            with open(path, "rb") as f:
                expected = f.read()
            problems = []
            if rc != code:
                problems.append(f"exit {rc}, expected {code}")
            if err:
                problems.append(f"stderr {err!r}")
            if out != expected:
                at = next((i for i in range(min(len(out), len(expected))) if out[i] != expected[i]),
                          min(len(out), len(expected)))
                problems.append(f"stdout differs from {name} at byte {at}: "
                                f"got {out[max(0, at - 40):at + 40]!r}, expected {expected[max(0, at - 40):at + 40]!r}")
            if problems:
                failures += 1
                print(f"FAIL zorv {' '.join(args)}: " + "; ".join(problems))
            else:
                print(f"ok   zorv {' '.join(args)}")
    if failures:
        print("After a deliberate change of these texts (a tool's schema, title or description), read the diff "
              "and regenerate: ZORV_BIN=build/linux/zorv python3 tests/cli/cli_golden.py --update")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
