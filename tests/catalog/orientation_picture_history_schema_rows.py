"""The orientation and picture tools' schemas at work on both paths: width and page bounds, a format value, a
missing required property, a tool that takes no arguments, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("a filmstrip narrower than its minimum", "clip_filmstrip_image",
            ["--sequence-id", "1", "--clip", "2", "--max-width", "100"],
            "clip_filmstrip_image: max_width must be between 128 and 3840",
            {"sequence_id": 1, "clip_id": 2, "max_width": 100},
            "clip_filmstrip_image: `max_width` takes a whole number no smaller than 128, and got 100."),
    Refused("a clip page above its maximum", "sequence_state", ["--include-clips", "--clip-limit", "101"],
            "sequence_state: clip_limit must be between 1 and 100",
            {"include_clips": True, "clip_limit": 101},
            "sequence_state: `clip_limit` takes a whole number no larger than 100, and got 101."),
    Refused("a picture format outside its values", "ui_snapshot", ["--format", "gif"],
            "ui_snapshot: format must be jpeg, png",
            {"format": "gif"}, "ui_snapshot: `format` takes one of jpeg, png, and got `gif`."),
    Refused("slug missing", "catalog_poster_image", ["--tier", "titles"], "catalog_poster_image requires --slug",
            {"tier": "titles"}, "catalog_poster_image: `slug` is required."),
    Refused("undo takes nothing", "undo", ["--arguments", '{"steps":2}'],
            "There is no argument named `steps`. This tool takes none.",
            {"steps": 2}, "undo: There is no argument named `steps`. This tool takes none."),
    Accepted("a poster narrower than a filmstrip may be", "media_poster_image",
             ["--media-id", "3", "--max-width", "100"], {"media_id": 3, "max_width": 100}),
    Accepted("the last clip page", "sequence_state",
             ["--sequence-id", "2", "--include-clips", "--clip-offset", "100000000", "--clip-limit", "100"],
             {"sequence_id": 2, "include_clips": True, "clip_offset": 100000000, "clip_limit": 100}),
]

if __name__ == "__main__":
    main(ROWS)
