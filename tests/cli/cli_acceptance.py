"""Bad command lines and their exact answers: each row is a command line, its exit code, stdout and stderr.

Nothing here reaches an editor: every row ends before the call, or finds no editor running."""
import os
import stat
import sys
import tempfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import run_zorv, host_path, SOURCE_DIR, UNDER_WINE  # noqa: E402

USAGE = object()  # stdout is the top-level usage text (tests/cli/golden/usage.txt)
BOOL = "[true|false|yes|no|1|0]"

HINT = {
    "ui_tree": f"; valid options: --depth <depth>, --named-only {BOOL}",
    "choreo_status": "; choreo_status takes no options",
    "add_markers": "; valid options: --color <color>, --duration-seconds <duration_seconds>, --name <name>, "
                   "--offset-seconds <offset_seconds>, --second <seconds>, --sequence-id <sequence_id>, --tick <ticks>",
}

BEATS = ("add_markers: beats are snap guides rather than markers. Use set_media_beats to store the analysis and "
         "set_clip_show_beats to draw it under the music clip; cut_on_beats and distribute_to_beats read the same "
         "guides. add_markers places the notes a person moves.\n")
TITLES = "add_track: Titles live on video tracks now. Use kind video, or add_title, which picks a row.\n"
NO_EDITOR = b'{"error":{"code":"app_unavailable","message":"Zorvane is not running: file not found"},"ok":false}\n'

