"""The Graphics tools' schemas at work on both paths: bounds, enums, the collections item schema and its
uniqueness, a nested curve, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

COLLECTIONS = ("effects, effect_presets, looks, transitions, transition_packages, title_layouts, graphics, "
               "graphic_sounds, particles, backdrops, gradient_presets, caption_styles, title_animations")

ROWS = [
    Refused("node_limit above its maximum", "inspect_lottie", ["--node-limit", "257"],
            "inspect_lottie: node_limit must be between 1 and 256",
            {"node_limit": 257}, "inspect_lottie: `node_limit` takes a whole number no larger than 256, and got 257."),
    # The two duration forms have different minimums: 0 seconds passes, 0 ticks does not.
    Refused("duration_ticks below its minimum", "add_blank_clip", ["--sequence-id", "1", "--duration-ticks", "0"],
            "add_blank_clip: duration_ticks must be 1 or more",
            {"sequence_id": 1, "duration_ticks": 0},
            "add_blank_clip: `duration_ticks` takes a whole number no smaller than 1, and got 0."),
    Refused("tier outside its enum", "place_smart_clip", ["--tier", "stickers", "--slug", "x"],
            "place_smart_clip: tier must be titles, packages, backdrops, particles, title_motion",
            {"tier": "stickers", "slug": "x"},
            "place_smart_clip: `tier` takes one of titles, packages, backdrops, particles, title_motion, "
            "and got `stickers`."),
    Refused("tier missing", "place_smart_clip", ["--slug", "x"], "place_smart_clip requires --tier",
            {"slug": "x"}, "place_smart_clip: `tier` is required."),
    Refused("collections item outside the keys", "visual_catalog", ["--collections", "looks", "--collections", "fonts"],
            "`collections` item 2 takes one of " + COLLECTIONS + ", and got `fonts`.",
            {"collections": ["looks", "fonts"]},
            "visual_catalog: `collections` item 2 takes one of " + COLLECTIONS + ", and got `fonts`."),
    Refused("collections naming a key twice", "visual_catalog", ["--collections", "looks", "--collections", "looks"],
            '`collections` lists "looks" more than once.',
            {"collections": ["looks", "looks"]}, 'visual_catalog: `collections` lists "looks" more than once.'),
    Refused("curve keyframe with an unknown interpolation", "set_generated_parameter_curve",
            ["--sequence-id", "1", "--clip", "2", "--parameter", "Speed",
             "--curve-json", '{"keyframes":[{"value":1,"interpolation":"cubic"}]}'],
            "`interpolation` takes one of hold, linear, bezier, and got `cubic`.",
            {"sequence_id": 1, "clip_id": 2, "parameter": "Speed",
             "curve": {"keyframes": [{"value": 1, "interpolation": "cubic"}]}},
            "set_generated_parameter_curve: `interpolation` takes one of hold, linear, bezier, and got `cubic`."),
    Refused("generated value above its maximum", "set_generated_parameter",
            ["--sequence-id", "1", "--clip", "2", "--parameter", "Speed", "--value", "1000000001"],
            "set_generated_parameter: value must be between -1000000000 and 1000000000",
            {"sequence_id": 1, "clip_id": 2, "parameter": "Speed", "value": 1000000001},
            "set_generated_parameter: `value` takes a number no larger than 1000000000, and got 1000000001."),
    # A reset takes no value field, so a value sent with it is refused rather than ignored.
    Refused("reset with a value field", "reset_graphic_parameter",
            ["--arguments", '{"sequence_id":1,"clip_id":2,"parameter_id":"Title","text_value":"x"}'],
            "There is no argument named `text_value`. It takes: clip_id, parameter_id, sequence_id.",
            {"sequence_id": 1, "clip_id": 2, "parameter_id": "Title", "text_value": "x"},
            "reset_graphic_parameter: There is no argument named `text_value`. It takes: clip_id, parameter_id, "
            "sequence_id."),
    # An empty media slot is 0, below what a media id otherwise admits.
    Accepted("an emptied media slot and a far point", "set_graphic_parameter",
             ["--sequence-id", "1", "--clip", "2", "--parameter-id", "Slot", "--media-id", "0",
              "--point-x", "-1000000000"],
             {"sequence_id": 1, "clip_id": 2, "parameter_id": "Slot", "media_id": 0, "point_x": -1000000000}),
    Accepted("some collections at summary detail", "visual_catalog",
             ["--collections", "title_animations", "--collections", "effects", "--detail", "summary"],
             {"collections": ["title_animations", "effects"], "detail": "summary"}),
]

if __name__ == "__main__":
    main(ROWS)
