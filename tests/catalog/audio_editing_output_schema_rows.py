"""The audio editing and output tools' schemas at work on both paths: bounds, the voice and channel enums, the
clip lists' item schema and caps, missing required properties, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

VOICES = "bella, jasper, luna, bruno, rosie, hugo, kiki, leo"

ROWS = [
    # duration_seconds is bounded even when timing does not use it; doubles print with 17 significant digits.
    Refused("duration_seconds below 0.2", "text_to_speech", ["--text", "Hi", "--duration-seconds", "0.1"],
            "text_to_speech: duration_seconds must be between 0.20000000000000001 and 600",
            {"text": "Hi", "duration_seconds": 0.1},
            "text_to_speech: `duration_seconds` takes a number no smaller than 0.20000000000000001, "
            "and got 0.10000000000000001."),
    Refused("add_sound_effect past 86400 seconds", "add_sound_effect",
            ["--sequence-id", "1", "--sound-id", "whoosh", "--time-seconds", "86400.5"],
            "add_sound_effect: time_seconds must be between 0 and 86400",
            {"sequence_id": 1, "sound_id": "whoosh", "time_seconds": 86400.5},
            "add_sound_effect: `time_seconds` takes a number no larger than 86400, and got 86400.5."),
    # Millisecond times of duck_under are whole numbers, unlike text_to_speech's sentence pause.
    Refused("a fractional attack_ms", "duck_under", ["--sequence-id", "1", "--attack-ms", "150.5"],
            "--attack-ms must be a whole number",
            {"sequence_id": 1, "attack_ms": 150.5},
            "duck_under: `attack_ms` takes a whole number, and got a number."),
    Refused("voice outside its eight", "text_to_speech", ["--text", "Hi", "--voice", "alice"],
            "text_to_speech: voice must be " + VOICES,
            {"text": "Hi", "voice": "alice"},
            "text_to_speech: `voice` takes one of " + VOICES + ", and got `alice`."),
    Refused("mute channel named by number", "set_clip_channel_mute",
            ["--sequence-id", "1", "--clip-id", "2", "--channel", "1", "--muted", "true"],
            "set_clip_channel_mute: channel must be left, right",
            {"sequence_id": 1, "clip_ids": [2], "channel": "1", "muted": True},
            "set_clip_channel_mute: `channel` takes one of left, right, and got `1`."),
    Refused("channel level above 8", "set_clip_channel_level",
            ["--sequence-id", "1", "--clip-id", "2", "--channel", "9", "--level", "1"],
            "set_clip_channel_level: channel must be between 1 and 8",
            {"sequence_id": 1, "clip_ids": [2], "channel": 9, "level": 1},
            "set_clip_channel_level: `channel` takes a whole number no larger than 8, and got 9."),
    Refused("normalize clip id 0", "normalize_loudness", ["--sequence-id", "1", "--clip-id", "0"],
            "normalize_loudness: every entry in clip_ids must be 1 or more",
            {"sequence_id": 1, "clip_ids": [0]},
            "normalize_loudness: `clip_ids` item 1 takes a whole number no smaller than 1, and got 0."),
    # The source list holds 256 clips where every other clip list here holds 4096.
    Refused("257 source clips", "animate_from_audio",
            ["--sequence-id", "1", "--clip", "2", "--parameter", "scale", "--range-min", "100",
             "--range-max", "120", "--arguments", '{"source_clip_ids":[%s]}' % ",".join(["3"] * 257)],
            "`source_clip_ids` takes at most 256 and got 257.",
            {"sequence_id": 1, "clip_id": 2, "parameter": "scale", "range_min": 100, "range_max": 120,
             "source_clip_ids": [3] * 257},
            "animate_from_audio: `source_clip_ids` takes at most 256 and got 257."),
    Refused("denoise without clips", "denoise", ["--sequence-id", "1"], "denoise requires --clip-id",
            {"sequence_id": 1}, "denoise: `clip_ids` is required."),
    Refused("animate without range_max", "animate_from_audio",
            ["--sequence-id", "1", "--clip", "2", "--parameter", "scale", "--range-min", "100"],
            "animate_from_audio requires --range-max",
            {"sequence_id": 1, "clip_id": 2, "parameter": "scale", "range_min": 100},
            "animate_from_audio: `range_max` is required."),
    Refused("denoise_state with a property", "denoise_state", ["--arguments", '{"verbose":true}'],
            "There is no argument named `verbose`. This tool takes none.",
            {"verbose": True}, "denoise_state: There is no argument named `verbose`. This tool takes none."),
    # A dip: range_max below range_min, both at the ends of their range.
    Accepted("a dip driven by loudness", "animate_from_audio",
             ["--sequence-id", "1", "--clip", "2", "--parameter", "opacity", "--range-min", "1000000000",
              "--range-max", "-1000000000", "--drive", "loudness", "--keys-per-second", "60",
              "--source-clip-id", "3", "--source-clip-id", "4"],
             {"sequence_id": 1, "clip_id": 2, "parameter": "opacity", "range_min": 1000000000,
              "range_max": -1000000000, "drive": "loudness", "keys_per_second": 60, "source_clip_ids": [3, 4]}),
    # The empty device id is System Default.
    Accepted("System Default", "set_audio_output", ["--device-id", ""], {"device_id": ""}),
    Accepted("speech at the ends of its ranges", "text_to_speech",
             ["--text", "Hello there.", "--voice", "leo", "--speed", "0.5", "--sentence-pause-ms", "150.5",
              "--gain-db", "-24", "--place", "false"],
             {"text": "Hello there.", "voice": "leo", "speed": 0.5, "sentence_pause_ms": 150.5, "gain_db": -24,
              "place": False}),
]

if __name__ == "__main__":
    main(ROWS)
