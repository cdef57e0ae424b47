"""The interface tools' schemas at work on both paths: a bound, an enum, an item schema, a missing
required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("depth below its minimum", "ui_tree", ["--depth", "0"], "ui_tree: depth must be between 1 and 64",
            {"depth": 0}, "ui_tree: `depth` takes a whole number no smaller than 1, and got 0."),
    Refused("sink outside its enum", "choreo_record", ["--out-dir", "x", "--sink", "jpg"],
            "choreo_record: sink must be png, pipe",
            {"out_dir": "x", "sink": "jpg"}, "choreo_record: `sink` takes one of png, pipe, and got `jpg`."),
    Refused("out_dir missing", "choreo_record", [], "choreo_record requires --out-dir",
            {}, "choreo_record: `out_dir` is required."),
    Refused("props item not text", "choreo_load", ["--arguments", '{"path":"a","props":[1]}'],
            "`props` item 1 takes text, and got a whole number.",
            {"path": "a", "props": [1]}, "choreo_load: `props` item 1 takes text, and got a whole number."),
    Accepted("a bounded step", "choreo_step", ["--frames", "-12"], {"frames": -12}),
    Accepted("a record with every kind of value", "choreo_record",
             ["--out-dir", "takes", "--sink", "pipe", "--scale", "1.5", "--prop", "a=1"],
             {"out_dir": "takes", "sink": "pipe", "scale": 1.5, "props": ["a=1"]}),
]

if __name__ == "__main__":
    main(ROWS)