# {d} is the folder of the fixture files, as zorv sees it.
ROWS = [
    # Tool path
    (["no_such_tool"], 2, USAGE, "Unknown tool: no_such_tool\n"),
    (["-v"], 2, USAGE, "Unknown tool: -v\n"),
    (["Tools"], 2, USAGE, "Unknown tool: Tools\n"),
    (["--json", "--version"], 2, USAGE, "Unknown tool: --json\n"),
    (["ui_tree "], 2, USAGE, "Unknown tool: ui_tree \n"),
    (["ui_tree", "--save-images"], 2, "", "--save-images requires a directory\n"),
    (["ui_tree", "--depth", "2", "--save-images"], 2, "", "--save-images requires a directory\n"),
    (["add_markers", "--sequence-id", "1", "--kind", "beat"], 2, "", BEATS),
    (["add_markers", "--kind=beat"], 2, "", BEATS),
    (["add_markers", "--replace-existing=false"], 2, "", BEATS),
    (["add_markers", "--replace-existing"], 2, "", BEATS),
    (["add_markers", "--sequence-id", "1", "--kind"], 2, "",
     "--kind is not an option for add_markers" + HINT["add_markers"] + "\n"),
    (["add_markers", "--arguments", '{"sequence_id":1,"kind":"beat"}'], 2, "",
     "There is no argument named `kind`. It takes: color, duration_seconds, name, offset_seconds, seconds, "
     "sequence_id, ticks.\n"),
    (["add_track", "--sequence-id", "1", "--kind", "title"], 2, "", TITLES),
    (["add_track", "--arguments", '{"sequence_id":1,"kind":"title"}'], 2, "", TITLES),
    (["add_track", "--kind", "title"], 2, "", "add_track requires --sequence-id\n"),
    (["add_track"], 2, "", "add_track requires --sequence-id, --kind\n"),

    # Words that are not flags, flags the tool does not take
    (["ui_tree", "5"], 2, "", "unexpected argument: 5\n"),
    (["ui_tree", "-depth", "3"], 2, "", "unexpected argument: -depth\n"),
    (["ui_tree", ""], 2, "", "unexpected argument: \n"),
    (["ui_tree", "--clip", "3"], 2, "", "--clip is not an option for ui_tree" + HINT["ui_tree"] + "\n"),
    (["ui_tree", "--tab-id", "3"], 2, "", "--tab-id is not an option for ui_tree" + HINT["ui_tree"] + "\n"),
    (["choreo_status", "--folder-id", "3"], 2, "",
     "--folder-id is not an option for choreo_status; choreo_status takes no options\n"),
    (["ui_tree", "--bogus"], 2, "", "unknown option: --bogus" + HINT["ui_tree"] + "\n"),
    (["ui_tree", "--depth=3"], 2, "", "unknown option: --depth=3" + HINT["ui_tree"] + "\n"),
    (["ui_tree", "--Depth", "3"], 2, "", "unknown option: --Depth" + HINT["ui_tree"] + "\n"),
    (["ui_tree", "--help", "--depth", "3"], 2, "", "unknown option: --help" + HINT["ui_tree"] + "\n"),
    (["ui_tree", "--save-images-x", "d"], 2, "", "unknown option: --save-images-x" + HINT["ui_tree"] + "\n"),
    (["choreo_status", "--lottie-json-file", "x"], 2, "",
     "--lottie-json-file is not an option for choreo_status; choreo_status takes no options\n"),
    # A value is never taken for --save-images, even when it reads so
    (["choreo_load", "--path", "--save-images"], 4, NO_EDITOR, ""),
    (["ui_tree", "--depth"], 2, "", "--depth requires a value\n"),
    (["ui_tree", "--arguments"], 2, "", "--arguments requires a value\n"),
    (["choreo_load", "--path", "x", "--prop"], 2, "", "--prop requires a value\n"),

    # --arguments
    (["ui_tree", "--arguments", "[1]"], 2, "", "--arguments must be a JSON object\n"),
    (["ui_tree", "--arguments", "null"], 2, "", "--arguments must be a JSON object\n"),
    (["ui_tree", "--arguments", "{"], 2, "", "--arguments must be a JSON object: expected a quoted key at byte 1\n"),
    (["ui_tree", "--arguments", ""], 2, "", "--arguments must be a JSON object: unexpected end of input at byte 0\n"),
    (["ui_tree", "--arguments", '{"depth":1} x'], 2, "", "--arguments must be a JSON object: trailing content at byte 12\n"),
    (["ui_tree", "--arguments", '{"x":1}'], 2, "", "There is no argument named `x`. It takes: depth, named_only.\n"),
    (["choreo_status", "--arguments", '{"x":1}'], 2, "", "There is no argument named `x`. This tool takes none.\n"),
    (["ui_tree", "--arguments", '{"depth":2.5}'], 2, "", "`depth` takes a whole number, and got a number.\n"),
    (["ui_tree", "--arguments", '{"depth":"3"}'], 2, "", "ui_tree: depth must be between 1 and 64\n"),
    (["ui_tree", "--arguments", '{"named_only":"yes"}'], 2, "", "`named_only` takes true or false, and got text.\n"),
    (["ui_tree", "--arguments", '{"depth":3}', "--depth", "99"], 2, "", "ui_tree: depth must be between 1 and 64\n"),
    (["ui_tree", "--depth", "99", "--arguments", '{"depth":0}'], 2, "", "ui_tree: depth must be between 1 and 64\n"),

    # Values of each kind
    (["ui_tree", "--depth", "1.5"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "1e3"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "12abc"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "3 "], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", ""], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "9223372036854775808"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "-99999999999999999999"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--depth", "0"], 2, "", "ui_tree: depth must be between 1 and 64\n"),
    (["ui_tree", "--depth", "65"], 2, "", "ui_tree: depth must be between 1 and 64\n"),
    (["ui_tree", "--depth", "9223372036854775807"], 2, "", "ui_tree: depth must be between 1 and 64\n"),
    (["ui_tree", "--depth", "--named-only"], 2, "", "--depth must be a whole number\n"),
    (["ui_tree", "--named-only", "maybe"], 2, "", "--named-only must be true, false, yes, no, 1, or 0\n"),
    (["ui_tree", "--named-only", "TRUE"], 2, "", "--named-only must be true, false, yes, no, 1, or 0\n"),
    (["ui_tree", "--named-only", ""], 2, "", "--named-only must be true, false, yes, no, 1, or 0\n"),
    (["set_clip_parameter_curve", "--curve-json", "[1]"], 2, "", "--curve-json must be a JSON object\n"),
    (["set_clip_parameter_curve", "--curve-json", "{"], 2, "",
     "--curve-json must be a JSON object: expected a quoted key at byte 1\n"),
    (["choreo_seek", "--seconds", "abc"], 2, "", "--seconds must be a number\n"),
    (["choreo_seek", "--seconds", "1,5"], 2, "", "--seconds must be a number\n"),
    (["choreo_seek", "--seconds", ""], 2, "", "--seconds must be a number\n"),
    (["choreo_seek", "--seconds", "1e999"], 2, "", "--seconds must be a number\n"),
    # A number that underflows, to zero or to a subnormal value, is out of range like one that overflows
    (["add_sound_effect", "--sound-id", "pop", "--time-seconds", "1e-400"], 2, "", "--time-seconds must be a number\n"),
    (["add_sound_effect", "--sound-id", "pop", "--time-seconds", "1e-320"], 2, "", "--time-seconds must be a number\n"),
    (["add_sound_effect", "--sound-id", "pop", "--time-seconds", "-4.9e-324"], 2, "", "--time-seconds must be a number\n"),
    (["add_sound_effect", "--sound-id", "pop", "--time-seconds", "0x1p-1070"], 2, "", "--time-seconds must be a number\n"),
    (["add_markers", "--second", "1", "--second", "1e-320"], 2, "", "--second must be a number\n"),
    (["describe_frame", "--at-seconds", "1e-320"], 2, "", "--at-seconds must be zero or more\n"),
    (["choreo_seek", "--seconds", "nan"], 2, "", "choreo_seek: seconds must be 0 or more\n"),
    (["choreo_seek", "--seconds", "-1"], 2, "", "choreo_seek: seconds must be 0 or more\n"),
    (["choreo_seek", "--seconds", "inf"], 2, "", "`seconds` takes a finite number.\n"),
    (["choreo_seek", "--seconds", "Infinity"], 2, "", "`seconds` takes a finite number.\n"),
    (["choreo_step", "--frames", "-100001"], 2, "", "choreo_step: frames must be between -100000 and 100000\n"),
    (["choreo_record"], 2, "", "choreo_record requires --out-dir\n"),
    (["choreo_record", "--out-dir", "o", "--sink", "gif"], 2, "", "choreo_record: sink must be png, pipe\n"),
    (["choreo_record", "--out-dir", "o", "--sink", ""], 2, "", "choreo_record: sink must be png, pipe\n"),
    (["choreo_record", "--out-dir", "o", "--samples", "0"], 2, "", "choreo_record: samples must be between 1 and 32\n"),
    (["choreo_record", "--out-dir", "o", "--scale", "0.25"], 2, "", "choreo_record: scale must be between 0.5 and 4\n"),
    (["choreo_record", "--out-dir", "o", "--arguments", '{"props":["a",1]}'], 2, "",
     "`props` item 2 takes text, and got a whole number.\n"),
    (["choreo_load"], 2, "", "choreo_load requires --path\n"),
    (["denoise"], 2, "", "denoise requires --sequence-id, --clip-id\n"),
    (["denoise", "--sequence-id", "1", "--clip-id", "3", "--clip-id", "0"], 2, "",
     "denoise: every entry in clip_ids must be 1 or more\n"),
    (["denoise", "--sequence-id", "1", "--clip-id", "x"], 2, "", "--clip-id must be a whole number\n"),
    (["denoise", "--sequence-id", "1", "--arguments", '{"clip_ids":[]}'], 2, "",
     "`clip_ids` needs at least 1 and got 0.\n"),
    (["denoise_state", "--arguments", '{"x":1}'], 2, "", "There is no argument named `x`. This tool takes none.\n"),

    # Identifier, stream and seconds flags
    (["place_media", "--sequence-id", "0"], 2, "", "--sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", "-3"], 2, "", "--sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", "x"], 2, "", "--sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", ""], 2, "", "--sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", "18446744073709551615"], 2, "", "--sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", "1", "--nested-sequence-id", "0"], 2, "",
     "--nested-sequence-id must be a positive integer\n"),
    (["place_media", "--sequence-id", "1", "--stream-index", "-1"], 2, "", "--stream-index must be zero or more\n"),
    (["place_media", "--sequence-id", "1", "--in-seconds", "-0.5"], 2, "", "--in-seconds must be zero or more\n"),
    (["describe_frame", "--at-seconds", "soon"], 2, "", "--at-seconds must be zero or more\n"),
    (["describe_frame", "--at-seconds", "-1e999"], 2, "", "--at-seconds must be zero or more\n"),

    # Files
    (["edit_mask", "--definition-file", "{d}/missing.json"], 2, "",
     "--definition-file could not be read: file not found\n"),
    (["edit_mask", "--definition-file", "{d}"], 2, "", "--definition-file could not be read: cannot open file\n"),
    (["edit_mask", "--definition-file", "{d}/array.json"], 2, "", "--definition-file must contain a JSON object\n"),
    (["edit_mask", "--definition-file", "{d}/huge.json"], 2, "",
     "--definition-file could not be read: file exceeds the read size limit\n"),
    (["add_mask_area", "--points-file", "{d}/object.json"], 2, "", "--points-file must contain a JSON array\n"),
    (["add_mask_area", "--points-file", "{d}/broken.json"], 2, "",
     "--points-file could not be read: invalid number at byte 5\n"),
    (["remove_ums_and_silence", "--keep-ranges-file", "{d}/object.json"], 2, "",
     "--keep-ranges-file must contain a JSON array\n"),
    (["set_media_beats", "--ticks-file", "{d}/missing.json"], 2, "", "--ticks-file could not be read: file not found\n"),
    (["set_media_beats", "--ticks-file", "{d}/object.json"], 2, "", "--ticks-file must contain a JSON array\n"),
    (["set_media_beats", "--ticks-file", "{d}/fraction.json"], 2, "", "--ticks-file must contain only whole-number ticks\n"),
    (["add_lottie", "--lottie-json-file", "{d}/missing.json"], 2, "",
     "--lottie-json-file could not be opened: {d}/missing.json\n"),
    (["add_lottie", "--lottie-json-file", "{d}"], 2, "", "--lottie-json-file could not be opened: {d}\n"),
    (["add_lottie", "--lottie-json-file", "{d}/empty.json"], 2, "",
     "--lottie-json-file must be readable, nonempty, and no larger than 4 MiB\n"),
    (["add_lottie", "--lottie-json-file", "{d}/lottie_over.json"], 2, "",
     "--lottie-json-file must be readable, nonempty, and no larger than 4 MiB\n"),
    (["inspect_lottie", "--lottie-json-file", "{d}/lottie_full.json", "--arguments", '{"x":1}'], 2, "",
     "There is no argument named `x`. It takes: lottie_json, name, node_limit, node_offset, path.\n"),
]

