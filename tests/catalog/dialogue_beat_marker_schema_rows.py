"""The dialogue, beat and marker tools' schemas at work on both paths: bounds, an enum, item schemas, a
missing required property, and calls that reach the editor, a marker offset pulling markers earlier among them."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("markers_per_beat below its minimum", "analyze_beats",
            ["--path", "/music.wav", "--markers-per-beat", "0.03125"],
            "analyze_beats: markers_per_beat must be between 0.0625 and 16",
            {"path": "/music.wav", "markers_per_beat": 0.03125},
            "analyze_beats: `markers_per_beat` takes a number no smaller than 0.0625, and got 0.03125."),
    # Negative offsets are admitted, down to one day earlier.
    Refused("offset_seconds beyond a day earlier", "add_markers",
            ["--sequence-id", "1", "--offset-seconds", "-86400.5"],
            "add_markers: offset_seconds must be -86400 or more",
            {"sequence_id": 1, "offset_seconds": -86400.5},
            "add_markers: `offset_seconds` takes a number no smaller than -86400, and got -86400.5."),
    Refused("kind outside its enum", "remove_markers", ["--sequence-id", "1", "--kind", "notes"],
            "remove_markers: kind must be editorial, beat, all",
            {"sequence_id": 1, "kind": "notes"},
            "remove_markers: `kind` takes one of editorial, beat, all, and got `notes`."),
    Refused("line_indices item below 0", "move_transcript_lines", ["--sequence-id", "1", "--line", "-1"],
            "move_transcript_lines: every entry in line_indices must be 0 or more",
            {"sequence_id": 1, "line_indices": [-1]},
            "move_transcript_lines: `line_indices` item 1 takes a whole number no smaller than 0, and got -1."),
    Refused("keep_ranges item without out_ticks", "remove_ums_and_silence",
            ["--sequence-id", "1", "--arguments", '{"keep_ranges":[{"in_ticks":0}]}'], "`out_ticks` is required.",
            {"sequence_id": 1, "keep_ranges": [{"in_ticks": 0}]}, "remove_ums_and_silence: `out_ticks` is required."),
    Refused("a clean-up option on a beat edit", "cut_on_beats",
            ["--sequence-id", "1", "--arguments", '{"apply":true}'],
            "There is no argument named `apply`. It takes: clip_ids, sequence_id.",
            {"sequence_id": 1, "apply": True},
            "cut_on_beats: There is no argument named `apply`. It takes: clip_ids, sequence_id."),
    Refused("set_media_beats without its analysis", "set_media_beats", ["--media-id", "2"],
            "set_media_beats requires --stream-index, --bpm, --confidence",
            {"media_id": 2, "ticks": []}, "set_media_beats: `stream_index` is required."),
    Accepted("markers pulled earlier", "add_markers",
             ["--sequence-id", "1", "--tick", "0", "--tick", "127008000000", "--offset-seconds", "-0.025",
              "--color", "5"],
             {"sequence_id": 1, "ticks": [0, 127008000000], "offset_seconds": -0.025, "color": 5}),
    # A stored tempo of 0 and an empty beat list are both valid.
    Accepted("an empty analysis stored", "set_media_beats",
             ["--media-id", "2", "--stream-index", "0", "--bpm", "0", "--confidence", "1"],
             {"media_id": 2, "stream_index": 0, "bpm": 0, "confidence": 1, "ticks": []}),
]

if __name__ == "__main__":
    main(ROWS)
