"""The export tools' schemas at work on both paths: the forty shared options refusing alike in the three tools
that carry them, bounds, enums, missing required properties, and calls that reach the editor. These tools
take no arrays."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

OUT = "/renders/cut.gif"
# The leading properties each carrier of the export options needs before an option can be judged.
CARRIERS = {"export_sequence": {"output_path": OUT}, "validate_export": {"output_path": OUT}, "export_settings": {}}


def flags(arguments):
    return [part for name, value in arguments.items() for part in ("--" + name.replace("_", "-"), str(value))]


ROWS = [
    *[Refused(f"{tool}: gif_loop below -1", tool, flags(lead) + ["--gif-loop", "-2"],
              f"{tool}: gif_loop must be between -1 and 65535", dict(lead, gif_loop=-2),
              f"{tool}: `gif_loop` takes a whole number no smaller than -1, and got -2.")
      for tool, lead in CARRIERS.items()],
    # Other options take 0 for automatic; the audio bit rate does not.
    Refused("audio bit rate below 8", "validate_export", flags(CARRIERS["validate_export"]) +
            ["--audio-bit-rate-kbps", "7"], "validate_export: audio_bit_rate_kbps must be between 8 and 1536",
            dict(CARRIERS["validate_export"], audio_bit_rate_kbps=7),
            "validate_export: `audio_bit_rate_kbps` takes a whole number no smaller than 8, and got 7."),
    Refused("width past 16384", "export_settings", ["--width", "16385"],
            "export_settings: width must be between 16 and 16384",
            {"width": 16385}, "export_settings: `width` takes a whole number no larger than 16384, and got 16385."),
    Refused("rules clip 0", "export_settings", ["--rules-clip-id", "0"],
            "export_settings: rules_clip_id must be 1 or more", {"rules_clip_id": 0},
            "export_settings: `rules_clip_id` takes a whole number no smaller than 1, and got 0."),
    # The seconds form stops at a day; the ticks form has no upper bound.
    Refused("frame past a day in seconds", "export_frame", ["--path", "/f.png", "--at-seconds", "86400.5"],
            "export_frame: at_seconds must be between 0 and 86400",
            {"path": "/f.png", "at_seconds": 86400.5},
            "export_frame: `at_seconds` takes a number no larger than 86400, and got 86400.5."),
    Refused("encoder outside its three", "export_sequence", flags(CARRIERS["export_sequence"]) + ["--encoder", "gpu"],
            "export_sequence: encoder must be automatic, hardware, software",
            dict(CARRIERS["export_sequence"], encoder="gpu"),
            "export_sequence: `encoder` takes one of automatic, hardware, software, and got `gpu`."),
    Refused("chroma sampling outside its four", "export_settings", ["--video-chroma-subsampling", "4:1:1"],
            "export_settings: video_chroma_subsampling must be automatic, 4:2:0, 4:2:2, 4:4:4",
            {"video_chroma_subsampling": "4:1:1"},
            "export_settings: `video_chroma_subsampling` takes one of automatic, 4:2:0, 4:2:2, 4:4:4, and got "
            "`4:1:1`."),
    Refused("export without output_path", "export_sequence", ["--format-id", "gif"],
            "export_sequence requires --output-path", {"format_id": "gif"},
            "export_sequence: `output_path` is required."),
    Refused("frame without path", "export_frame", ["--at-seconds", "1"], "export_frame requires --path",
            {"at_seconds": 1}, "export_frame: `path` is required."),
    # Inclusive ends, the zeros that mean automatic, and rules that only the texts state (a 45 degree turn, an
    # odd width without a height, a 9-bit depth) all pass the schema for the editor to judge.
    Accepted("a GIF at the ends of its ranges", "export_sequence",
             flags(CARRIERS["export_sequence"]) +
             ["--format-id", "gif", "--gif-loop", "-1", "--gif-colors", "256", "--gif-dither", "floyd_steinberg",
              "--rotation-degrees", "45", "--width", "17", "--video-bit-depth", "9", "--video-level", "0",
              "--audio-sample-rate", "192000", "--subtitle-source-track-id", "0"],
             dict(CARRIERS["export_sequence"], format_id="gif", gif_loop=-1, gif_colors=256,
                  gif_dither="floyd_steinberg", rotation_degrees=45, width=17, video_bit_depth=9, video_level=0,
                  audio_sample_rate=192000, subtitle_source_track_id=0)),
    Accepted("the settings the dialog would open with", "export_settings", [], {}),
    Accepted("a frame a day in by seconds, and far past that in ticks", "export_frame",
             ["--path", "/f.png", "--at-seconds", "86400", "--at-ticks", "254016000000000000"],
             {"path": "/f.png", "at_seconds": 86400, "at_ticks": 254016000000000000}),
]

if __name__ == "__main__":
    main(ROWS)
