"""The sequence and track tools' schemas at work on both paths: the two sample-rate ranges, a flag name, the
nested clip list's items and count, a missing required property, the pair that takes no kind, and calls that
reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("a sample rate only the settings take", "create_sequence", ["--sample-rate", "384000"],
            "create_sequence: sample_rate must be between 8000 and 192000",
            {"sample_rate": 384000},
            "create_sequence: `sample_rate` takes a whole number no larger than 192000, and got 384000."),
    Refused("a row taller than its maximum", "set_track_height",
            ["--sequence-id", "1", "--track-id", "2", "--track-height", "2000.5"],
            "set_track_height: height must be between 0 and 2000",
            {"sequence_id": 1, "track_id": 2, "height": 2000.5},
            "set_track_height: `height` takes a number no larger than 2000, and got 2000.5."),
    Refused("a flag outside its values", "set_track_flag",
            ["--sequence-id", "1", "--track-id", "2", "--flag", "hidden", "--state", "true"],
            "set_track_flag: flag must be enabled, locked, sync_locked, muted, soloed, targeted",
            {"sequence_id": 1, "track_id": 2, "flag": "hidden", "state": True},
            "set_track_flag: `flag` takes one of enabled, locked, sync_locked, muted, soloed, targeted, and got "
            "`hidden`."),
    Refused("a nested clip id below 1", "sync_nested_clips", ["--clip-id", "0"],
            "sync_nested_clips: every entry in clip_ids must be 1 or more",
            {"clip_ids": [0]},
            "sync_nested_clips: `clip_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    Refused("an empty nested clip list", "sync_nested_clips", ["--arguments", '{"clip_ids":[]}'],
            "`clip_ids` needs at least 1 and got 0.",
            {"clip_ids": []}, "sync_nested_clips: `clip_ids` needs at least 1 and got 0."),
    Refused("height missing", "set_track_height", ["--sequence-id", "1", "--track-id", "2"],
            "set_track_height requires --track-height",
            {"sequence_id": 1, "track_id": 2}, "set_track_height: `height` is required."),
    Refused("a pair takes no kind", "add_track_pair", ["--arguments", '{"sequence_id":1,"kind":"video"}'],
            "There is no argument named `kind`. It takes: sequence_id.",
            {"sequence_id": 1, "kind": "video"},
            "add_track_pair: There is no argument named `kind`. It takes: sequence_id."),
    Accepted("settings past the new sequence's ranges", "set_sequence_settings",
             ["--sequence-id", "1", "--sample-rate", "384000", "--frame-rate", "24.5", "--preview-divisor", "3"],
             {"sequence_id": 1, "sample_rate": 384000, "frame_rate": 24.5, "preview_divisor": 3}),
    Accepted("a fractional row height", "set_track_height",
             ["--sequence-id", "1", "--track-id", "2", "--track-height", "120.5"],
             {"sequence_id": 1, "track_id": 2, "height": 120.5}),
]

if __name__ == "__main__":
    main(ROWS)
