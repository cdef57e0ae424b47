"""The transition tools' schemas at work on both paths: bounds, the type and alignment enums, missing
required properties, and calls that reach the editor. These tools take no arrays."""
import os
import sys

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from schema_rows import Accepted, Refused, main  # noqa: E402

TYPES = ("dissolve, fade_to_black, fade_to_white, optical_dissolve, wipe_left, wipe_right, box_turn, sphere_reveal, "
         "card_flip, dolly_in, dolly_out, push, slide_over, whip_pan, glide, equal_power, linear_fade, "
         "smart_transition")
TRANSITION = ["--sequence-id", "1", "--track-id", "2", "--transition-id", "3"]
TRANSITION_ARGS = {"sequence_id": 1, "track_id": 2, "transition_id": 3}

ROWS = [
    Refused("value above its maximum", "set_transition", TRANSITION + ["--value", "100001"],
            "set_transition: value must be between -100000 and 100000",
            dict(TRANSITION_ARGS, value=100001),
            "set_transition: `value` takes a number no larger than 100000, and got 100001."),
    # 0 seconds passes the schema; 0 ticks does not.
    Refused("duration of 0 ticks", "add_transition", ["--sequence-id", "1", "--type", "dissolve",
                                                      "--duration-ticks", "0"],
            "add_transition: duration_ticks must be 1 or more",
            {"sequence_id": 1, "type": "dissolve", "duration_ticks": 0},
            "add_transition: `duration_ticks` takes a whole number no smaller than 1, and got 0."),
    Refused("destination track 0", "move_transition", TRANSITION + ["--at-seconds", "2", "--destination-track-id", "0"],
            "move_transition: destination_track_id must be 1 or more",
            dict(TRANSITION_ARGS, at_seconds=2, destination_track_id=0),
            "move_transition: `destination_track_id` takes a whole number no smaller than 1, and got 0."),
    Refused("type outside its eighteen", "add_transition", ["--sequence-id", "1", "--type", "morph"],
            "add_transition: type must be " + TYPES,
            {"sequence_id": 1, "type": "morph"},
            "add_transition: `type` takes one of " + TYPES + ", and got `morph`."),
    Refused("alignment outside its three", "set_transition", TRANSITION + ["--alignment", "middle"],
            "set_transition: alignment must be centered, start_at_cut, end_at_cut",
            dict(TRANSITION_ARGS, alignment="middle"),
            "set_transition: `alignment` takes one of centered, start_at_cut, end_at_cut, and got `middle`."),
    Refused("move without at_seconds", "move_transition", TRANSITION, "move_transition requires --at-seconds",
            TRANSITION_ARGS, "move_transition: `at_seconds` is required."),
    Refused("remove without a transition", "remove_transition", ["--sequence-id", "1", "--track-id", "2"],
            "remove_transition requires --transition-id",
            {"sequence_id": 1, "track_id": 2}, "remove_transition: `transition_id` is required."),
    # set_transition's type is plain text for the editor to judge, and the empty sound id is silence.
    Accepted("any type text, a held end and silence", "set_transition",
             TRANSITION + ["--type", "anything", "--freeze-phase", "1", "--value", "-100000", "--sound-id", ""],
             dict(TRANSITION_ARGS, type="anything", freeze_phase=1, value=-100000, sound_id="")),
    # The pairing of smart_transition with a package is the editor's rule, not the schema's.
    Accepted("smart_transition without a package, 0 seconds long", "add_transition",
             ["--sequence-id", "1", "--type", "smart_transition", "--duration-seconds", "0",
              "--alignment", "end_at_cut"],
             {"sequence_id": 1, "type": "smart_transition", "duration_seconds": 0, "alignment": "end_at_cut"}),
]

if __name__ == "__main__":
    main(ROWS)
