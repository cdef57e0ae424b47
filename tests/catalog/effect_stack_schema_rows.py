"""The effect stack tools' schemas at work on both paths: a slot bound, an enum, a keyframe inside a curve,
an open payload, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

MOVE = ["--sequence-id", "1", "--clip", "2", "--effect-id", "3"]

ROWS = [
    Refused("new_index past the last slot", "move_effect", MOVE + ["--new-index", "4096"],
            "move_effect: new_index must be between 0 and 4095",
            {"sequence_id": 1, "clip_id": 2, "effect_id": 3, "new_index": 4096},
            "move_effect: `new_index` takes a whole number no larger than 4095, and got 4096."),
    Refused("kind outside its enum", "set_favorite", ["--kind", "title", "--key", "x", "--favorite", "true"],
            "set_favorite: kind must be effect, look",
            {"kind": "title", "key": "x", "favorite": True},
            "set_favorite: `kind` takes one of effect, look, and got `title`."),
    Refused("a curve keyframe's handle past its bound", "set_effect_parameter_curve",
            ["--arguments", '{"sequence_id":1,"effect_id":2,"parameter":"Opacity",'
                            '"curve":{"keyframes":[{"value":1,"in_handle_x":1}]}}'],
            "`in_handle_x` takes a number no larger than 0.94999999999999996, and got 1.",
            {"sequence_id": 1, "effect_id": 2, "parameter": "Opacity",
             "curve": {"keyframes": [{"value": 1, "in_handle_x": 1}]}},
            "set_effect_parameter_curve: `in_handle_x` takes a number no larger than 0.94999999999999996, and got 1."),
    Refused("discrete_value is an object of any shape, never a list", "set_effect_parameter",
            ["--arguments", '{"sequence_id":1,"effect_id":2,"parameter":"Source","discrete_value":[1]}'],
            "`discrete_value` takes an object, and got a list.",
            {"sequence_id": 1, "effect_id": 2, "parameter": "Source", "discrete_value": [1]},
            "set_effect_parameter: `discrete_value` takes an object, and got a list."),
    Refused("interpolation missing", "set_effect_keyframe_interpolation", MOVE + ["--parameter", "Opacity"],
            "set_effect_keyframe_interpolation requires --interpolation",
            {"sequence_id": 1, "clip_id": 2, "effect_id": 3, "parameter": "Opacity"},
            "set_effect_keyframe_interpolation: `interpolation` is required."),
    Accepted("an audio effect on named clips", "add_effect",
             ["--sequence-id", "1", "--clip-id", "4", "--clip-id", "5", "--effect", "denoise"],
             {"sequence_id": 1, "clip_ids": [4, 5], "effect": "denoise"}),
    Accepted("a look's preset is any text, judged by the editor", "apply_look",
             ["--sequence-id", "1", "--preset", "not-a-catalog-slug"],
             {"sequence_id": 1, "preset": "not-a-catalog-slug"}),
    Accepted("any members in discrete_value, value at its bound", "set_effect_parameter",
             ["--sequence-id", "1", "--clip", "2", "--effect-id", "3", "--parameter", "Source",
              "--discrete-value", '{"reference":{"track_id":7},"note":[true]}', "--value", "1000000000"],
             {"sequence_id": 1, "clip_id": 2, "effect_id": 3, "parameter": "Source",
              "discrete_value": {"reference": {"track_id": 7}, "note": [True]}, "value": 1000000000}),
]

if __name__ == "__main__":
    main(ROWS)
