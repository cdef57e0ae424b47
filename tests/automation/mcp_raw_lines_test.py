"""zorv mcp driven byte for byte: every JSON-RPC error, ids echoed as sent, the line-length limit in
both directions, batches, requests before the handshake, notifications, version negotiation, requests
answered while a call waits on the editor, cancellation, a full queue, a stopped editor, no thread to
call with, bytes that are not UTF-8, whole numbers written as decimals, output that cannot be written,
and a 0x1A byte in the input."""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402

LIMIT = 8388608
# Process start and the first pipe connection under Wine take seconds.
SLOW = 4 if zorvtest.UNDER_WINE else 1
INIT = (b'{"jsonrpc":"2.0","id":0,"method":"initialize","params":{"protocolVersion":"1999-01-01",'
        b'"capabilities":{},"clientInfo":{"name":"raw","version":"1"}}}')
READY = b'{"jsonrpc":"2.0","method":"notifications/initialized"}'


def lines_of(out):
    # Standard output is in text mode on Windows: lines end in CR LF there.
    text = out.replace(b"\r\n", b"\n")
    assert text == b"" or text.endswith(b"\n"), text[-200:]
    return text.split(b"\n")[:-1]


def session(lines, tail=b"\n"):
    """Runs zorv mcp over the given lines; returns the raw response lines."""
    code, out, err = zorvtest.run_zorv(["mcp"], stdin=b"\n".join(lines) + tail)
    assert code == 0, (code, err)
    assert err == b"", err
    return lines_of(out)


def request(rid, method, params=None):
    message = {"jsonrpc": "2.0", "id": rid, "method": method}
    if params is not None:
        message["params"] = params
    return json.dumps(message).encode()


def error(code, message, rid=None):
    return {"error": {"code": code, "message": message}, "id": rid, "jsonrpc": "2.0"}


def result(value, rid):
    return {"id": rid, "jsonrpc": "2.0", "result": value}


def invalid_arguments(message):
    return {"content": [{"type": "text", "text": message}], "isError": True,
            "structuredContent": {"error": {"code": "invalid_arguments", "message": message}}}


class Catalog:
    tools = None

    @classmethod
    def load(cls):
        if cls.tools is None:
            out = session([INIT, READY, request(1, "tools/list")])
            cls.tools = json.loads(out[1])["result"]["tools"]
        return cls.tools


class Handshake(unittest.TestCase):
    def test_states_new_initialized_ready(self):
        bad_init = (b'{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"x",'
                    b'"capabilities":{},"clientInfo":{"name":"raw"}}}')
        steps = [
            (request(1, "ping"), result({}, 1)),  # answered at any time
            (request(2, "tools/list"), error(-32002, "MCP connection is not initialized", 2)),
            (READY, None),  # before initialize: ignored
            (bad_init, error(-32602, "initialize requires protocolVersion, capabilities, and clientInfo", 1)),
            (request(3, "initialize", {"protocolVersion": "x", "capabilities": [], "clientInfo": {}}),
             error(-32602, "initialize requires protocolVersion, capabilities, and clientInfo", 3)),
            (request(4, "ping"), result({}, 4)),
            (request(4, "resources/list"), error(-32002, "MCP connection is not initialized", 4)),
            (b'{"jsonrpc":"2.0","method":"initialize","params":{}}', None),  # a notification, even this one
            (INIT, "initialize"),
            (INIT, error(-32600, "MCP connection is already initialized", 0)),
            (request(5, "ping"), result({}, 5)),
            (request(5, "tools/call", {"name": "project_state"}), error(-32002, "MCP connection is not initialized", 5)),
            (b'{"jsonrpc":"2.0","id":6,"method":"notifications/initialized"}', None),  # with an id: still silent
            (request(7, "ping"), result({}, 7)),
            (READY, None),
            (request(8, "ping"), result({}, 8)),
        ]
        out = session([line for line, _ in steps])
        expected = [want for _, want in steps if want is not None]
        self.assertEqual(len(out), len(expected), out)
        for raw, want in zip(out, expected):
            got = json.loads(raw)
            if want == "initialize":
                self.assertEqual(list(got), ["id", "jsonrpc", "result"])
                res = got["result"]
                self.assertEqual(list(res), ["capabilities", "instructions", "protocolVersion", "serverInfo"])
                self.assertEqual(res["protocolVersion"], "2025-11-25")
                self.assertEqual(res["capabilities"], {"resources": {}, "tools": {}})
                self.assertEqual(res["serverInfo"], {"name": "zorvane", "title": "Zorvane", "version": "1.1.1.0"})
                self.assertTrue(res["instructions"].startswith("Start with read-only discovery."))
                self.assertGreater(len(res["instructions"]), 854)
                self.assertEqual(res["instructions"][854], " ")
            else:
                self.assertEqual(got, want)
                self.assertEqual(list(got), sorted(got))


