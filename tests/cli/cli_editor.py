"""zorv <tool> against the editor double: the output line, the exit code, image files and the request sent."""
import base64
import json
import os
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import run_zorv, host_path, DOUBLE, UNDER_WINE, EditorDouble, BIN, clean_env, command  # noqa: E402

PNG = b"\x89PNG\r\n\x1a\n" + bytes(range(256))
JPEG = b"\xff\xd8\xff\xe0" + b"\x00\x10JFIF" + b"\r\n" * 8


FAILURES = []


def check(label, condition, detail=""):
    if not condition:
        FAILURES.append(label)
        print(f"FAIL {label}: {detail}")
    else:
        print(f"ok   {label}")


def text(data):
    return data.replace(b"\r\n", b"\n") if UNDER_WINE else data


def call(root, script, args, cwd=None):
    editor = EditorDouble(root, script)
    try:
        # Not run again if Wine kills it: the double has answered and recorded its requests.
        rc, out, err = run_zorv(args, data_dir=editor.data, cwd=cwd or root, repeatable=False)
    finally:
        editor.close()
    return rc, text(out), text(err), editor.requests()


def response(payload):
    return {"requests": [[{"response": payload}]]}


def image_blocks():
    return [{"mime_type": "image/png", "data": base64.b64encode(PNG).decode()},
            {"mime_type": "image/jpeg", "data": base64.b64encode(JPEG).decode()}]


def test_success(root):
    title = "Caf\u00e9 \U0001F600 \u00e9t\u00e9"
    rc, out, err, requests = call(root, response({"ok": True, "result": {"found": True, "name": title}}),
                                  ["ui_find", "--target", "element:" + title])
    check("success exits 0", rc == 0, (rc, out, err))
    check("success prints the exact line",
          out == ('{"ok":true,"result":{"found":true,"name":"' + title + '"}}\n').encode("utf-8"), out)
    check("success writes nothing on stderr", err == b"", err)
    check("one request reached the editor", len(requests) == 1, requests)
    if requests:
        check("the request carries the tool and the arguments, UTF-8 intact",
              requests[0]["tool"] == "ui_find" and requests[0]["arguments"] == {"target": "element:" + title},
              requests[0])


def test_flags_become_arguments(root):
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}),
                                  ["denoise", "--arguments", '{"clip_ids":[9],"enabled":true}', "--clip-id", "4",
                                   "--sequence-id", "007", "--clip-id", "5", "--enabled", "no"])
    check("arguments call exits 0", rc == 0, (rc, out, err))
    check("arguments: flags and --arguments merged as typed",
          requests and requests[0]["arguments"] == {"clip_ids": [4, 5], "enabled": False, "sequence_id": 7},
          requests)


def test_save_images_value_is_not_taken(root):
    work = os.path.join(root, "work")
    os.makedirs(work)
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}),
                                  ["choreo_load", "--path", "--save-images", "--prop", "a=1"], cwd=work)
    check("--save-images as a value stays a value", rc == 0 and requests
          and requests[0]["arguments"] == {"path": "--save-images", "props": ["a=1"]}, (rc, out, err, requests))
    check("--save-images as a value writes nothing", os.listdir(work) == [], os.listdir(work))


def test_images_into_folder(root):
    folder = os.path.join(root, "shots", "new")
    rc, out, err, _ = call(root, response({"ok": True, "result": {"w": 2}, "images": image_blocks()}),
                           ["frame_image", "--sequence-id", "1", "--save-images", host_path(folder)])
    check("images: exit 0", rc == 0, (rc, out, err))
    names = sorted(os.listdir(folder)) if os.path.isdir(folder) else []
    check("images: both files in --save-images", names == ["frame_image-1.png", "frame_image-2.jpg"], names)
    if names:
        with open(os.path.join(folder, "frame_image-1.png"), "rb") as f:
            check("images: PNG bytes intact", f.read() == PNG)
        with open(os.path.join(folder, "frame_image-2.jpg"), "rb") as f:
            check("images: JPEG bytes intact (no newline translation)", f.read() == JPEG)
    sep = "\\" if UNDER_WINE else "/"
    expected = {"ok": True, "result": {"saved_images": [host_path(folder) + sep + "frame_image-1.png",
                                                        host_path(folder) + sep + "frame_image-2.jpg"], "w": 2}}
    try:
        line = json.loads(out.decode("utf-8"))
    except ValueError:
        line = None
    check("images: the line lists the saved paths", line == expected, out)


