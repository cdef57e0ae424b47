"""The playback and preview tools' schemas at work on both paths: bounds, the encoding and binding enums,
properties a tool does not have, missing required properties, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("rate past 32", "set_playback", ["--rate", "32.5"],
            "set_playback: rate must be between -32 and 32",
            {"rate": 32.5}, "set_playback: `rate` takes a number no larger than 32, and got 32.5."),
    Refused("a fractional frame step", "step_frames", ["--frames", "1.5"],
            "--frames must be a whole number",
            {"frames": 1.5}, "step_frames: `frames` takes a whole number, and got a number."),
    Refused("frames below -100000", "step_frames", ["--frames", "-100001"],
            "step_frames: frames must be between -100000 and 100000",
            {"frames": -100001}, "step_frames: `frames` takes a whole number no smaller than -100000, and got -100001."),
    Refused("encoding outside its three", "set_preview_graphics_mode", ["--encoding", "h264"],
            "set_preview_graphics_mode: encoding must be automatic, gpu, cpu_lossless",
            {"encoding": "h264"},
            "set_preview_graphics_mode: `encoding` takes one of automatic, gpu, cpu_lossless, and got `h264`."),
    # Unlike its neighbours, skip silence is Program's alone.
    Refused("skip silence for a viewer", "set_skip_silence",
            ["--skip-silence", "true", "--arguments", '{"viewer":"source"}'],
            "There is no argument named `viewer`. It takes: skip_silence.",
            {"skip_silence": True, "viewer": "source"},
            "set_skip_silence: There is no argument named `viewer`. It takes: skip_silence."),
    Refused("pinned sequence 0", "open_viewer", ["--binding", "sequence", "--sequence-id", "0"],
            "--sequence-id must be a positive integer",
            {"binding": "sequence", "sequence_id": 0},
            "open_viewer: `sequence_id` takes a whole number no smaller than 1, and got 0."),
    Refused("binding without a panel", "set_viewer_binding", ["--binding", "source"],
            "set_viewer_binding requires --panel-id",
            {"binding": "source"}, "set_viewer_binding: `panel_id` is required."),
    Refused("loop without loop", "set_loop", ["--viewer", "program"], "set_loop requires --loop",
            {"viewer": "program"}, "set_loop: `loop` is required."),
    Accepted("reverse at full shuttle", "set_playback", ["--rate", "-32", "--playing", "true"],
             {"rate": -32, "playing": True}),
    # A panel name is plain text for the editor to judge; a sequence binding may leave the sequence out.
    Accepted("a sequence binding without a sequence", "set_viewer_binding",
             ["--panel-id", "viewer.12", "--binding", "sequence"], {"panel_id": "viewer.12", "binding": "sequence"}),
    Accepted("a zero step", "step_frames", ["--frames", "0"], {"frames": 0}),
]

if __name__ == "__main__":
    main(ROWS)
