"""The project file, import and relink tools' schemas at work on both paths: the broadcast frame rates, a
bound, an item schema, a missing required property, and calls that reach the editor."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, run_table  # noqa: E402
from zorvtest import run_zorv  # noqa: E402

RATES = "23.976, 24, 25, 29.97, 30, 50, 59.94, 60"
STILL = "/shoot/frames/f0001.png"

ROWS = [
    # Inside 1..240 but not a broadcast rate: the list itself refuses, compared as numbers.
    Refused("frame_rate between two rates", "import_image_sequence", ["--path", STILL, "--frame-rate", "24.5"],
            "import_image_sequence: frame_rate must be " + RATES,
            {"path": STILL, "frame_rate": 24.5},
            "import_image_sequence: `frame_rate` takes one of " + RATES + ", and got 24.5."),
    Refused("frame_rate a whole number off the list", "import_image_sequence",
            ["--path", STILL, "--frame-rate", "26"], "import_image_sequence: frame_rate must be " + RATES,
            {"path": STILL, "frame_rate": 26},
            "import_image_sequence: `frame_rate` takes one of " + RATES + ", and got 26."),
    Refused("operation_id below its minimum", "relink_media", ["--operation-id", "0"],
            "relink_media: operation_id must be 1 or more",
            {"operation_id": 0}, "relink_media: `operation_id` takes a whole number no smaller than 1, and got 0."),
    Refused("paths item not text", "import_media", ["--arguments", '{"paths":[1]}'],
            "`paths` item 1 takes text, and got a whole number.",
            {"paths": [1]}, "import_media: `paths` item 1 takes text, and got a whole number."),
    Refused("paths empty", "import_media", ["--arguments", '{"paths":[]}'], "`paths` needs at least 1 and got 0.",
            {"paths": []}, "import_media: `paths` needs at least 1 and got 0."),
    Refused("new_root missing", "relink_media_folder", ["--old-root", "D:"], "relink_media_folder requires --new-root",
            {"old_root": "D:"}, "relink_media_folder: `new_root` is required."),
    Accepted("a broadcast rate into the root folder", "import_image_sequence",
             ["--path", STILL, "--bin-id", "0", "--frame-rate", "29.97"],
             {"path": STILL, "bin_id": 0, "frame_rate": 29.97}),
    Accepted("a relink plan", "relink_media_folder", ["--old-root", "D:", "--new-root", "E:/Shoot"],
             {"old_root": "D:", "new_root": "E:/Shoot"}),
]


def help_lists_the_rates():
    """The tool's help names the rates as they are written, not as the JSON writer spells doubles."""
    with tempfile.TemporaryDirectory(prefix="zorv-schema-") as data:
        rc, out, err = run_zorv(["import_image_sequence", "--help"], data_dir=data)
    text = out.decode("utf-8").replace("\r\n", "\n")
    ok = rc == 0 and "\n      one of: " + RATES + "\n      range: 1 to 240\n" in text
    print(("ok   " if ok else "FAIL ") + "help lists the broadcast rates" + ("" if ok else f": {rc} {text!r}"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(run_table(ROWS) | help_lists_the_rates())