def test_images_into_current_folder(root):
    work = os.path.join(root, "work")
    os.makedirs(work)
    with open(os.path.join(work, "frame_image-1.png"), "wb") as f:
        f.write(b"keep")
    rc, out, err, _ = call(root, response({"ok": True, "result": {}, "images": image_blocks()}),
                           ["frame_image", "--save-images="], cwd=work)
    check("default folder: exit 0", rc == 0, (rc, out, err))
    names = sorted(os.listdir(work))
    check("default folder: files in the current folder, none overwritten",
          names == ["frame_image-1-2.png", "frame_image-1.png", "frame_image-2.jpg"], names)
    with open(os.path.join(work, "frame_image-1.png"), "rb") as f:
        check("default folder: the existing file is untouched", f.read() == b"keep")


def test_image_save_failure(root):
    blocked = os.path.join(root, "blocked")
    with open(blocked, "wb") as f:
        f.write(b"a file, not a folder")
    rc, out, err, _ = call(root, response({"ok": True, "result": {"clip_ids": [41, 42], "w": 2},
                                           "images": image_blocks()}),
                           ["frame_image", "--save-images", host_path(blocked)])
    check("image save failure exits 3", rc == 3, (rc, out, err))
    check("image save failure prints image_save_failed with the editor's result",
          out == b'{"error":{"code":"image_save_failed","message":"the image output directory could not be '
                 b'created"},"ok":false,"result":{"clip_ids":[41,42],"w":2}}\n', out)
    check("image save failure writes nothing on stderr", err == b"", err)


def test_parallel_saves_into_one_folder(root):
    # Calls saving at once into the current folder, served by several editors so that their saves overlap.
    calls, editors_count = (16, 4) if UNDER_WINE else (40, 8)
    work = os.path.join(root, "work")
    os.makedirs(work)
    script = {"default": [{"response": {"ok": True, "result": {"w": 2}, "images": image_blocks()}}]}
    editors = []
    try:
        for i in range(editors_count):
            editors.append(EditorDouble(os.path.join(root, "editor%d" % i), script))
        with ThreadPoolExecutor(max_workers=calls) as pool:
            runs = list(pool.map(lambda i: run_zorv(["frame_image"], data_dir=editors[i % editors_count].data,
                                                    cwd=work, timeout=300, repeatable=False), range(calls)))
    finally:
        for editor in editors:
            editor.close()
    named = []
    for rc, out, err in runs:
        # Under load Wine may SIGKILL a process whose Windows side has already exited (it allows
        # about half a second); such a run is not repeated, as its saves are counted, but the
        # complete line it printed still tells how the call ended.
        if UNDER_WINE and rc == -9:
            rc = 0
        try:
            line = json.loads(text(out).decode("utf-8"))
            saved = line["result"]["saved_images"] if rc == 0 and line.get("ok") is True else None
        except (ValueError, KeyError, TypeError):
            saved = None
        check("parallel saves: the call succeeds with two saved images", saved is not None and len(saved) == 2,
              (rc, out, err))
        named += saved or []
    names = [name.replace("\\", "/").rsplit("/", 1)[-1] for name in named]
    check("parallel saves: no two results name the same file", len(set(names)) == len(names),
          sorted(n for n in names if names.count(n) > 1))
    present = sorted(os.listdir(work))
    check("parallel saves: the folder holds exactly the files the results name", present == sorted(set(names)),
          sorted(set(present) ^ set(names)))
    wrong = []
    for name in set(names) & set(present):
        with open(os.path.join(work, name), "rb") as f:
            if f.read() != (PNG if name.endswith(".png") else JPEG):
                wrong.append(name)
    check("parallel saves: every named file holds its own image", not wrong, wrong)


def test_folder_below_the_root_in_the_way(root):
    def plain_file(data):
        with open(os.path.join(data, "Cache"), "wb") as f:
            f.write(b"not a folder")

    def dangling_link(data):
        os.makedirs(os.path.join(data, "Cache"), exist_ok=True)
        os.symlink(os.path.join(root, "unplugged", "proxies"), os.path.join(data, "Cache", "proxies"))

    cases = (("Cache a plain file", plain_file), ("Cache/proxies a dangling link", dangling_link))
    for number, (label, block) in enumerate(cases):
        case = os.path.join(root, "case%d" % number)
        editor = EditorDouble(case, response({"ok": True, "result": {"fine": True}}))
        try:
            block(editor.data)
            rc, out, err = run_zorv(["choreo_status"], data_dir=editor.data, repeatable=False)
        finally:
            editor.close()
        check(label + ": the call reaches the editor", rc == 0 and text(out) == b'{"ok":true,"result":{"fine":true}}\n'
              and len(editor.requests()) == 1, (rc, out, err))