class Versions(unittest.TestCase):
    def test_a_supported_version_is_answered_in_kind(self):
        rows = [
            ("2025-11-25", "2025-11-25"),
            ("2025-06-18", "2025-06-18"),
            ("2025-03-26", "2025-03-26"),
            ("2024-11-05", "2024-11-05"),
            ("1999-01-01", "2025-11-25"),
            ("2025-06-18 ", "2025-11-25"),
            ("", "2025-11-25"),
        ]
        for asked, answered in rows:
            with self.subTest(asked=asked):
                out = session([request(0, "initialize", {"protocolVersion": asked, "capabilities": {},
                                                         "clientInfo": {"name": "raw", "version": "1"}})])
                self.assertEqual(len(out), 1, out)
                self.assertEqual(json.loads(out[0])["result"]["protocolVersion"], answered)


class Errors(unittest.TestCase):
    def test_every_error_of_the_table(self):
        tools = Catalog.load()
        needy = next(t for t in tools if t["inputSchema"].get("required"))
        free = next(t for t in tools if not t["inputSchema"].get("required"))
        first_missing = needy["inputSchema"]["required"][0]
        steps = [
            (b"not json", ("re", -32700, r"invalid JSON: .* at byte \d+")),
            (b"   ", ("re", -32700, r"invalid JSON: .* at byte \d+")),
            (b'{"jsonrpc":"2.0","id":1,"method":"ping"', ("re", -32700, r"invalid JSON: .* at byte 39")),
            (b"\r", None),
            (b"", None),
            (b'[{"jsonrpc":"2.0","id":1,"method":"ping"},{"jsonrpc":"2.0","id":2,"method":"ping"}]',
             error(-32600, "Invalid JSON-RPC request")),
            (b"[]", error(-32600, "Invalid JSON-RPC request")),
            (b'"ping"', error(-32600, "Invalid JSON-RPC request")),
            (b'{"jsonrpc":"1.0","id":5,"method":"ping"}', error(-32600, "Invalid JSON-RPC request")),
            (b'{"jsonrpc":2.0,"id":5,"method":"ping"}', error(-32600, "Invalid JSON-RPC request")),
            (b'{"id":5,"method":"ping"}', error(-32600, "Invalid JSON-RPC request")),
            (b'{"jsonrpc":"2.0","id":5,"method":7}', error(-32600, "Invalid JSON-RPC request")),
            (b'{"jsonrpc":"2.0","id":5}', error(-32600, "Invalid JSON-RPC request")),
            (request(6, "foo/bar"), error(-32601, "Method not found: foo/bar", 6)),
            (request(6, "Ping"), error(-32601, "Method not found: Ping", 6)),
            (b'{"jsonrpc":"2.0","method":"foo/bar"}', None),
            (b'{"jsonrpc":"2.0","id":9,"method":"notifications/cancelled","params":{"requestId":1}}', None),
            (b'{"jsonrpc":"2.0","method":"notifications/cancelled","params":{"requestId":1}}', None),
            (request(None, "ping"), result({}, None)),
            (request(10, "resources/list", 5), error(-32602, "resources/list parameters must be an object", 10)),
            (request(11, "resources/list", []), error(-32602, "resources/list parameters must be an object", 11)),
            (request(12, "resources/read"), error(-32602, "resources/read requires a resource URI", 12)),
            (request(13, "resources/read", {"uri": 5}), error(-32602, "resources/read requires a resource URI", 13)),
            (request(14, "resources/read", {"uri": "zorv://project/state/"}),
             error(-32602, "Unknown resource: zorv://project/state/", 14)),
            (request(15, "resources/read", {"uri": "ZORV://agent/guide"}),
             error(-32602, "Unknown resource: ZORV://agent/guide", 15)),
            (request(17, "tools/call"), error(-32602, "tools/call requires a tool name and object arguments", 17)),
            (request(18, "tools/call", {"name": 5}),
             error(-32602, "tools/call requires a tool name and object arguments", 18)),
            (request(19, "tools/call", []), error(-32602, "tools/call requires a tool name and object arguments", 19)),
            (request(20, "tools/call", {"name": "nope"}), error(-32602, "Unknown tool: nope", 20)),
            (request(21, "tools/call", {"name": free["name"] + " "}),
             error(-32602, "Unknown tool: " + free["name"] + " ", 21)),
            (request(22, "tools/call", {"name": free["name"], "arguments": None}),
             error(-32602, "tool arguments must be an object", 22)),
            (request(23, "tools/call", {"name": free["name"], "arguments": [1]}),
             error(-32602, "tool arguments must be an object", 23)),
            # Arguments that fail the schema: a tool error the model sees, not a protocol error.
            (request(24, "tools/call", {"name": needy["name"]}),
             ("invalid", re.escape(needy["name"] + ": ") + r".*`" + re.escape(first_missing) + r"`.*\.")),
            (request(25, "tools/call", {"name": free["name"], "arguments": {"no_such_argument_here": 1}}),
             ("invalid", re.escape(free["name"] + ": ") + r".*`no_such_argument_here`.*")),
            (request(26, "tools/call", {"name": "project_state", "arguments": {"bogus": 1}}),
             result(invalid_arguments("project_state: There is no argument named `bogus`. This tool takes none."), 26)),
            # Goes to the editor, so it is answered by the worker: last, as the queue drains at the end of input.
            (request(16, "resources/read", {"uri": "zorv://project/state"}), ("re", -32002, r"app_unavailable: .+")),
        ]
        out = session([INIT, READY] + [line for line, _ in steps])
        expected = [want for _, want in steps if want is not None]
        self.assertEqual(len(out), len(expected) + 1, out)
        for (raw, want) in zip(out[1:], expected):
            got = json.loads(raw)
            self.assertEqual(list(got), sorted(got), raw)
            if isinstance(want, tuple) and want[0] == "invalid":
                self.assertEqual(list(got), ["id", "jsonrpc", "result"], raw)
                message = got["result"]["structuredContent"]["error"]["message"]
                self.assertRegex(message, "^" + want[1] + "$")
                self.assertEqual(got["result"], invalid_arguments(message))
            elif isinstance(want, tuple):
                _, code, pattern = want
                self.assertEqual(set(got), {"error", "id", "jsonrpc"}, raw)
                self.assertEqual(got["error"]["code"], code, raw)
                self.assertRegex(got["error"]["message"], "^" + pattern + "$")
            else:
                self.assertEqual(got, want)

    def test_a_failed_call_is_a_result_not_an_error(self):
        free = next(t for t in Catalog.load() if not t["inputSchema"].get("required"))
        out = session([INIT, READY, request(1, "tools/call", {"name": free["name"]})])
        got = json.loads(out[1])
        self.assertEqual(list(got), ["id", "jsonrpc", "result"])
        res = got["result"]
        self.assertIs(res["isError"], True)
        self.assertEqual(res["structuredContent"]["error"]["code"], "app_unavailable")
        self.assertEqual(res["content"], [{"type": "text", "text": "app_unavailable: "
                                           + res["structuredContent"]["error"]["message"]}])


