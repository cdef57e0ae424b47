"""The motion, layout and timing tools' schemas at work on both paths: a rate bound, an easing enum, a clip id
item, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("percent past the fastest rate", "set_clip_speed", ["--sequence-id", "1", "--percent", "10001"],
            "set_clip_speed: percent must be between 1 and 10000",
            {"sequence_id": 1, "percent": 10001},
            "set_clip_speed: `percent` takes a number no larger than 10000, and got 10001."),
    Refused("play_count is a whole number", "set_animated_image_playback",
            ["--arguments", '{"sequence_id":1,"play_count":2.5}'],
            "`play_count` takes a whole number, and got a number.",
            {"sequence_id": 1, "play_count": 2.5},
            "set_animated_image_playback: `play_count` takes a whole number, and got a number."),
    Refused("easing outside its enum", "apply_kinetic_move",
            ["--sequence-id", "1", "--clip-id", "2", "--move", "drift", "--easing", "bounce"],
            "apply_kinetic_move: easing must be linear, smooth, ease_out, ease_in, anticipate, overshoot",
            {"sequence_id": 1, "clip_ids": [2], "move": "drift", "easing": "bounce"},
            "apply_kinetic_move: `easing` takes one of linear, smooth, ease_out, ease_in, anticipate, overshoot, "
            "and got `bounce`."),
    Refused("a clip id item below 1", "apply_aperture_move",
            ["--sequence-id", "1", "--clip-id", "3", "--clip-id", "0", "--move", "cinema_bars_in"],
            "apply_aperture_move: every entry in clip_ids must be 1 or more",
            {"sequence_id": 1, "clip_ids": [3, 0], "move": "cinema_bars_in"},
            "apply_aperture_move: `clip_ids` item 2 takes a whole number no smaller than 1, and got 0."),
    Refused("the kinetic move needs its clips", "apply_kinetic_move", ["--sequence-id", "1", "--move", "pop"],
            "apply_kinetic_move requires --clip-id",
            {"sequence_id": 1, "move": "pop"},
            "apply_kinetic_move: `clip_ids` is required."),
    Refused("fade seconds missing", "set_clip_fade", ["--sequence-id", "1", "--edge", "out"],
            "set_clip_fade requires --fade-seconds",
            {"sequence_id": 1, "edge": "out"},
            "set_clip_fade: `seconds` is required."),
    Accepted("stabilization needs no argument", "analyze_stabilization", [], {}),
    Accepted("a corner at the bounds of size and margin", "place_as_overlay",
             ["--sequence-id", "1", "--layout", "corner_upper_left", "--size-percent", "5", "--margin-percent", "40"],
             {"sequence_id": 1, "layout": "corner_upper_left", "size_percent": 5, "margin_percent": 40}),
]

if __name__ == "__main__":
    main(ROWS)