def test_refusal(root):
    rc, out, err, _ = call(root, response({"ok": False, "error": {"code": "export_busy",
                                                                  "message": "An export is already running."}}),
                           ["choreo_stop"])
    check("refusal exits 5", rc == 5, (rc, out, err))
    check("refusal prints the editor's code and message",
          out == b'{"error":{"code":"export_busy","message":"An export is already running."},"ok":false}\n', out)
    check("refusal writes nothing on stderr", err == b"", err)


def test_failure(root):
    rc, out, err, _ = call(root, response({"ok": False, "error": {"code": "clip_not_found", "message": "No clip 9."}}),
                           ["choreo_stop"])
    check("failure exits 3", rc == 3, (rc, out, err))
    check("failure prints the line",
          out == b'{"error":{"code":"clip_not_found","message":"No clip 9."},"ok":false}\n', out)


def test_bad_arguments_never_reach_the_editor(root):
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}), ["ui_tree", "--depth", "0"])
    check("bad arguments exit 2 with an editor running", rc == 2 and out == b"", (rc, out, err))
    check("bad arguments send nothing", requests == [], requests)


def test_whole_numbers_in_arguments(root):
    # Written 5.0 or 1e2 by a script, a whole number is one: checked and forwarded as an integer.
    rows = [
        (["sequence_state", "--arguments", '{"clip_limit":5.0,"sequence_id":1e0}'], {"clip_limit": 5, "sequence_id": 1}),
        (["sequence_state", "--arguments", '{"clip_limit":1e2}'], {"clip_limit": 100}),
        (["describe_frame", "--arguments", '{"at_ticks":508032000000.0,"at_seconds":2.5}'],
         {"at_ticks": 508032000000, "at_seconds": 2.5}),
    ]
    for args, want in rows:
        rc, out, err, requests = call(root, response({"ok": True, "result": {}}), args)
        got = requests[0]["arguments"] if requests else None
        kinds = {k: type(v).__name__ for k, v in (got or {}).items()}
        check(f"whole numbers: {args[2]} reaches the editor as integers",
              rc == 0 and got == want and kinds == {k: type(v).__name__ for k, v in want.items()},
              (rc, out, err, got))
    ticks = os.path.join(root, "ticks.json")
    with open(ticks, "w") as f:
        f.write("[0.0, 127008000000.0, 254016000000]")
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}),
                                  ["set_media_beats", "--media-id", "3", "--stream-index", "0", "--bpm", "120",
                                   "--confidence", "0.9", "--ticks-file", host_path(ticks)])
    got = requests[0]["arguments"].get("ticks") if requests else None
    check("whole numbers: a ticks file written by a script reaches the editor as integers",
          rc == 0 and got == [0, 127008000000, 254016000000] and all(type(t) is int for t in got),
          (rc, out, err, got))
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}),
                                  ["sequence_state", "--arguments", '{"clip_limit":5.5}'])
    check("whole numbers: 5.5 is refused as before",
          rc == 2 and err == b"`clip_limit` takes a whole number, and got a number.\n" and requests == [],
          (rc, err, requests))
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}),
                                  ["sequence_state", "--arguments", '{"clip_limit":1e3}'])
    check("whole numbers: 1e3 meets the bounds as 1000",
          rc == 2 and err == b"sequence_state: clip_limit must be between 1 and 100\n", (rc, err))


def strict_utf8(data):
    try:
        data.decode("utf-8", "strict")
        return True
    except UnicodeDecodeError:
        return False


def test_bytes_that_are_not_utf8(root):
    answer = (b'{"id":"e-1","payload":{"ok":true,"request_id":"@request_id@","result":{"name":"a\xff\xc3(b"}},'
              b'"protocol":"wn-link","sender":"zorvane","type":"AutomationResponse","version":1}\n')
    rc, out, err, _ = call(root, {"requests": [[{"raw_base64": base64.b64encode(answer).decode()}]]},
                           ["choreo_status"])
    check("editor bytes: the line is UTF-8 with U+FFFD for each bad byte",
          rc == 0 and out == '{"ok":true,"result":{"name":"a\ufffd\ufffd(b"}}\n'.encode(), (rc, out, err))
    if UNDER_WINE:
        return  # Windows hands zorv its arguments as UTF-16, which always converts
    rc, out, err, requests = call(root, response({"ok": True, "result": {}}), ["ui_find", "--target", b"element:\xff"])
    check("argument bytes: the request line is UTF-8", rc == 0 and requests and
          requests[0]["arguments"] == {"target": "element:\ufffd"}, (rc, out, err, requests))
    rc, out, err = run_zorv([b"no_such_\xfe"], data_dir=root)
    check("argument bytes: the usage error is UTF-8",
          rc == 2 and err == "Unknown tool: no_such_\ufffd\n".encode() and strict_utf8(out), (rc, err))
    rc, out, err = run_zorv(["ui_tree", b"--\xc0x"], data_dir=root)
    check("argument bytes: the option error is UTF-8", rc == 2 and strict_utf8(err) and b"\xef\xbf\xbd" in err,
          (rc, err))


