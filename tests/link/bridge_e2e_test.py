"""End to end: the bridge client (zorv_link_client) against the editor double, through the real
pipe (a Unix socket natively, a Win32 named pipe under Wine, where both sides are Windows programs).
Every failure code of a forwarded call is reached here, and the request line the editor receives
is compared with the wire format written out independently below."""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
from zorvtest import EMULATOR, UNDER_WINE, clean_env, command, host_path, run_bounded  # noqa: E402

DOUBLE = os.environ["ZORV_DOUBLE"]
CLIENT = os.path.join(os.path.dirname(DOUBLE), "zorv_link_client" + (".exe" if DOUBLE.endswith(".exe") else ""))
# Process start under Wine takes a second or more; the client's own waits start after it.
SLOW = 4 if UNDER_WINE else 1
CONNECT_MS = 3000 * SLOW
CALL_MS = 3000 * SLOW
SHORT_MS = 400

PNG = b"\x89PNG\r\n\x1a\nfake-png-bytes"
JPEG = b"\xff\xd8\xff\xe0fake-jpeg"


def b64(data):
    return base64.b64encode(data).decode("ascii")


class Double:
    """One editor double with its own data folder; closed by ending its standard input."""

    def __init__(self, root, script=None, broken=None, dialog=None):
        self.data = os.path.join(root, "data")
        self.record = os.path.join(root, "received.bin")
        args = ["--data-dir", host_path(self.data), "--record", host_path(self.record), "--lifetime-ms", "120000"]
        if script is not None:
            path = os.path.join(root, "script.json")
            with open(path, "w") as f:
                json.dump(script, f)
            args += ["--script", host_path(path)]
        if broken:
            args += ["--broken", broken]
        if dialog:
            args += ["--dialog", dialog]
        env = clean_env(self.data)
        self.errors = os.path.join(root, "double-stderr.txt")
        with open(self.errors, "wb") as errors:
            self.proc = subprocess.Popen(command(DOUBLE, args), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=errors, env=env)
        line = self.proc.stdout.readline().decode()
        if not line.startswith("ready"):
            self.close()
            with open(self.errors, "rb") as errors:
                raise RuntimeError("editor double did not start: " + line + errors.read().decode(errors="replace"))

    def close(self):
        try:
            self.proc.stdin.close()
            self.proc.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        self.proc.stdout.close()

    def received(self):
        with open(self.record, "rb") as f:
            return f.read()


def call(data_dir, tool="frame_image", arguments=None, connect_ms=CONNECT_MS, call_ms=CALL_MS, save_images=None):
    args = ["--tool", tool, "--arguments", json.dumps(arguments or {}), "--connect-ms", str(connect_ms),
            "--call-ms", str(call_ms)]
    if save_images:
        args += ["--save-images", host_path(save_images)]
    rc, stdout, stderr = run_bounded(command(CLIENT, args), env=clean_env(data_dir), timeout=300, repeatable=False)
    lines = stdout.decode().splitlines()
    if not lines:
        raise AssertionError("client printed nothing (exit %d): %s" % (rc, stderr.decode(errors="replace")))
    return json.loads(lines[-1])


def respond(payload):
    return [{"response": payload}]


NOT_ACCEPTED = "the application did not accept the local automation connection"
NO_ANSWER = "the application did not answer within the call timeout"
LOST = "the automation connection closed before the application answered"
TOO_LARGE = ("the application response exceeded the automation message limit; "
             "request a smaller page or fewer details")

