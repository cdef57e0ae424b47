"""Rows that show a tool's input schema at work on both paths a caller has: `zorv <tool> --flags`
(exit 2 and the exact message on stderr) and `tools/call` in `zorv mcp` (the exact validation message).
An accepted row reaches the editor double on both paths with the arguments it names.

A test script holds a table and calls run_table(); it exits 0 when every row holds."""
import json
import os
import sys
import tempfile
from dataclasses import dataclass, field

from zorvtest import BIN, DOUBLE, UNDER_WINE, EditorDouble, clean_env, command, run_bounded, run_zorv


@dataclass
class Refused:
    """Bad input: the command line exits 2 with cli_message; MCP answers mcp_message for the same arguments."""
    label: str
    tool: str
    flags: list
    cli_message: str
    arguments: dict
    mcp_message: str


@dataclass
class Accepted:
    """Good input: both paths forward exactly `arguments` to the editor."""
    label: str
    tool: str
    flags: list
    arguments: dict
    result: dict = field(default_factory=dict)


def mcp_calls(calls, data_dir):
    """Runs one `zorv mcp` session with the given (name, arguments) calls; returns the answers by call index."""
    lines = [{"jsonrpc": "2.0", "id": 0, "method": "initialize",
              "params": {"protocolVersion": "2025-11-25", "capabilities": {},
                         "clientInfo": {"name": "schema-rows", "version": "1"}}},
             {"jsonrpc": "2.0", "method": "notifications/initialized"}]
    for i, (name, arguments) in enumerate(calls, start=1):
        lines.append({"jsonrpc": "2.0", "id": i, "method": "tools/call",
                      "params": {"name": name, "arguments": arguments}})
    stdin = "".join(json.dumps(line, ensure_ascii=False) + "\n" for line in lines).encode("utf-8")
    rc, out, err = run_bounded(command(BIN, ["mcp"]), stdin=stdin, env=clean_env(data_dir), timeout=300)
    if rc != 0:
        raise RuntimeError(f"zorv mcp exited {rc}: {err!r}")
    answers = {}
    for raw in out.splitlines():
        message = json.loads(raw)
        if isinstance(message.get("id"), int) and message["id"] > 0:
            answers[message["id"] - 1] = message
    return answers


def validation_message(answer):
    """The validation message of an MCP answer: a tool error result, or a protocol error; None when accepted."""
    if answer is None:
        return "<no answer>"
    if "error" in answer:
        return answer["error"].get("message")
    result = answer.get("result", {})
    error = (result.get("structuredContent") or {}).get("error") or {}
    if result.get("isError") and error.get("code") == "invalid_arguments":
        return error.get("message")
    return None


def run_table(rows):
    failures = []

    def check(label, condition, detail=""):
        if condition:
            print(f"ok   {label}")
        else:
            failures.append(label)
            print(f"FAIL {label}: {detail}")

    refused = [r for r in rows if isinstance(r, Refused)]
    accepted = [r for r in rows if isinstance(r, Accepted)]
    with tempfile.TemporaryDirectory(prefix="zorv-schema-") as root:
        empty = os.path.join(root, "no-editor")
        os.makedirs(empty)
        for row in refused:
            rc, out, err = run_zorv([row.tool] + row.flags, data_dir=empty)
            err = err.replace(b"\r\n", b"\n") if UNDER_WINE else err
            check(f"{row.label}: command line", rc == 2 and out == b"" and
                  err.decode("utf-8") == row.cli_message + "\n", (rc, out, err))
        answers = mcp_calls([(r.tool, r.arguments) for r in refused], empty)
        for i, row in enumerate(refused):
            got = validation_message(answers.get(i))
            check(f"{row.label}: tools/call", got == row.mcp_message, got)

    if accepted and not DOUBLE:
        print("no editor double in this build: accepted rows not run")
    elif accepted:
        for row in accepted:
            with tempfile.TemporaryDirectory(prefix="zorv-schema-") as root:
                editor = EditorDouble(root, {"requests": [[{"response": {"ok": True, "result": row.result}}]] * 2})
                try:
                    rc, out, err = run_zorv([row.tool] + row.flags, data_dir=editor.data)
                    check(f"{row.label}: command line exits 0", rc == 0, (rc, out, err))
                    answers = mcp_calls([(row.tool, row.arguments)], editor.data)
                    answer = answers.get(0, {})
                    check(f"{row.label}: tools/call succeeds",
                          answer.get("result", {}).get("isError") is False, answer)
                finally:
                    editor.close()
                sent = editor.requests()
                check(f"{row.label}: both paths forward the arguments",
                      [(r["tool"], r["arguments"]) for r in sent] == [(row.tool, row.arguments)] * 2, sent)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


def main(rows):
    sys.exit(run_table(rows))
