"""The clip parameter and keyframe tools' schemas at work on both paths: a bound, enums, an item schema, a
missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

TARGET = ["--sequence-id", "1", "--clip", "4", "--parameter", "scale"]
ARGUMENTS = {"sequence_id": 1, "clip_id": 4, "parameter": "scale"}

ROWS = [
    Refused("value above its maximum", "set_clip_parameter", TARGET + ["--value", "36000.5"],
            "set_clip_parameter: value must be between -36000 and 36000",
            dict(ARGUMENTS, value=36000.5),
            "set_clip_parameter: `value` takes a number no larger than 36000, and got 36000.5."),
    Refused("interpolation outside its enum", "set_clip_keyframe_interpolation", TARGET + ["--interpolation", "ease"],
            "set_clip_keyframe_interpolation: interpolation must be hold, linear, bezier",
            dict(ARGUMENTS, interpolation="ease"),
            "set_clip_keyframe_interpolation: `interpolation` takes one of hold, linear, bezier, and got `ease`."),
    Refused("interpolation missing", "set_clip_keyframe_interpolation", TARGET,
            "set_clip_keyframe_interpolation requires --interpolation",
            ARGUMENTS, "set_clip_keyframe_interpolation: `interpolation` is required."),
    Refused("interpolation where no key is shaped", "remove_clip_keyframe",
            TARGET + ["--arguments", '{"interpolation":"hold"}'],
            "There is no argument named `interpolation`. It takes: at_seconds, at_ticks, clip_id, parameter, "
            "sequence_id.",
            dict(ARGUMENTS, interpolation="hold"),
            "remove_clip_keyframe: There is no argument named `interpolation`. It takes: at_seconds, at_ticks, "
            "clip_id, parameter, sequence_id."),
    Refused("clip_ids item below 1", "reset_clip_parameter",
            ["--sequence-id", "1", "--clip-id", "0", "--parameter", "opacity"],
            "reset_clip_parameter: every entry in clip_ids must be 1 or more",
            {"sequence_id": 1, "clip_ids": [0], "parameter": "opacity"},
            "reset_clip_parameter: `clip_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    Accepted("a key at the lowest value and instant", "set_clip_parameter",
             TARGET + ["--value", "-36000", "--at-ticks", "0"], dict(ARGUMENTS, value=-36000, at_ticks=0)),
    Accepted("animation switched off", "set_clip_parameter_animation", TARGET + ["--animated", "false"],
             dict(ARGUMENTS, animated=False)),
]

if __name__ == "__main__":
    main(ROWS)
