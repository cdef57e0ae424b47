"""The transcript and caption tools' schemas at work on both paths: bounds, the caption animation and style
preset enums, the clip id item schema, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

CAPTION_ANIMATIONS = ("still, type_on, reveal_by_unit, pop, bounce, slide_up, word_pop, word_wave, word_tumble, "
                      "skew_slide, shear_snap, jelly_morph, cute_hop, heartbeat, rainbow_morph, candy_pop, "
                      "confetti_toss, neon_pulse")
STYLE_PRESETS = ("broadcast, open_caption, newsroom, bold_social, minimal, spoken, spoken_pop, line_pulse, upper_run, "
                 "clear, quiet_panel, editorial, signal, word_focus, soft_pulse, ink_label, studio, violet_line, "
                 "word_step, running_line, warm_voice")

ROWS = [
    Refused("max_lines above its maximum", "set_caption_rules", ["--max-lines", "5"],
            "set_caption_rules: max_lines must be between 1 and 4",
            {"max_lines": 5}, "set_caption_rules: `max_lines` takes a whole number no larger than 4, and got 5."),
    # A bound without a short binary form prints with seventeen significant digits on both paths.
    Refused("side_margin_fraction above its maximum", "set_caption_style", ["--side-margin-fraction", "0.5"],
            "set_caption_style: side_margin_fraction must be between -1 and 0.40000000000000002",
            {"side_margin_fraction": 0.5},
            "set_caption_style: `side_margin_fraction` takes a number no larger than 0.40000000000000002, "
            "and got 0.5."),
    # Captions take the title animations without marquee.
    Refused("caption animation marquee", "set_caption_style", ["--animation", "marquee"],
            "set_caption_style: animation must be " + CAPTION_ANIMATIONS,
            {"animation": "marquee"},
            "set_caption_style: `animation` takes one of " + CAPTION_ANIMATIONS + ", and got `marquee`."),
    Refused("transcribe style_preset outside the caption styles", "transcribe",
            ["--sequence-id", "1", "--style-preset", "loud"],
            "transcribe: style_preset must be " + STYLE_PRESETS,
            {"sequence_id": 1, "style_preset": "loud"},
            "transcribe: `style_preset` takes one of " + STYLE_PRESETS + ", and got `loud`."),
    Refused("target clip id of 0", "add_captions", ["--sequence-id", "1", "--target-clip-id", "4",
                                                    "--target-clip-id", "0"],
            "add_captions: every entry in target_clip_ids must be 1 or more",
            {"sequence_id": 1, "target_clip_ids": [4, 0]},
            "add_captions: `target_clip_ids` item 2 takes a whole number no smaller than 1, and got 0."),
    Refused("empty target list", "transcribe_resolve", ["--arguments", '{"action":"discard","target_clip_ids":[]}'],
            "`target_clip_ids` needs at least 1 and got 0.",
            {"action": "discard", "target_clip_ids": []},
            "transcribe_resolve: `target_clip_ids` needs at least 1 and got 0."),
    Refused("cue edit without an operation", "edit_transcript_cue",
            ["--sequence-id", "1", "--clip", "2", "--cue-index", "0"],
            "edit_transcript_cue requires --operation",
            {"sequence_id": 1, "clip_id": 2, "cue_index": 0}, "edit_transcript_cue: `operation` is required."),
    Refused("resolve without an action", "transcribe_resolve", [], "transcribe_resolve requires --action",
            {}, "transcribe_resolve: `action` is required."),
    Accepted("rules with a fractional reading speed", "set_caption_rules",
             ["--max-chars-per-second", "12.5", "--min-gap-ms", "0", "--max-lines", "4"],
             {"max_chars_per_second": 12.5, "min_gap_ms": 0, "max_lines": 4}),
    Accepted("the sequence's own style from the first transcript row", "set_captions",
             ["--style-id", "0", "--source-track-id", "0", "--enabled"],
             {"style_id": 0, "source_track_id": 0, "enabled": True}),
]

if __name__ == "__main__":
    main(ROWS)