# name, double options, client options, expected (ok, code, message or regex)
CASES = [
    ("success_without_images", dict(script={"requests": [respond({"ok": True, "result": {"frames": 3}})]}), {},
     (True, "", "")),
    ("ok_as_integer_one", dict(script={"requests": [respond({"ok": 1, "result": {}, "images": None})]}), {},
     (True, "", "")),
    ("refusal_code", dict(script={"requests": [respond(
        {"ok": False, "error": {"code": "not_allowed_in_state", "message": "Stop playback first."}})]}), {},
     (False, "not_allowed_in_state", "Stop playback first.")),
    ("tool_failure_without_error", dict(script={"requests": [respond({"ok": False})]}), {},
     (False, "command_failed", "the automation command failed")),
    ("empty_error_code_kept", dict(script={"requests": [respond({"ok": False, "error": {"code": ""}})]}), {},
     (False, "", "the automation command failed")),
    ("timeout_on_silence", dict(script={"requests": [[]]}), dict(call_ms=SHORT_MS),
     (False, "timeout", NO_ANSWER)),
    ("connection_lost_on_hangup", dict(script={"requests": [[{"hangup": True}]]}), {},
     (False, "connection_lost", LOST)),
    # A Win32 pipe server that disconnects discards what its client has not read yet, so there
    # the double lingers a moment; a socket keeps the answer readable after the close.
    ("answer_then_hangup_keeps_answer",
     dict(script={"requests": [[{"response": {"ok": True, "result": {"done": True}}},
                                {"sleep_ms": 300 if UNDER_WINE else 0}, {"hangup": True}]]}), {},
     (True, "", "")),
    # 8 MiB in 4 KiB reads takes a while through Wine's pipes.
    ("response_too_large", dict(script={"requests": [[{"oversize": 8400000}]]}), dict(call_ms=60000 * SLOW),
     (False, "response_too_large", TOO_LARGE)),
    ("line_over_limit_without_line_feed",
     dict(script={"requests": [[{"raw": "y" * 8388700, "newline": False}]]}), dict(call_ms=60000 * SLOW),
     (False, "response_too_large", TOO_LARGE)),
    ("endpoint_mismatch", dict(broken="endpoint"), {},
     (False, "invalid_session", "the automation session endpoint does not match its nonce")),
    ("dead_editor_process", dict(broken="dead-pid"), {},
     (False, "app_unavailable", "Zorvane is not running: its automation session belongs to a process that has exited")),
    ("wrong_schema_version", dict(broken="schema"), {},
     (False, "app_unavailable", "Zorvane is not running: automation session file has invalid required fields")),
    ("squatter_on_the_pipe", dict(broken="squatter"), dict(connect_ms=SHORT_MS * SLOW),
     (False, "app_unavailable",
      re.compile(re.escape(NOT_ACCEPTED) + r": the link (pipe|socket) belongs to process \d+, "
                 r"not to the automation session's process \d+"))),
    ("garbage_bytes_then_answer",
     dict(script={"requests": [[{"raw_base64": b64(b"\x00\xff\xfe garbage {{{\n")},
                                {"response": {"ok": True, "result": {"after": "garbage"}}}]]}), {},
     (True, "", "")),
    ("garbage_bytes_only", dict(script={"requests": [[{"raw_base64": b64(b"\x00\xff\xfe garbage\n")}]]}),
     dict(call_ms=SHORT_MS), (False, "timeout", re.compile(r"the automation call timed out: .+ at byte \d+"))),
    ("wrong_protocol_version",
     dict(script={"requests": [[{"raw": '{"id":"e-1","payload":{"ok":true,"result":{}},"protocol":"wn-link",'
                                        '"sender":"zorvane","type":"AutomationResponse","version":2}'}]]}),
     dict(call_ms=SHORT_MS),
     (False, "timeout", "the automation call timed out: link protocol or version does not match")),
    ("wrong_protocol_name",
     dict(script={"requests": [[{"raw": '{"id":"e-1","payload":{},"protocol":"wn-lnk",'
                                        '"sender":"zorvane","type":"AutomationResponse","version":1}'}]]}),
     dict(call_ms=SHORT_MS),
     (False, "timeout", "the automation call timed out: link protocol or version does not match")),
    ("endless_heartbeats", dict(script={"requests": [[{"heartbeats_ms": 5}]]}), dict(call_ms=SHORT_MS),
     (False, "timeout", NO_ANSWER)),
    ("no_hello", dict(script={"hello": []}), dict(connect_ms=SHORT_MS), (False, "app_unavailable", NOT_ACCEPTED)),
    # A stopped editor: the pipe exists, its queue is full and no client is ever taken off it.
    ("listener_never_accepts", dict(broken="no-accept"), dict(connect_ms=SHORT_MS),
     (False, "app_unavailable", NOT_ACCEPTED)),
    ("hello_without_application", dict(script={"hello": [{"hello": {"application": ""}}]}),
     dict(connect_ms=SHORT_MS), (False, "app_unavailable", NOT_ACCEPTED)),
    ("answer_to_wrong_id_ignored",
     dict(script={"requests": [[{"response": {"request_id": "someone-else-1", "ok": False}},
                                {"event": "TransportSync"},
                                {"response": {"ok": True, "result": {"right": True}}}]]}), {},
     (True, "", "")),
    ("answer_to_wrong_id_only",
     dict(script={"requests": [[{"response": {"request_id": "someone-else-1", "ok": True, "result": {}}}]]}),
     dict(call_ms=SHORT_MS), (False, "timeout", NO_ANSWER)),
    ("non_object_result", dict(script={"requests": [respond({"ok": True, "result": [1]})]}), {},
     (False, "invalid_response", "the application returned a non-object tool result")),
    ("invalid_image_list", dict(script={"requests": [respond({"ok": True, "result": {}, "images": {}})]}), {},
     (False, "invalid_response", "the application returned an invalid image list")),
    ("invalid_image_block",
     dict(script={"requests": [respond({"ok": True, "result": {}, "images": [{"mime_type": "image/png"}]})]}), {},
     (False, "invalid_response", "the application returned an invalid image block")),
    ("invalid_base64_image",
     dict(script={"requests": [respond({"ok": True, "result": {},
                                        "images": [{"mime_type": "image/png", "data": "abc"}]})]}), {},
     (False, "invalid_response", "the application returned invalid base64 image data")),
    # The client sleeps on the link between looks: what arrives or breaks meanwhile must end the sleep.
    ("answer_after_a_pause",
     dict(script={"requests": [[{"sleep_ms": 250}, {"response": {"ok": True, "result": {"late": True}}}]]}), {},
     (True, "", "")),
    ("hangup_while_waiting", dict(script={"requests": [[{"sleep_ms": 300}, {"hangup": True}]]}), {},
     (False, "connection_lost", LOST)),
    ("many_events_then_answer",
     dict(script={"requests": [[{"event": "TransportSync"}] * 200 + respond({"ok": True, "result": {}})]}), {},
     (True, "", "")),
    ("base64_with_line_break",
     dict(script={"requests": [respond({"ok": True, "result": {},
                                        "images": [{"mime_type": "image/png", "data": "QUJD\nREVG"}]})]}), {},
     (False, "invalid_response", "the application returned invalid base64 image data")),
]

