"""The navigation, marks and selection tools' schemas at work on both paths: a time bound, the tool names, the
snap targets' items and count, the selection's count, what each marks tool requires and takes, and calls that
reach the editor."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

TOO_MANY_CLIPS = {"sequence_id": 1, "clip_ids": list(range(1, 4098))}

ROWS = [
    Refused("a time before zero", "set_work_area", ["--sequence-id", "1", "--in-ticks", "-1"],
            "set_work_area: in_ticks must be 0 or more",
            {"sequence_id": 1, "in_ticks": -1},
            "set_work_area: `in_ticks` takes a whole number no smaller than 0, and got -1."),
    Refused("a tool outside the thirteen", "set_editor_tool", ["--tool", "razor"],
            "set_editor_tool: tool must be selection, select_forward, select_backward, ripple, roll, time_stretch, "
            "split, slip, slide, pen, hand, zoom, type",
            {"tool": "razor"},
            "set_editor_tool: `tool` takes one of selection, select_forward, select_backward, ripple, roll, "
            "time_stretch, split, slip, slide, pen, hand, zoom, type, and got `razor`."),
    Refused("a snap target outside its values", "configure_timeline", ["--snap-target", "beats"],
            "`snap_targets` item 1 takes one of clip_edges, playhead, markers, work_area, sequence_start, and got "
            "`beats`.",
            {"snap_targets": ["beats"]},
            "configure_timeline: `snap_targets` item 1 takes one of clip_edges, playhead, markers, work_area, "
            "sequence_start, and got `beats`."),
    Refused("six snap targets", "configure_timeline", ["--snap-target", "playhead"] * 6,
            "`snap_targets` takes at most 5 and got 6.",
            {"snap_targets": ["playhead"] * 6}, "configure_timeline: `snap_targets` takes at most 5 and got 6."),
    Refused("a selection of 4097 clips", "select_clips", ["--arguments", json.dumps(TOO_MANY_CLIPS)],
            "`clip_ids` takes at most 4096 and got 4097.",
            TOO_MANY_CLIPS, "select_clips: `clip_ids` takes at most 4096 and got 4097."),
    Refused("sequence marks need the sequence", "set_sequence_marks", ["--operation", "set_in"],
            "set_sequence_marks requires --sequence-id",
            {"operation": "set_in"}, "set_sequence_marks: `sequence_id` is required."),
    Refused("sequence marks take no media", "set_sequence_marks",
            ["--arguments", '{"sequence_id":1,"operation":"set_in","media_id":3}'],
            "There is no argument named `media_id`. It takes: at_seconds, at_ticks, in_seconds, in_ticks, operation, "
            "out_seconds, out_ticks, sequence_id.",
            {"sequence_id": 1, "operation": "set_in", "media_id": 3},
            "set_sequence_marks: There is no argument named `media_id`. It takes: at_seconds, at_ticks, in_seconds, "
            "in_ticks, operation, out_seconds, out_ticks, sequence_id."),
    Accepted("source marks with the operation alone", "set_source_marks", ["--operation", "clear_both"],
             {"operation": "clear_both"}),
    # The command line sends an empty list for a required list that may be empty, which clears the selection.
    Accepted("an empty selection", "select_clips", ["--sequence-id", "1"], {"sequence_id": 1, "clip_ids": []}),
    Accepted("repeated snap targets", "configure_timeline", ["--snap-target", "playhead", "--snap-target", "playhead"],
             {"snap_targets": ["playhead", "playhead"]}),
]

if __name__ == "__main__":
    main(ROWS)