# Devices and pipes must be refused at once, never read until memory or patience runs out.
POSIX_ROWS = [
    (["edit_mask", "--definition-file", "/dev/zero"], 2, "", "--definition-file could not be read: cannot open file\n"),
    (["set_media_beats", "--ticks-file", "/dev/zero"], 2, "", "--ticks-file could not be read: cannot open file\n"),
    (["remove_ums_and_silence", "--keep-ranges-file", "{d}/fifo"], 2, "",
     "--keep-ranges-file could not be read: cannot open file\n"),
    (["add_lottie", "--lottie-json-file", "/dev/zero"], 2, "", "--lottie-json-file could not be opened: /dev/zero\n"),
    (["add_lottie", "--lottie-json-file", "{d}/fifo"], 2, "", "--lottie-json-file could not be opened: {d}/fifo\n"),
]
# A device name is refused before anything is read; whether as missing or as unopenable depends on the system.
DEVICE_REFUSALS = ("--definition-file could not be read: cannot open file\n",
                   "--definition-file could not be read: file not found\n")
WINDOWS_ROWS = [
    (["edit_mask", "--definition-file", "CON"], 2, "", DEVICE_REFUSALS),
    (["edit_mask", "--definition-file", "NUL"], 2, "", DEVICE_REFUSALS),
    (["add_lottie", "--lottie-json-file", "CON"], 2, "", "--lottie-json-file could not be opened: CON\n"),
]