def run_into_full_disk(args, data_dir):
    """Runs zorv with standard output on /dev/full; returns (exit code, stderr bytes)."""
    with tempfile.TemporaryFile() as err, open("/dev/full", "wb") as full:
        proc = subprocess.Popen(command(BIN, args), stdin=subprocess.DEVNULL, stdout=full, stderr=err,
                                env=clean_env(data_dir))
        code = proc.wait(timeout=120)
        err.seek(0)
        return code, text(err.read())


def test_output_that_cannot_be_written(root):
    if not os.path.exists("/dev/full"):
        print("skip no /dev/full")
        return
    failed = b"zorv: standard output could not be written\n"
    data = os.path.join(root, "no-editor")
    os.makedirs(data)
    for args in (["tools", "--json"], ["tools"], ["--version"], ["--version", "--json"], ["guide", "--json"],
                 ["user-guide"], ["choreo_status"]):
        code, err = run_into_full_disk(args, data)
        check(f"full disk: {' '.join(args)} exits 6 with one line on stderr", (code, err) == (6, failed), (code, err))
    editor = EditorDouble(os.path.join(root, "editor"), response({"ok": True, "result": {"done": True}}))
    try:
        code, err = run_into_full_disk(["choreo_stop"], editor.data)
    finally:
        editor.close()
    check("full disk: a call's result line that is lost exits 6", (code, err) == (6, failed), (code, err))
    check("full disk: the call itself reached the editor", len(editor.requests()) == 1, editor.requests())


def test_no_editor(root):
    data = os.path.join(root, "empty-data")
    os.makedirs(data)
    rc, out, err = run_zorv(["choreo_status"], data_dir=data)
    check("no editor exits 4", rc == 4, (rc, out, err))
    check("no editor prints app_unavailable",
          text(out) == b'{"error":{"code":"app_unavailable","message":"Zorvane is not running: file not found"},'
                       b'"ok":false}\n', out)


def test_editor_that_never_accepts(root):
    # A stopped editor: its socket exists but takes no client off its full queue. The call gives up
    # at the connect timeout (5 s) instead of waiting in the connect for ever.
    editor = EditorDouble(root, {}, broken="no-accept")
    try:
        started = time.monotonic()
        rc, out, err = run_zorv(["project_state"], data_dir=editor.data, timeout=60, repeatable=False)
        elapsed = time.monotonic() - started
    finally:
        editor.close()
    check("never accepted: exits 4 within the connect bound", rc == 4 and elapsed < 30, (rc, elapsed, err))
    check("never accepted: prints app_unavailable",
          text(out) == b'{"error":{"code":"app_unavailable","message":"the application did not accept the local '
                       b'automation connection"},"ok":false}\n', out)


def main():
    if not DOUBLE:
        print("no editor double in this build")
        return 77
    tests = [test_success, test_flags_become_arguments, test_save_images_value_is_not_taken, test_images_into_folder,
             test_images_into_current_folder, test_image_save_failure, test_parallel_saves_into_one_folder,
             test_folder_below_the_root_in_the_way, test_refusal, test_failure,
             test_bad_arguments_never_reach_the_editor, test_whole_numbers_in_arguments, test_bytes_that_are_not_utf8,
             test_output_that_cannot_be_written, test_no_editor, test_editor_that_never_accepts]
    for test in tests:
        with tempfile.TemporaryDirectory(prefix="zorv-editor-") as root:
            try:
                test(root)
            except Exception as e:  # one broken case must not hide the others
                FAILURES.append(test.__name__)
                print(f"FAIL {test.__name__}: {e!r}")
    print(f"{len(FAILURES)} failed")
    return 1 if FAILURES else 0


if __name__ == "__main__":
    sys.exit(main())
