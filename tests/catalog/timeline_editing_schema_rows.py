"""The timeline editing tools' schemas at work on both paths: offset bounds, each tool's own mode values, the
clip list's item schema, a missing required list, the two twin builders' names, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("seconds offset above its bound", "slide_clips",
            ["--sequence-id", "1", "--clip-id", "2", "--delta-seconds", "100000.5"],
            "slide_clips: delta_seconds must be between -100000 and 100000",
            {"sequence_id": 1, "clip_ids": [2], "delta_seconds": 100000.5},
            "slide_clips: `delta_seconds` takes a number no larger than 100000, and got 100000.5."),
    Refused("a move mode that paste does not take", "paste_clips", ["--sequence-id", "1", "--mode", "refuse"],
            "paste_clips: mode must be overwrite, insert",
            {"sequence_id": 1, "mode": "refuse"},
            "paste_clips: `mode` takes one of overwrite, insert, and got `refuse`."),
    Refused("a clip id below 1", "move_clips", ["--sequence-id", "1", "--clip-id", "0"],
            "move_clips: every entry in clip_ids must be 1 or more",
            {"sequence_id": 1, "clip_ids": [0]},
            "move_clips: `clip_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    Refused("clip_ids missing although its text speaks of the selection", "move_clips", ["--sequence-id", "1"],
            "move_clips requires --clip-id",
            {"sequence_id": 1}, "move_clips: `clip_ids` is required."),
    Refused("copy has no ripple", "copy_clips", ["--arguments", '{"sequence_id":1,"ripple":true}'],
            "There is no argument named `ripple`. It takes: clip_ids, in_seconds, in_ticks, include_linked, "
            "out_seconds, out_ticks, sequence_id, track_ids, use_marks.",
            {"sequence_id": 1, "ripple": True},
            "copy_clips: There is no argument named `ripple`. It takes: clip_ids, in_seconds, in_ticks, "
            "include_linked, out_seconds, out_ticks, sequence_id, track_ids, use_marks."),
    Refused("a slide offset sent to slip", "slip_clips", ["--arguments", '{"sequence_id":1,"clip_ids":[2],'
                                                                         '"delta_ticks":5}'],
            "There is no argument named `delta_ticks`. It takes: clip_ids, include_linked, sequence_id, "
            "source_delta_seconds, source_delta_ticks.",
            {"sequence_id": 1, "clip_ids": [2], "delta_ticks": 5},
            "slip_clips: There is no argument named `delta_ticks`. It takes: clip_ids, include_linked, sequence_id, "
            "source_delta_seconds, source_delta_ticks."),
    Accepted("a nudge at its lower bound", "nudge_clips",
             ["--sequence-id", "1", "--clip-id", "4", "--clip-id", "5", "--frames", "-1000000"],
             {"sequence_id": 1, "clip_ids": [4, 5], "frames": -1000000}),
    Accepted("a move by the most negative offset", "move_clips",
             ["--sequence-id", "1", "--clip-id", "4", "--delta-ticks", "-4611686018427387904", "--mode", "insert"],
             {"sequence_id": 1, "clip_ids": [4], "delta_ticks": -4611686018427387904, "mode": "insert"}),
    Accepted("a rippled cut of the marked range", "cut_clips", ["--sequence-id", "1", "--use-marks", "--ripple"],
             {"sequence_id": 1, "use_marks": True, "ripple": True}),
]

if __name__ == "__main__":
    main(ROWS)