def make_fixtures(folder):
    def write(name, data):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    write("array.json", b"[1, 2]")
    write("object.json", b'{"a": 1}')
    write("broken.json", b'{"a":}')
    write("fraction.json", b"[1, 2.5]")
    write("empty.json", b"")
    # One byte over the cap of JSON argument files, of valid JSON, so only the size can refuse it.
    write("huge.json", b"[" + b" " * (8 * 1024 * 1024 - 1) + b"]")
    write("lottie_full.json", b"{" + b" " * (4 * 1024 * 1024 - 2) + b"}")
    write("lottie_over.json", b"{" + b" " * (4 * 1024 * 1024 - 1) + b"}")
    if not UNDER_WINE:
        os.mkfifo(os.path.join(folder, "fifo"))


def expand(text, folder):
    if isinstance(text, str):
        return text.replace("{d}", host_path(folder))
    return text


def main():
    with open(os.path.join(SOURCE_DIR, "tests", "cli", "golden", "usage.txt"), "rb") as f:
        usage = f.read()
    rows = ROWS + (WINDOWS_ROWS if UNDER_WINE else POSIX_ROWS)
    failures = 0
    with tempfile.TemporaryDirectory(prefix="zorv-accept-") as root:
        fixtures = os.path.join(root, "files")
        os.mkdir(fixtures)
        make_fixtures(fixtures)
        data_dir = os.path.join(root, "data")
        os.mkdir(data_dir)
        work = os.path.join(root, "work")
        os.mkdir(work)
        for args, code, out, err in rows:
            args = [expand(a, fixtures) for a in args]
            want_out = usage if out is USAGE else (out if isinstance(out, bytes) else expand(out, fixtures).encode())
            alternatives = err if isinstance(err, tuple) else (err,)
            want_errs = [expand(e, fixtures).encode() for e in alternatives]
            try:
                rc, got_out, got_err = run_zorv(args, data_dir=data_dir, cwd=work, timeout=60)
            except Exception as e:  # a hang is a failure of its own
                failures += 1
                print(f"FAIL {args!r}: {e}")
                continue
            if UNDER_WINE:
                got_out = got_out.replace(b"\r\n", b"\n")
                got_err = got_err.replace(b"\r\n", b"\n")
            problems = []
            if rc != code:
                problems.append(f"exit {rc}, expected {code}")
            if got_out != want_out:
                problems.append(f"stdout {got_out[:300]!r}, expected {want_out[:300]!r}")
            if got_err not in want_errs:
                problems.append(f"stderr {got_err[:400]!r}, expected {want_errs[0][:400]!r}")
            if problems:
                failures += 1
                print(f"FAIL {args!r}: " + "; ".join(problems))
        # Nothing may be written where the command ran: no image, no half-written file.
        if os.listdir(work):
            failures += 1
            print(f"FAIL files left in the working folder: {os.listdir(work)}")
    print(f"{len(rows) - failures} of {len(rows)} rows pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