class Ids(unittest.TestCase):
    def test_ids_come_back_exactly(self):
        # The id is written back byte for byte where its written form is unambiguous.
        raw_ids = [b"0", b"-1", b"7", b"9223372036854775807", b"-9223372036854775808", b"18446744073709551615",
                   b'""', b'"abc"', b'"a\\"b\\\\c\\/d"', b'"\\u00e9\\u2028\\ud83d\\ude00"', b'"tab\\there"',
                   b"null", b"true", b'{"b":1,"a":[2]}', b"1.5"]
        lines = [INIT, READY] + [b'{"jsonrpc":"2.0","id":' + rid + b',"method":"ping"}' for rid in raw_ids]
        out = session(lines)
        self.assertEqual(len(out), len(raw_ids) + 1)
        for rid, raw in zip(raw_ids, out[1:]):
            self.assertTrue(raw.startswith(b'{"id":'), raw)
            echoed = raw[len(b'{"id":'):-len(b',"jsonrpc":"2.0","result":{}}')]
            self.assertTrue(raw.endswith(b',"jsonrpc":"2.0","result":{}}'), raw)
            self.assertEqual(json.loads(echoed), json.loads(rid), raw)
        plain = [b"0", b"-1", b"7", b"9223372036854775807", b"-9223372036854775808", b"18446744073709551615",
                 b'""', b'"abc"', b"null", b"true", b"1.5"]
        for rid, raw in zip(raw_ids, out[1:]):
            if rid in plain:
                self.assertEqual(raw, b'{"id":' + rid + b',"jsonrpc":"2.0","result":{}}')

    def test_number_ids_come_back_as_the_text_sent(self):
        # A client compares ids as it wrote them: a number the JSON model would write otherwise
        # (beyond 64 bits, with a fraction or an exponent, minus zero) comes back as sent.
        raw_ids = [b"18446744073709551616", b"-9223372036854775809", b"5.0", b"1e2", b"1E+2", b"-0", b"0.1",
                   b"-0.0", b"123456789012345678901234567890"]
        lines = [INIT, READY] + [b'{"jsonrpc":"2.0","method":"ping","id":' + rid + b"}" for rid in raw_ids]
        # Errors and calls answered by the editor's worker carry it too.
        lines += [b'{"jsonrpc":"2.0","method":"nope","id":2.50}',
                  b'{"jsonrpc":"2.0","method":"tools/call","params":{"name":"project_state"},"id":3e0}']
        out = session(lines)
        self.assertEqual(out[1:len(raw_ids) + 1],
                         [b'{"id":' + rid + b',"jsonrpc":"2.0","result":{}}' for rid in raw_ids])
        self.assertEqual(out[-2], b'{"error":{"code":-32601,"message":"Method not found: nope"},"id":2.50,'
                                  b'"jsonrpc":"2.0"}')
        self.assertTrue(out[-1].startswith(b'{"id":3e0,"jsonrpc":"2.0","result":{'), out[-1])

    def test_error_responses_echo_the_request_id(self):
        out = session([INIT, READY, b'{"jsonrpc":"2.0","id":"x\\ny","method":"nope"}',
                       b'{"jsonrpc":"2.0","id":{"k":[null]},"method":"tools/call"}'])
        self.assertEqual(json.loads(out[1])["id"], "x\ny")
        self.assertEqual(json.loads(out[2])["id"], {"k": [None]})


