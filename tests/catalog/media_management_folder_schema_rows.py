"""The media management and folder tools' schemas at work on both paths: bounds, an enum, an item schema, a
missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

ROWS = [
    Refused("label_color above its maximum", "set_media_label_color", ["--media-ids", "4", "--label-color", "10"],
            "set_media_label_color: label_color must be between 0 and 9",
            {"media_ids": [4], "label_color": 10},
            "set_media_label_color: `label_color` takes a whole number no larger than 9, and got 10."),
    # The pinned audio stream starts at -1, one below every other stream index.
    Refused("audio_stream_index below -1", "interpret_footage", ["--audio-stream-index", "-2"],
            "interpret_footage: audio_stream_index must be between -1 and 64",
            {"audio_stream_index": -2},
            "interpret_footage: `audio_stream_index` takes a whole number no smaller than -1, and got -2."),
    Refused("rotation outside its enum", "interpret_footage", ["--rotation", "clockwise45"],
            "interpret_footage: rotation must be source, none, clockwise90, clockwise180, clockwise270",
            {"rotation": "clockwise45"},
            "interpret_footage: `rotation` takes one of source, none, clockwise90, clockwise180, clockwise270, "
            "and got `clockwise45`."),
    Refused("sequence_ids item below 1", "move_to_folder", ["--destination-bin-id", "2", "--sequence-ids", "0"],
            "move_to_folder: every entry in sequence_ids must be 1 or more",
            {"destination_bin_id": 2, "sequence_ids": [0]},
            "move_to_folder: `sequence_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    Refused("bin_ids empty", "move_to_folder", ["--destination-bin-id", "2", "--arguments", '{"bin_ids":[]}'],
            "`bin_ids` needs at least 1 and got 0.",
            {"destination_bin_id": 2, "bin_ids": []}, "move_to_folder: `bin_ids` needs at least 1 and got 0."),
    Refused("bin_id missing", "rename_folder", ["--name", "Selects"], "rename_folder requires --bin-id",
            {"name": "Selects"}, "rename_folder: `bin_id` is required."),
    Accepted("an interpretation at the edges of its ranges", "interpret_footage",
             ["--media-ids", "7", "--pixel-aspect", "0.1", "--audio-stream-index", "-1", "--color-range", "full"],
             {"media_ids": [7], "pixel_aspect": 0.1, "audio_stream_index": -1, "color_range": "full"}),
    Accepted("a label cleared", "set_media_label_color", ["--media-ids", "3", "--media-ids", "5", "--label-color", "0"],
             {"media_ids": [3, 5], "label_color": 0}),
]

if __name__ == "__main__":
    main(ROWS)
