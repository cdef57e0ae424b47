"""The gradient and mask tools' schemas at work on both paths: a midpoint bound, a shape enum, a point
item, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

STOP = ["--sequence-id", "1", "--effect-id", "2", "--lane", "color", "--stop-id", "3"]

ROWS = [
    Refused("midpoint at 100", "set_gradient_stop", STOP + ["--midpoint", "100"],
            "set_gradient_stop: midpoint must be between 1 and 99",
            {"sequence_id": 1, "effect_id": 2, "lane": "color", "stop_id": 3, "midpoint": 100},
            "set_gradient_stop: `midpoint` takes a number no larger than 99, and got 100."),
    Refused("a new mask is never a path", "add_mask", ["--clip", "1", "--shape", "path"],
            "add_mask: shape must be rectangle, ellipse",
            {"clip_id": 1, "shape": "path"},
            "add_mask: `shape` takes one of rectangle, ellipse, and got `path`."),
    Refused("a point off the picture", "add_mask_area",
            ["--arguments", '{"clip_id":1,"mask_id":2,"shape":"path","points":[{"x":0,"y":0},{"x":1.5,"y":0}]}'],
            "`x` takes a number no larger than 1, and got 1.5.",
            {"clip_id": 1, "mask_id": 2, "shape": "path", "points": [{"x": 0, "y": 0}, {"x": 1.5, "y": 0}]},
            "add_mask_area: `x` takes a number no larger than 1, and got 1.5."),
    Refused("a point without y", "add_mask_area",
            ["--arguments", '{"clip_id":1,"mask_id":2,"shape":"rectangle","points":[{"x":0,"y":0},{"x":1}]}'],
            "`y` is required.",
            {"clip_id": 1, "mask_id": 2, "shape": "rectangle", "points": [{"x": 0, "y": 0}, {"x": 1}]},
            "add_mask_area: `y` is required."),
    Refused("a marquee of one point", "add_mask_area",
            ["--arguments", '{"clip_id":1,"mask_id":2,"shape":"rectangle","points":[{"x":0,"y":0}]}'],
            "`points` needs at least 2 and got 1.",
            {"clip_id": 1, "mask_id": 2, "shape": "rectangle", "points": [{"x": 0, "y": 0}]},
            "add_mask_area: `points` needs at least 2 and got 1."),
    Refused("the lane missing", "remove_gradient_stop", ["--sequence-id", "1", "--effect-id", "2", "--stop-id", "3"],
            "remove_gradient_stop requires --lane",
            {"sequence_id": 1, "effect_id": 2, "stop_id": 3},
            "remove_gradient_stop: `lane` is required."),
    Accepted("a definition is an object of any shape", "edit_mask",
             ["--arguments", '{"clip_id":4,"mask_id":5,"definition":{"version":1,"contours":[]}}'],
             {"clip_id": 4, "mask_id": 5, "definition": {"version": 1, "contours": []}}),
    Accepted("a gradient's settings need only its effect", "set_gradient",
             ["--sequence-id", "1", "--effect-id", "2", "--space", "oklab", "--dither", "true"],
             {"sequence_id": 1, "effect_id": 2, "space": "oklab", "dither": True}),
]

if __name__ == "__main__":
    main(ROWS)
