"""The capture, narration and teleprompter tools' schemas at work on both paths: source box and crop bounds,
whole-number settings, the kind, action and take-result enums, missing required properties, and calls that
reach the editor. These tools take no arrays. A check over the listing holds every tool their property texts
send an agent to to a tool of the catalog."""
import json
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, run_table  # noqa: E402
from zorvtest import run_zorv  # noqa: E402

KINDS = "screen, window, camera, microphone, system_audio, application_audio, stream"
ACTIONS = "open, close, toggle_edit, toggle_fullscreen, start, pause, restart, seek"
GROUP = ("narrate_", "teleprompter_", "capture_")

ROWS = [
    Refused("crop past 0.9", "capture_configure_source", ["--id", "1", "--crop-left", "0.91"],
            "capture_configure_source: crop_left must be between 0 and 0.90000000000000002",
            {"id": 1, "crop_left": 0.91},
            "capture_configure_source: `crop_left` takes a number no larger than 0.90000000000000002, "
            "and got 0.91000000000000003."),
    Refused("box narrower than 0.05", "capture_configure_source", ["--id", "1", "--box-width", "0.04"],
            "capture_configure_source: box_width must be between 0.050000000000000003 and 1",
            {"id": 1, "box_width": 0.04},
            "capture_configure_source: `box_width` takes a number no smaller than 0.050000000000000003, "
            "and got 0.040000000000000001."),
    Refused("source id 0", "capture_remove_source", ["--id", "0"], "capture_remove_source: id must be 1 or more",
            {"id": 0}, "capture_remove_source: `id` takes a whole number no smaller than 1, and got 0."),
    Refused("alignment past 500 ms", "narrate_configure", ["--alignment-offset-ms", "501"],
            "narrate_configure: alignment_offset_ms must be between -500 and 500",
            {"alignment_offset_ms": 501},
            "narrate_configure: `alignment_offset_ms` takes a whole number no larger than 500, and got 501."),
    # The new sequence's frame has its own floor: 0 keeps a source's size, but a sequence is at least 16 wide.
    Refused("destination width below 16", "capture_set_destination", ["--width", "15"],
            "capture_set_destination: width must be between 16 and 16384",
            {"width": 15},
            "capture_set_destination: `width` takes a whole number no smaller than 16, and got 15."),
    Refused("kind outside its seven", "capture_add_source", ["--kind", "usb"],
            "capture_add_source: kind must be " + KINDS,
            {"kind": "usb"}, "capture_add_source: `kind` takes one of " + KINDS + ", and got `usb`."),
    Refused("action outside its eight", "teleprompter_control", ["--action", "rewind"],
            "teleprompter_control: action must be " + ACTIONS,
            {"action": "rewind"}, "teleprompter_control: `action` takes one of " + ACTIONS + ", and got `rewind`."),
    Refused("take result outside keep and discard", "capture_finish", ["--result", "maybe"],
            "capture_finish: result must be keep, discard",
            {"result": "maybe"}, "capture_finish: `result` takes one of keep, discard, and got `maybe`."),
    Refused("narrate_finish without a result", "narrate_finish", [], "narrate_finish requires --result",
            {}, "narrate_finish: `result` is required."),
    Refused("move without new_index", "capture_move_source", ["--id", "1"], "capture_move_source requires --new-index",
            {"id": 1}, "capture_move_source: `new_index` is required."),
    Accepted("every edge of a source at its inclusive bound", "capture_configure_source",
             ["--id", "1", "--crop-bottom", "0.9", "--box-x", "0", "--box-height", "0.05", "--gain-db", "-96",
              "--width", "0", "--frame-rate", "240", "--scale-mode", "stretch", "--track", "new"],
             {"id": 1, "crop_bottom": 0.9, "box_x": 0, "box_height": 0.05, "gain_db": -96, "width": 0,
              "frame_rate": 240, "scale_mode": "stretch", "track": "new"}),
    Accepted("a narration take with the widest overrides", "narrate_start",
             ["--count-in", "3", "--alignment-offset-ms", "-500", "--audio-input", "none"],
             {"count_in_seconds": 3, "alignment_offset_ms": -500, "audio_input": "none"}),
    # word_index is a number, so a position between two words passes.
    Accepted("seek to a fractional word", "teleprompter_control", ["--action", "seek", "--word-index", "2.5"],
             {"action": "seek", "word_index": 2.5}),
]


def tools_named_in_texts_exist():
    """Every 'from <tool>' in a property text of these tools names a tool of the catalog, so an agent sent
    there finds it (a source's id is read from capture_status)."""
    with tempfile.TemporaryDirectory(prefix="zorv-schema-") as data:
        rc, out, err = run_zorv(["tools", "--json"], data_dir=data)
    listing = json.loads(out.decode("utf-8"))
    tools = listing["tools"] if isinstance(listing, dict) else listing
    names = {tool["name"] for tool in tools}
    missing, sent = [], set()
    for tool in tools:
        if not tool["name"].startswith(GROUP):
            continue
        for name, schema in tool["inputSchema"].get("properties", {}).items():
            for target in re.findall(r"\bfrom ([a-z]+(?:_[a-z]+)+)\b", schema.get("description", "")):
                sent.add(target)
                if target not in names:
                    missing.append(f"{tool['name']}.{name} -> {target}")
    ok = rc == 0 and not missing and "capture_status" in sent
    print(("ok   " if ok else "FAIL ") + "property texts send agents only to catalog tools" +
          ("" if ok else f": {rc} {missing} {sorted(sent)}"))
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(run_table(ROWS) | tools_named_in_texts_exist())
