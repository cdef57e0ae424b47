"""The title and font tools' schemas at work on both paths: inclusive bounds, the layout and animation
enums, the mark and path item schemas, a missing required property, and calls that reach the editor."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

TITLE = ["--sequence-id", "1", "--clip", "2"]
TITLE_ARGS = {"sequence_id": 1, "clip_id": 2}

ROWS = [
    Refused("font_size above its maximum", "set_title_style", TITLE + ["--font-size", "2001"],
            "set_title_style: font_size must be between 1 and 2000",
            dict(TITLE_ARGS, font_size=2001),
            "set_title_style: `font_size` takes a number no larger than 2000, and got 2001."),
    Refused("marquee_speed at zero", "set_title_animation", TITLE + ["--marquee-speed", "0"],
            "set_title_animation: marquee_speed must be between 0.01 and 4",
            dict(TITLE_ARGS, marquee_speed=0),
            "set_title_animation: `marquee_speed` takes a number no smaller than 0.01, and got 0."),
    Refused("motion_seed past 32 bits", "set_title_animation", TITLE + ["--motion-seed", "4294967296"],
            "set_title_animation: motion_seed must be between 0 and 4294967295",
            dict(TITLE_ARGS, motion_seed=4294967296),
            "set_title_animation: `motion_seed` takes a whole number no larger than 4294967295, and got 4294967296."),
    # make_titles takes only two of the five layout presets.
    Refused("make_titles preset outside its two", "make_titles", TITLE + ["--preset", "centered_card"],
            "make_titles: preset must be subtitle, lower_third",
            dict(TITLE_ARGS, preset="centered_card"),
            "make_titles: `preset` takes one of subtitle, lower_third, and got `centered_card`."),
    Refused("mark_seconds entry past an hour", "set_title_animation",
            TITLE + ["--mark-second", "1.5", "--mark-second", "3601"],
            "set_title_animation: every entry in mark_seconds must be between 0 and 3600",
            dict(TITLE_ARGS, mark_seconds=[1.5, 3601]),
            "set_title_animation: `mark_seconds` item 2 takes a number no larger than 3600, and got 3601."),
    Refused("paths item not text", "import_font", ["--arguments", '{"paths":["/f/a.ttf",7]}'],
            "`paths` item 2 takes text, and got a whole number.",
            {"paths": ["/f/a.ttf", 7]}, "import_font: `paths` item 2 takes text, and got a whole number."),
    Refused("paths empty", "import_font", ["--arguments", '{"paths":[]}'],
            "`paths` needs at least 1 and got 0.",
            {"paths": []}, "import_font: `paths` needs at least 1 and got 0."),
    Refused("add_title without text", "add_title", ["--sequence-id", "1"], "add_title requires --text",
            {"sequence_id": 1}, "add_title: `text` is required."),
    Accepted("a marquee with the widest seed and offset", "set_title_animation",
             TITLE + ["--animation", "marquee", "--motion-seed", "4294967295",
                      "--motion-sync-offset-ticks", "-4611686018427387904",
                      "--mark-second", "0", "--mark-second", "3600", "--motion-skew-x", "-89"],
             dict(TITLE_ARGS, animation="marquee", motion_seed=4294967295,
                  motion_sync_offset_ticks=-4611686018427387904, mark_seconds=[0, 3600], motion_skew_x=-89)),
    Accepted("fonts into the root folder", "import_font", ["--paths", "/f/a.ttf", "--paths", "/f/b.otf",
                                                          "--bin-id", "0"],
             {"paths": ["/f/a.ttf", "/f/b.otf"], "bin_id": 0}),
]

if __name__ == "__main__":
    main(ROWS)