if UNDER_WINE:
    DIALOG_MESSAGE = ('Zorvane is waiting for the native "Export" dialog. '
                      "Finish or close that dialog, then retry frame_image.")
    CASES += [
        ("native_dialog_before_call", dict(dialog="Export"), {}, (False, "native_dialog_active", DIALOG_MESSAGE)),
        ("native_dialog_while_waiting", dict(script={"requests": [[{"dialog": "Export"}]]}), {},
         (False, "native_dialog_active", DIALOG_MESSAGE)),
    ]


def run_case(case):
    name, double_options, client_options, _ = case
    with tempfile.TemporaryDirectory(prefix="zorv-link-") as root:
        double = Double(root, **double_options)
        try:
            return call(double.data, **client_options)
        finally:
            double.close()


class BridgeEndToEnd(unittest.TestCase):
    def test_failure_codes_and_answers(self):
        with ThreadPoolExecutor(max_workers=3 if UNDER_WINE else 4) as pool:
            results = list(pool.map(run_case, CASES))
        for case, result in zip(CASES, results):
            name, _, _, (ok, code, message) = case
            with self.subTest(name):
                self.assertEqual(result["ok"], ok, result)
                self.assertEqual(result["code"], code, result)
                if isinstance(message, re.Pattern):
                    self.assertRegex(result["message"], message)
                else:
                    self.assertEqual(result["message"], message)

    def test_no_session_file(self):
        with tempfile.TemporaryDirectory(prefix="zorv-link-") as root:
            result = call(root)
        self.assertEqual((result["ok"], result["code"], result["message"]),
                         (False, "app_unavailable", "Zorvane is not running: file not found"))

    def test_success_structured_result(self):
        script = {"requests": [respond({"ok": True, "result": {"frames": 3, "name": "Ä"}})]}
        with tempfile.TemporaryDirectory(prefix="zorv-link-") as root:
            double = Double(root, script=script)
            try:
                result = call(double.data)
            finally:
                double.close()
        self.assertEqual(result["structured"], {"frames": 3, "name": "Ä"})
        self.assertEqual(result["images"], [])

    def test_images_are_saved_under_collision_free_names(self):
        answer = {"ok": True, "result": {"shot": 1},
                  "images": [{"mime_type": "image/png", "data": b64(PNG)},
                             {"mime_type": "image/jpeg", "data": b64(JPEG)},
                             {"mime_type": "image/GIF", "data": ""}]}
        with tempfile.TemporaryDirectory(prefix="zorv-link-") as root:
            out = os.path.join(root, "shots")
            double = Double(root, script={"requests": [respond(answer), respond(answer)]})
            try:
                first = call(double.data, save_images=out)
                second = call(double.data, save_images=out)
            finally:
                double.close()
            self.assertTrue(first["ok"], first)
            self.assertEqual([(i["mime_type"], base64.b64decode(i["base64"])) for i in first["images"]],
                             [("image/png", PNG), ("image/jpeg", JPEG), ("image/GIF", b"")])
            names = lambda r: [re.split(r"[\\/]", p)[-1] for p in r["saved_images"]]  # noqa: E731
            self.assertEqual(names(first), ["frame_image-1.png", "frame_image-2.jpg", "frame_image-3.bin"])
            self.assertEqual(names(second), ["frame_image-1-2.png", "frame_image-2-2.jpg", "frame_image-3-2.bin"])
            with open(os.path.join(out, "frame_image-1-2.png"), "rb") as f:
                self.assertEqual(f.read(), PNG)
            self.assertEqual(sorted(os.listdir(out)), sorted(names(first) + names(second)))

    def test_request_bytes_on_the_wire(self):
        # Written from the wire format itself, not from the client's codec: compact JSON, the six
        # members in byte order, payload members in byte order, one line feed, no carriage return.
        with tempfile.TemporaryDirectory(prefix="zorv-link-") as root:
            double = Double(root)
            try:
                result = call(double.data, tool="set_volume", arguments={"level": 0.5, "clip_id": 7, "a": ["é"]})
                again = call(double.data, tool="set_volume", arguments={})
            finally:
                double.close()
            received = double.received()
        self.assertTrue(result["ok"] and again["ok"], (result, again))
        token = r"[0-9a-f]{32}"
        hello = (r'\{"id":"zorvane-client-' + token + r'-1","payload":\{"application":"zorvane-client",'
                 r'"capabilities":\["AutomationRequest","AutomationResponse"\]\},"protocol":"wn-link",'
                 r'"sender":"zorvane-client","type":"Hello","version":1\}\n')
        request = (r'\{"id":"(?P<id>zorvane-client-(?P<process>[0-9a-f]{8})-1)","payload":\{"arguments":'
                   r'\{"a":\["\xc3\xa9"\],"clip_id":7,"level":0\.5\},"request_id":"(?P=id)","tool":"set_volume"\},'
                   r'"protocol":"wn-link","sender":"zorvane-client","type":"AutomationRequest","version":1\}\n')
        text = received.decode("latin-1")
        self.assertRegex(text, "^" + hello + request)
        self.assertNotIn("\r", text)
        # Each process makes its own token and counts its requests from 1.
        self.assertEqual(len(re.findall(r'"request_id":"zorvane-client-[0-9a-f]{8}-1"', text)), 2)


if __name__ == "__main__":
    unittest.main(verbosity=2)
