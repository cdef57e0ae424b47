"""The clip appearance tools' schemas at work on both paths: a tile bound, a blend mode enum, a clip id
item, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

BLEND_MODES = ("normal, multiply, screen, overlay, darken, lighten, color_dodge, color_burn, hard_light, soft_light, "
               "difference, exclusion, add, subtract")

ROWS = [
    Refused("tile_u of zero", "set_uv_transform", ["--sequence-id", "1", "--tile-u", "0"],
            "set_uv_transform: tile_u must be between 0.01 and 100",
            {"sequence_id": 1, "tile_u": 0},
            "set_uv_transform: `tile_u` takes a number no smaller than 0.01, and got 0."),
    Refused("a blend mode in other letter case", "set_blend_mode", ["--sequence-id", "1", "--mode", "Multiply"],
            "set_blend_mode: mode must be " + BLEND_MODES,
            {"sequence_id": 1, "mode": "Multiply"},
            "set_blend_mode: `mode` takes one of " + BLEND_MODES + ", and got `Multiply`."),
    Refused("a clip id item below 1", "paste_attributes", ["--sequence-id", "1", "--clip-id", "0"],
            "paste_attributes: every entry in clip_ids must be 1 or more",
            {"sequence_id": 1, "clip_ids": [0]},
            "paste_attributes: `clip_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    Refused("copying needs one clip", "copy_attributes", ["--sequence-id", "1"],
            "copy_attributes requires --clip",
            {"sequence_id": 1},
            "copy_attributes: `clip_id` is required."),
    Refused("copying takes no clip list", "copy_attributes",
            ["--arguments", '{"sequence_id":1,"clip_id":2,"clip_ids":[3]}'],
            "There is no argument named `clip_ids`. It takes: clip_id, sequence_id.",
            {"sequence_id": 1, "clip_id": 2, "clip_ids": [3]},
            "copy_attributes: There is no argument named `clip_ids`. It takes: clip_id, sequence_id."),
    Accepted("every transform value at its bounds", "set_uv_transform",
             ["--sequence-id", "1", "--offset-u", "-10000", "--velocity-v", "10000", "--tile-v", "100",
              "--uv-rotation", "-36000", "--wrap", "mirror"],
             {"sequence_id": 1, "offset_u": -10000, "velocity_v": 10000, "tile_v": 100, "rotation": -36000,
              "wrap": "mirror"}),
    Accepted("a background colour is any text, judged by the editor", "set_clip_background",
             ["--sequence-id", "1", "--color-hex", "transparent"],
             {"sequence_id": 1, "color": "transparent"}),
]

if __name__ == "__main__":
    main(ROWS)