def strict_utf8(raw):
    """The line as text; a byte that is not UTF-8 fails the test."""
    return raw.decode("utf-8", "strict")


class NotUtf8(unittest.TestCase):
    def test_every_line_written_is_utf8(self):
        add_track = b'{"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"add_track","arguments":' \
                    b'{"sequence_id":1,"kind":"\xff\xfe"}}}'
        unknown = b'{"jsonrpc":"2.0","id":2,"method":"tools/call","params":{"name":"project_state","arguments":' \
                  b'{"\xc0\x80k":1}}}'
        odd_id = b'{"jsonrpc":"2.0","id":"a\xedb\xf4\x90\x80\x80","method":"no\xe2\x82"}'
        out = session([INIT, READY, add_track, unknown, odd_id])
        self.assertEqual(len(out), 4, out)
        for raw in out:
            strict_utf8(raw)
        first = json.loads(strict_utf8(out[1]))
        self.assertEqual(first["result"]["structuredContent"]["error"]["message"],
                         "add_track: `kind` takes one of video, audio, transcript, and got `\ufffd\ufffd`.")
        second = json.loads(strict_utf8(out[2]))
        self.assertEqual(second["result"]["content"][0]["text"],
                         "project_state: There is no argument named `\ufffd\ufffdk`. This tool takes none.")
        third = json.loads(strict_utf8(out[3]))
        self.assertEqual(third, error(-32601, "Method not found: no\ufffd\ufffd", "a\ufffdb" + "\ufffd" * 4))


@unittest.skipIf(zorvtest.UNDER_WINE and not os.path.exists("/dev/full"), "no /dev/full")
class FullOutput(unittest.TestCase):
    def test_output_that_cannot_be_written_ends_the_session(self):
        if not os.path.exists("/dev/full"):
            self.skipTest("no /dev/full here")
        data_dir = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(data_dir.cleanup)
        with tempfile.TemporaryFile() as err, open("/dev/full", "wb") as full:
            proc = subprocess.Popen(zorvtest.command(zorvtest.BIN, ["mcp"]), stdin=subprocess.PIPE, stdout=full,
                                    stderr=err, env=zorvtest.clean_env(data_dir.name))
            # The input stays open: zorv ends on its own once it cannot answer.
            proc.stdin.write(INIT + b"\n" + READY + b"\n" + request(1, "ping") + b"\n")
            proc.stdin.flush()
            code = proc.wait(timeout=60)
            proc.stdin.close()
            err.seek(0)
            self.assertEqual((code, err.read().replace(b"\r\n", b"\n")),
                             (6, b"zorv: standard output could not be written\n"))


class ControlZ(unittest.TestCase):
    def test_a_0x1a_byte_is_data_and_crlf_still_ends_a_line(self):
        raw = b'{"jsonrpc":"2.0","id":"a\x1ab","method":"ping"}'  # the parser keeps raw control bytes
        escaped = b'{"jsonrpc":"2.0","id":"a\\u001ab","method":"ping"}'
        code, out, err = zorvtest.run_zorv(["mcp"], stdin=b"\r\n".join(
            [INIT, READY, raw, escaped, b"\x1a", request("after", "ping")]) + b"\r\n")
        self.assertEqual((code, err), (0, b""))
        # Output keeps its line ends: CR LF from the Windows build's text-mode output, LF elsewhere.
        ending = b"\r\n" if zorvtest.UNDER_WINE else b"\n"
        self.assertEqual(out.count(ending), 5, out[-300:])
        self.assertNotIn(b"\r\r", out)
        got = [json.loads(x) for x in lines_of(out)[1:]]
        self.assertEqual(got, [result({}, "a\x1ab"), result({}, "a\x1ab"),
                               error(-32700, "invalid JSON: invalid number at byte 0"), result({}, "after")])


class LiveSession:
    """zorv mcp fed line by line; its output goes to a file that is read as it grows, never to a pipe."""

    def __init__(self, test, data_dir):
        folder = tempfile.TemporaryDirectory(prefix="zorv-test-")
        test.addCleanup(folder.cleanup)
        self.out_path = os.path.join(folder.name, "out.txt")
        self.out = open(self.out_path, "wb")
        self.err = open(os.path.join(folder.name, "err.txt"), "wb")
        test.addCleanup(self.out.close)
        test.addCleanup(self.err.close)
        self.proc = subprocess.Popen(zorvtest.command(zorvtest.BIN, ["mcp"]), stdin=subprocess.PIPE,
                                     stdout=self.out, stderr=self.err, env=zorvtest.clean_env(data_dir))
        test.addCleanup(self.kill)

    def send(self, *lines):
        self.proc.stdin.write(b"".join(line + b"\n" for line in lines))
        self.proc.stdin.flush()

    def responses(self):
        with open(self.out_path, "rb") as f:
            text = f.read().replace(b"\r\n", b"\n")
        return [json.loads(x) for x in text.split(b"\n")[:-1]]

    def wait_for(self, rid, timeout):
        """The response to rid and the moment it was seen."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = [r for r in self.responses() if r.get("id") == rid]
            if found:
                return found[0], time.monotonic()
            time.sleep(0.005)
        raise AssertionError("no response to %r within %s s: %r" % (rid, timeout, self.responses()))

    def finish(self, timeout):
        self.proc.stdin.close()
        return self.proc.wait(timeout=timeout)

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def call(rid):
    return request(rid, "tools/call", {"name": "project_state", "arguments": {}})


def cancel(rid):
    return json.dumps({"jsonrpc": "2.0", "method": "notifications/cancelled",
                       "params": {"requestId": rid, "reason": "user stopped it"}}).encode()


@unittest.skipUnless(zorvtest.DOUBLE, "needs the editor double")
class EditorQueue(unittest.TestCase):
    """Call "a" holds the editor; "b" and "c" queue behind it; a ping is answered at once."""
    HOLD_MS = 3000 * SLOW

    def run_session(self, cancelled):
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        double = zorvtest.EditorDouble(root.name, {"requests": [
            [{"sleep_ms": self.HOLD_MS}, {"response": {"ok": True, "result": {"call": "first"}}}],
            [{"response": {"ok": True, "result": {"call": "second"}}}],
            [{"response": {"ok": True, "result": {"call": "third"}}}],
        ]})
        self.addCleanup(double.close)
        live = LiveSession(self, double.data)
        live.send(INIT, READY)
        live.wait_for(0, timeout=60)
        live.send(call("a"))
        time.sleep(0.5 * SLOW)  # the worker takes "a" to the silent editor
        live.send(call("b"), call("c"), cancel(cancelled))
        sent = time.monotonic()
        live.send(request("p", "ping"))
        _, seen = live.wait_for("p", timeout=30)
        self.assertLess(seen - sent, 1.0)
        # End of input: the queued work still finishes, then zorv exits 0.
        self.assertEqual(live.finish(timeout=120), 0)
        return live.responses()[1:], double.requests()

    def test_a_cancelled_queued_call_is_dropped_without_a_response(self):
        responses, requests = self.run_session(cancelled="b")
        self.assertEqual([r["id"] for r in responses], ["p", "a", "c"])
        self.assertEqual([r["result"]["structuredContent"] for r in responses[1:]],
                         [{"call": "first"}, {"call": "second"}])
        self.assertEqual(len(requests), 2)

    def test_a_cancelled_running_call_gets_no_response(self):
        responses, _ = self.run_session(cancelled="a")
        self.assertEqual([r["id"] for r in responses], ["p", "b", "c"])

    def test_whole_numbers_reach_the_editor_as_integers(self):
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        double = zorvtest.EditorDouble(root.name, {})
        self.addCleanup(double.close)
        rows = [  # arguments sent, arguments the editor received
            (b'{"sequence_id":1,"clip_limit":5.0}', {"sequence_id": 1, "clip_limit": 5}),
            (b'{"sequence_id":1e0,"clip_limit":1e2}', {"sequence_id": 1, "clip_limit": 100}),
            (b'{"at_ticks":508032000000.0,"at_seconds":2.5}', {"at_ticks": 508032000000, "at_seconds": 2.5}),
        ]
        tools = [b"sequence_state", b"sequence_state", b"describe_frame"]
        lines = [INIT, READY]
        for i, ((arguments, _), tool) in enumerate(zip(rows, tools)):
            lines.append(b'{"jsonrpc":"2.0","id":%d,"method":"tools/call","params":{"name":"%s","arguments":%s}}'
                         % (i + 1, tool, arguments))
        lines.append(b'{"jsonrpc":"2.0","id":9,"method":"tools/call","params":{"name":"sequence_state",'
                     b'"arguments":{"sequence_id":1,"clip_limit":5.5}}}')
        code, out, err = zorvtest.run_zorv(["mcp"], data_dir=double.data, stdin=b"\n".join(lines) + b"\n",
                                           timeout=120, repeatable=False)
        self.assertEqual((code, err), (0, b""))
        answers = {r["id"]: r for r in (json.loads(x) for x in lines_of(out)[1:])}
        for i in range(len(rows)):
            self.assertIs(answers[i + 1]["result"]["isError"], False, answers[i + 1])
        self.assertEqual(answers[9]["result"]["structuredContent"]["error"]["message"],
                         "sequence_state: `clip_limit` takes a whole number, and got a number.")
        received = double.requests()
        self.assertEqual([r["arguments"] for r in received], [want for _, want in rows])
        # Integers on the wire, never 5.0; a number stays a number.
        kinds = [{k: type(v).__name__ for k, v in r["arguments"].items()} for r in received]
        self.assertEqual(kinds, [{"sequence_id": "int", "clip_limit": "int"}] * 2 +
                         [{"at_ticks": "int", "at_seconds": "float"}])
        with open(double.record, "rb") as f:
            wire = f.read()
        self.assertIn(b'"clip_limit":5,', wire)
        self.assertIn(b'"at_ticks":508032000000}', wire)

    def test_large_results_keep_the_session(self):
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        heavy = {"q": [""] * 1800000}  # 5.4 MB of JSON, near 9 MB once its quotes are escaped in the text item
        double = zorvtest.EditorDouble(root.name, {"requests": [
            [{"oversize": 5300000}], [{"oversize": 7900000}], [{"response": {"ok": True, "result": heavy}}],
            [{"raw_base64": base64.b64encode(
                b'{"id":"e-9","payload":{"ok":true,"request_id":"@request_id@","result":{"name":"a\xff\xc3(b"}},'
                b'"protocol":"wn-link","sender":"zorvane","type":"AutomationResponse","version":1}\n').decode()}],
            [{"response": {"ok": True, "result": {"after": True}}}],
        ]})
        self.addCleanup(double.close)
        lines = [INIT, READY] + [call(i) for i in range(1, 6)]
        code, out, err = zorvtest.run_zorv(["mcp"], data_dir=double.data, stdin=b"\n".join(lines) + b"\n",
                                           timeout=300, repeatable=False)
        self.assertEqual((code, err), (0, b""))
        raw = lines_of(out)[1:]
        self.assertEqual(len(raw), 5)
        for line in raw:
            self.assertLessEqual(len(line), LIMIT)
            strict_utf8(line)
        answers = {r["id"]: r["result"] for r in (json.loads(x) for x in raw)}
        for rid, size in ((1, 5300000), (2, 7900000)):
            # Written once, as the text item: no structuredContent.
            self.assertEqual(set(answers[rid]), {"content", "isError"})
            self.assertIs(answers[rid]["isError"], False)
            self.assertEqual(json.loads(answers[rid]["content"][0]["text"]), {"data": "x" * size})
        self.assertIs(answers[3]["isError"], True)
        message = answers[3]["structuredContent"]["error"]["message"]
        self.assertEqual(answers[3]["structuredContent"]["error"]["code"], "response_too_large")
        self.assertRegex(message, r"^the result takes \d+ bytes as one response line, more than the limit of "
                                  r"8388608 bytes; request a smaller page or fewer details$")
        self.assertGreater(int(message.split()[3]), LIMIT)
        # Bytes from the editor that are not UTF-8 come out as U+FFFD.
        self.assertEqual(answers[4]["structuredContent"], {"name": "a\ufffd\ufffd(b"})
        self.assertEqual(answers[5]["structuredContent"], {"after": True})

    def test_a_cancelled_running_call_stops_waiting(self):
        # The editor never answers "a": once "a" is cancelled, zorv gives it up and "b" goes ahead
        # instead of queueing behind the 30 s call timeout.
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        double = zorvtest.EditorDouble(root.name, {"requests": [
            [], [{"response": {"ok": True, "result": {"call": "second"}}}]]})
        self.addCleanup(double.close)
        live = LiveSession(self, double.data)
        live.send(INIT, READY)
        live.wait_for(0, timeout=60)
        live.send(call("a"))
        time.sleep(0.5 * SLOW)
        live.send(cancel("a"), call("b"))
        answer, _ = live.wait_for("b", timeout=15)
        self.assertEqual(answer["result"]["structuredContent"], {"call": "second"})
        self.assertEqual(live.finish(timeout=60), 0)
        self.assertEqual([r["id"] for r in live.responses()[1:]], ["b"])


NOT_ACCEPTED = "the application did not accept the local automation connection"
CONNECT_S = 5  # zorv's connect timeout


@unittest.skipUnless(zorvtest.DOUBLE, "needs the editor double")
class StoppedEditor(unittest.TestCase):
    """The editor's pipe exists but no client is ever taken off its full queue, as when the editor
    is stopped: a call gives up at the connect timeout, a cancel ends its wait at once, and the end
    of input ends zorv."""

    def start(self):
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        double = zorvtest.EditorDouble(root.name, {}, broken="no-accept")
        self.addCleanup(double.close)
        live = LiveSession(self, double.data)
        live.send(INIT, READY)
        live.wait_for(0, timeout=60)
        return live

    def test_the_call_fails_within_the_connect_bound(self):
        live = self.start()
        live.send(call("a"))
        sent = time.monotonic()
        live.proc.stdin.close()
        self.assertEqual(live.proc.wait(timeout=60), 0)
        elapsed = time.monotonic() - sent
        answer = live.responses()[1:]
        self.assertEqual([r["id"] for r in answer], ["a"])
        self.assertEqual(answer[0]["result"]["structuredContent"],
                         {"error": {"code": "app_unavailable", "message": NOT_ACCEPTED}})
        self.assertLess(elapsed, CONNECT_S + 3 * SLOW)
        print("stopped editor: call answered and zorv gone %.2f s after the call" % elapsed, file=sys.stderr)

    def test_a_cancel_ends_the_wait_at_once(self):
        live = self.start()
        live.send(call("a"))
        time.sleep(1.0)  # the call waits in its connect
        cancelled = time.monotonic()
        live.send(cancel("a"))
        live.proc.stdin.close()
        self.assertEqual(live.proc.wait(timeout=60), 0)
        elapsed = time.monotonic() - cancelled
        self.assertEqual(live.responses()[1:], [])
        # The connect timeout would have ended the call some 4 s later.
        self.assertLess(elapsed, CONNECT_S - 2)
        print("stopped editor: zorv gone %.2f s after the cancel" % elapsed, file=sys.stderr)


@unittest.skipUnless(zorvtest.DOUBLE, "needs the editor double")
class FullQueue(unittest.TestCase):
    """70 calls while the editor holds the first: 64 wait, the rest are refused as busy at once, and
    input is still read: a ping is answered and a queued call can be cancelled."""
    WAITING = 64

    def test_calls_beyond_the_queue_are_busy_and_input_is_still_read(self):
        root = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(root.cleanup)
        double = zorvtest.EditorDouble(root.name, {"requests": [[]]})  # silent on the first call only
        self.addCleanup(double.close)
        live = LiveSession(self, double.data)
        live.send(INIT, READY)
        live.wait_for(0, timeout=60)
        live.send(call(1))
        deadline = time.monotonic() + 30
        while not double.requests() and time.monotonic() < deadline:
            time.sleep(0.01)
        self.assertEqual(len(double.requests()), 1)  # call 1 holds the editor
        live.send(*[call(rid) for rid in range(2, 71)])
        sent = time.monotonic()
        live.send(request("p", "ping"))
        _, seen = live.wait_for("p", timeout=30)
        self.assertLess(seen - sent, 1.0)
        print("ping answered %.0f ms after 70 calls" % ((seen - sent) * 1000), file=sys.stderr)
        busy = range(2 + self.WAITING, 71)
        for rid in busy:
            answer, _ = live.wait_for(rid, timeout=10)
            self.assertIs(answer["result"]["isError"], True)
            self.assertEqual(answer["result"]["structuredContent"]["error"]["code"], "busy", answer)
        # A queued call is dropped; then the held one, so that the queue drains.
        live.send(cancel(10), cancel(1))
        self.assertEqual(live.finish(timeout=120 * SLOW), 0)
        answers = {r["id"]: r for r in live.responses()[1:]}
        served = [rid for rid in range(2, 2 + self.WAITING) if rid != 10]
        self.assertEqual(sorted(answers, key=str), sorted(["p"] + served + list(busy), key=str))
        for rid in served:
            self.assertEqual(answers[rid]["result"]["structuredContent"], {"tool": "project_state"})
        self.assertEqual(len(double.requests()), 1 + len(served))


@unittest.skipIf(zorvtest.UNDER_WINE or not sys.platform.startswith("linux"), "needs Linux resource limits")
class NoWorkerThread(unittest.TestCase):
    """Limits under which no thread can start (each would reserve a 3 GB stack in a 2 GB address
    space): a call fails as a tool error and the session goes on."""

    @staticmethod
    def limited(stdin):
        import resource

        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (2000000 * 1024, 2000000 * 1024))
            resource.setrlimit(resource.RLIMIT_STACK, (3000000 * 1024, 3000000 * 1024))

        with tempfile.TemporaryDirectory(prefix="zorv-test-") as data, tempfile.TemporaryFile() as out, \
                tempfile.TemporaryFile() as err, tempfile.TemporaryFile() as inp:
            inp.write(stdin)
            inp.seek(0)
            proc = subprocess.Popen([zorvtest.BIN, "mcp"], stdin=inp, stdout=out, stderr=err,
                                    env=zorvtest.clean_env(data), preexec_fn=limit)
            code = proc.wait(timeout=60)
            out.seek(0)
            err.seek(0)
            return code, out.read(), err.read()

    def test_a_call_fails_cleanly_and_the_session_goes_on(self):
        code, out, err = self.limited(INIT + b"\n" + READY + b"\n" + request(1, "ping") + b"\n")
        if code != 0 or len(lines_of(out)) != 2:
            self.skipTest("this build does not start under these limits: %r" % err[:200])
        code, out, err = self.limited(b"\n".join([INIT, READY, call("a"), call("b"), request("p", "ping")]) + b"\n")
        self.assertEqual((code, err), (0, b""))
        answers = {r["id"]: r for r in map(json.loads, lines_of(out)[1:])}
        self.assertEqual(sorted(answers), ["a", "b", "p"])
        for rid in ("a", "b"):
            error = answers[rid]["result"]["structuredContent"]["error"]
            self.assertIs(answers[rid]["result"]["isError"], True)
            self.assertEqual(error["code"], "app_unavailable")
            self.assertRegex(error["message"], r"^the automation worker could not start: .+")
        self.assertEqual(answers["p"], result({}, "p"))


def padded(rid, total, tail=b""):
    """A ping request padded with blanks to exactly total bytes (tail counted in)."""
    head = b'{"jsonrpc":"2.0","id":"' + rid + b'","method":"ping"'
    return head + b" " * (total - len(head) - 1 - len(tail)) + b"}" + tail


class LineLength(unittest.TestCase):
    def test_boundary_at_the_limit(self):
        at_limit = padded(b"at", LIMIT)
        with_cr = padded(b"cr", LIMIT + 1, b"\r")
        over = padded(b"over", LIMIT + 1)
        over_cr = padded(b"overcr", LIMIT + 2, b"\r")
        self.assertEqual((len(at_limit), len(with_cr), len(over), len(over_cr)),
                         (LIMIT, LIMIT + 1, LIMIT + 1, LIMIT + 2))
        out = session([INIT, READY, at_limit, with_cr, over, over_cr, request("after", "ping")], tail=b"")
        self.assertEqual([json.loads(x) for x in out[1:]], [
            result({}, "at"),
            result({}, "cr"),
            error(-32700, "message exceeds the maximum line length", "over"),
            error(-32700, "message exceeds the maximum line length", "overcr"),
            result({}, "after"),  # the last line had no line feed
        ])

    def test_an_overlong_request_is_answered_under_its_id(self):
        # SDK clients write the id last, after the params that made the line too long.
        body = b"x" * LIMIT
        at_end = (b'{"method":"tools/call","params":{"name":"inspect_lottie","arguments":{"lottie_json":"' + body +
                  b'"}},"jsonrpc":"2.0","id":41}')
        at_start = b'{"jsonrpc":"2.0","id":"s-42","method":"tools/call","params":{"name":"x","text":"' + body + b'"}}'
        nested_only = b'{"jsonrpc":"2.0","method":"x","params":{"id":43,"text":"' + body + b'"}}'
        exact = b'{"method":"ping","params":{"pad":"' + body + b'"},"id":44.0}'
        out = session([INIT, READY, at_end, at_start, nested_only, exact, request("after", "ping")])
        too_long = "message exceeds the maximum line length"
        self.assertEqual([json.loads(x) for x in out[1:]], [
            error(-32700, too_long, 41), error(-32700, too_long, "s-42"), error(-32700, too_long),
            error(-32700, too_long, 44), result({}, "after")])
        self.assertEqual(out[4], b'{"error":{"code":-32700,"message":"' + too_long.encode() + b'"},"id":44.0,'
                                 b'"jsonrpc":"2.0"}')

    def test_memory_stays_flat_under_an_endless_line(self):
        data_dir = tempfile.TemporaryDirectory(prefix="zorv-test-")
        self.addCleanup(data_dir.cleanup)
        proc = subprocess.Popen(zorvtest.command(zorvtest.BIN, ["mcp"]), stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=zorvtest.clean_env(data_dir.name))
        responses = []

        def read_lines():
            for raw in proc.stdout:
                responses.append(raw.rstrip(b"\r\n"))

        reader = threading.Thread(target=read_lines, daemon=True)
        reader.start()
        status = "/proc/%d/status" % proc.pid

        def peak_kib():
            try:
                with open(status) as f:
                    return next(int(x.split()[1]) for x in f if x.startswith("VmHWM:"))
            except (OSError, StopIteration):
                return None

        proc.stdin.write(INIT + b"\n" + READY + b"\n" + request(1, "tools/list") + b"\n")
        proc.stdin.flush()
        deadline = time.time() + 60
        while len(responses) < 2 and time.time() < deadline:
            time.sleep(0.05)
        before = peak_kib()
        block = b"x" * (1 << 20)
        for _ in range(256):  # 256 MiB on one line
            proc.stdin.write(block)
        proc.stdin.write(b"\n" + request(2, "ping") + b"\n")
        proc.stdin.flush()
        while len(responses) < 4 and time.time() < deadline + 60:
            time.sleep(0.05)
        after = peak_kib()
        proc.stdin.close()
        self.assertEqual(proc.wait(timeout=120), 0)
        reader.join(timeout=30)  # the process has exited; a pipe held by a Wine helper must not stall the test
        proc.stderr.close()
        self.assertEqual([json.loads(x) for x in responses[2:]],
                         [error(-32700, "message exceeds the maximum line length"), result({}, 2)])
        if before is None or after is None:
            self.skipTest("no peak memory figure for this process")
        # The line buffer is bounded by the limit: growth stays far below the 256 MiB sent.
        self.assertLess(after - before, 48 * 1024, (before, after))
        print("peak KiB before %d, after a 256 MiB line %d" % (before, after), file=sys.stderr)


if __name__ == "__main__":
    unittest.main(verbosity=2)
