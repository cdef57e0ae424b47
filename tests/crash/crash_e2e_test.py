"""Real crashes of `zorv mcp` through the WN_CRASH_TEST hooks, natively or under Wine: exit code,
the report file, the minidump (Windows), the notice, and start-up pruning.

Under Wine a Unix parent sees only the low byte of a Windows exit code (0xC0000005 arrives as 5);
these tests accept the low byte there. Natively a hardware fault ends the process by its signal."""
import concurrent.futures
import json
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402

WINDOWS = zorvtest.UNDER_WINE
# The crash probe of tests/crash, given as the first argument.
PROBE = sys.argv.pop(1) if len(sys.argv) > 1 else ""
DELAY_MS = "50"
# Under Wine a crash whose report has to be whole (its minidump included) is given a bound of four
# minutes, since a busy machine can stretch its tens of seconds of processor time past the usual two.
LONG = {"WN_CRASH_TEST_BOUND_MS": "240000"} if zorvtest.UNDER_WINE else {}
# The process's own bound on a crash is at most 240 s; this is only the harness's guard against a hang.
RUN_BOUND = 300

KINDS = {
    "av": ("Access violation", "writing address 0x0000000000000010", 0x05 if WINDOWS else -signal.SIGSEGV),
    "throw": ("Unhandled C++ exception (std::runtime_error)", "WN_CRASH_TEST asked for an uncaught exception", 3),
    "abort": ("abort() was called", "a failed assertion or a runtime check ended the process", 3),
    "terminate": ("std::terminate was called", "", 3),
    "invalid": ("Invalid parameter passed to a C runtime function", "", 3),
}


def lines_of(data):
    return data.decode("utf-8").replace("\r\n", "\n").splitlines()


def run_open_stdin(env, data_dir, until_output=None, close_at_crash_file=False, feed=None):
    """Runs `zorv mcp` with standard input kept open (so only a crash ends it early), output to
    files; waits for the process to exit. With until_output, stdin is closed once stdout holds that
    text; with close_at_crash_file, once the crash has made its first file (the report is then being
    written); feed(proc) writes the input itself, until the process closes it. Returns (exit code,
    stdout, stderr, seconds)."""
    with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
        started = time.monotonic()
        proc = subprocess.Popen(zorvtest.command(zorvtest.BIN, ["mcp"]), stdin=subprocess.PIPE, stdout=out,
                                stderr=err, env=zorvtest.clean_env(data_dir, env))
        try:
            if until_output is not None:
                proc.stdin.write(until_output[0])
                proc.stdin.flush()
                deadline = time.monotonic() + 60
                while time.monotonic() < deadline and proc.poll() is None:
                    out.seek(0)
                    if until_output[1] in out.read():
                        break
                    time.sleep(0.05)
                time.sleep(0.3)
                proc.stdin.close()
            elif close_at_crash_file:
                while proc.poll() is None and not crash_files(data_dir):
                    time.sleep(0.05)
                proc.stdin.close()
            elif feed is not None:
                try:
                    feed(proc)
                except BrokenPipeError:
                    pass
            code = proc.wait(timeout=RUN_BOUND)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
            raise
        finally:
            if proc.stdin and not proc.stdin.closed:
                try:
                    proc.stdin.close()
                except OSError:
                    pass
        seconds = time.monotonic() - started
        out.seek(0)
        err.seek(0)
        return code, out.read(), err.read(), seconds


def function_of(frame, program=None):
    """The function a frame line names: its own name, else (natively, where frames of the program
    read name+0x...) the one binutils' addr2line finds at that offset; empty when neither is known."""
    if "!" in frame:
        return frame.split("!")[1].split("+0x")[0]
    program = program or zorvtest.BIN
    match = re.match(re.escape(os.path.basename(program)) + r"\+0x([0-9A-F]+)$", frame)
    if WINDOWS or not match or not shutil.which("addr2line"):
        return ""
    result = subprocess.run(["addr2line", "-f", "-C", "-e", program, "0x" + match.group(1)], capture_output=True,
                            text=True, timeout=60)
    return result.stdout.split("\n")[0]


def crash_files(data_dir):
    folder = os.path.join(data_dir, "Crashes")
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


def minidump_streams(path):
    with open(path, "rb") as f:
        data = f.read()
    signature, _version, count, rva = struct.unpack_from("<IIII", data, 0)
    if signature != 0x504D444D:
        raise AssertionError("not a minidump: %r" % data[:4])
    streams = {}
    for i in range(count):
        kind, size, at = struct.unpack_from("<III", data, rva + 12 * i)
        streams[kind] = data[at:at + size]
    return streams


# Runs whose report worker misbehaves through WN_CRASH_TEST_WORKER: name, mode, bound in ms.
WORKER_TESTS = [("worker-hang", "hang", 3000), ("write-fails", "write-fails", 6000)]
if WINDOWS:
    # The stack walk comes first and loads its symbols for tens of seconds under Wine; a bound that
    # leaves it its share puts the hanging minidump to the test.
    MINIDUMP_HANG_BOUND_MS = 100000
    WORKER_TESTS.append(("minidump-hang", "minidump-hang", MINIDUMP_HANG_BOUND_MS))
PROVIDER_HANG_BOUND_MS = 4000
DIALOG_BOUND_MS = 2000
ABORT_NOTICE = "Zorvane crashed: abort() was called, a failed assertion or a runtime check ended the process"

# Secret values with blanks and quotes, in the "=" form and the separate-word form, and other words
# that need quotes, with how the report shows them after the program's path.
SECRET_WORDS = ["--api-key", "a b", "--token=quoted tv2", '--secret=x"y z', "/Password", "p w", "--name",
                "two words", 'say "hi"', "next"]
SHOWN_WORDS = ('--api-key *** --token=*** --secret=*** /Password *** --name "two words" "say \\"hi\\"" next' if WINDOWS
               else """--api-key *** --token=*** --secret=*** /Password *** --name 'two words' 'say "hi"' next""")
LEAKS = ["a b", "quoted", "tv2", "y z", "x\"y", "p w"]

RESULTS = {}
TEMP = None
STARTUP_SECONDS = 0.0
TAKEN = set()


def taken_stem_folder(data_dir):
    """Reports of an earlier crash for every second the next crash may fall into (ten, so that
    start-up pruning keeps them all)."""
    folder = os.path.join(data_dir, "Crashes")
    os.makedirs(folder)
    now = time.time()
    for second in range(10):
        name = time.strftime("zorvane-crash-%Y%m%d-%H%M%S.log", time.localtime(now + second))
        TAKEN.add(name)
        with open(os.path.join(folder, name), "w") as f:
            f.write("earlier")


def setUpModule():
    """Every crash of this file, each in its own data folder (two share one on purpose), side by
    side: under Wine each crash spends seconds writing its minidump."""
    global TEMP, STARTUP_SECONDS
    TEMP = tempfile.TemporaryDirectory(prefix="zorv-crash-e2e-")
    began = time.monotonic()
    zorvtest.run_zorv(["--version"], data_dir=tempfile.mkdtemp(dir=TEMP.name), timeout=RUN_BOUND)
    STARTUP_SECONDS = time.monotonic() - began

    runs = []
    for kind in KINDS:
        runs.append((kind, kind, dict(LONG, WN_CRASH_TEST=kind, WN_CRASH_TEST_DELAY_MS=DELAY_MS,
                                      ZORVANE_API_KEY="hunter2", ZORVANE_NOTE="two\nlines")))
    runs.append(("taken", "taken", dict(LONG, WN_CRASH_TEST="abort", WN_CRASH_TEST_DELAY_MS="0")))
    if not WINDOWS:
        # Natively both crash within milliseconds, so they share a second; under Wine the minidump
        # spreads them out, and the taken-stem run makes the same-second case certain on both builds.
        for twin in ("twice-1", "twice-2"):
            runs.append((twin, "twice", {"WN_CRASH_TEST": "abort", "WN_CRASH_TEST_DELAY_MS": "0"}))
    for name, worker, bound in WORKER_TESTS:
        runs.append((name, name, {"WN_CRASH_TEST": "abort", "WN_CRASH_TEST_DELAY_MS": "0",
                                  "WN_CRASH_TEST_WORKER": worker, "WN_CRASH_TEST_BOUND_MS": str(bound)}))
    # Every kind with a worker that faults: the signal path starts its worker inside the handler.
    for kind in KINDS:
        runs.append(("worker-fault-" + kind, "worker-fault-" + kind,
                     {"WN_CRASH_TEST": kind, "WN_CRASH_TEST_DELAY_MS": "200", "WN_CRASH_TEST_WORKER": "fault"}))

    def crashes(name):
        return zorvtest.host_path(os.path.join(TEMP.name, name, "Crashes"))

    # Under Wine a short bound gives the minidump up early where it does not matter, to save its
    # tens of seconds of processor time.
    short = {"WN_CRASH_TEST_BOUND_MS": "6000"} if WINDOWS else {}
    probes = [("provider-fault", ["provider", "fault", crashes("provider-fault")], short),
              ("provider-hang", ["provider", "hang", crashes("provider-hang")],
               {"WN_CRASH_TEST_BOUND_MS": str(PROVIDER_HANG_BOUND_MS)}),
              ("exit-return", ["exit-during-report", "return", crashes("exit-return")], LONG),
              ("exit-exit", ["exit-during-report", "exit", crashes("exit-exit")], LONG),
              ("abort-together", ["abort-twice", "0", crashes("abort-together")], short),
              ("abort-apart", ["abort-twice", "300", crashes("abort-apart")], short)]
    if WINDOWS:
        probes.append(("dialog-bound", ["dialog-bound", crashes("dialog-bound"),
                                        zorvtest.host_path(os.path.join(TEMP.name, "dialog-bound", "seen.json"))],
                       {"WN_CRASH_TEST_BOUND_MS": str(DIALOG_BOUND_MS)}))
    # The pure call's stack is read, so its walk keeps its share of the full bound.
    probes += [("stack-overflow-" + where, ["stack-overflow", where, crashes("stack-overflow-" + where)], short)
               for where in ("main", "thread")]
    probes += [("pure-call", ["pure-call", crashes("pure-call")], LONG),
               ("arguments", ["abort", crashes("arguments")] + SECRET_WORDS, short)]
    # Every kind on the UI thread, at a message its loop retrieves.
    probes += [("ui-" + kind, ["message-loop", "60" if WINDOWS else "2"],
                dict(short, WN_CRASH_TEST=kind, WN_CRASH_TEST_THREAD="ui", WN_CRASH_TEST_DELAY_MS="200"))
               for kind in KINDS]
    for folder in set(run[1] for run in runs) | set(probe[0] for probe in probes):
        os.makedirs(os.path.join(TEMP.name, folder))

    def one(name, folder, env):
        data_dir = os.path.join(TEMP.name, folder)
        if name == "taken":
            # Made as the run starts: the runs may take turns, and the window is ten seconds.
            taken_stem_folder(data_dir)
        # Under Wine the input ends while the minidump is written: the end of the MCP loop must wait
        # for the crash. Natively the report is done before the input could be closed.
        RESULTS[name] = (data_dir,) + run_open_stdin(env, data_dir, close_at_crash_file=WINDOWS and name in KINDS)

    def probe(name, args, env):
        data_dir = os.path.join(TEMP.name, name)
        began = time.monotonic()
        RESULTS[name] = (data_dir,) + zorvtest.run_bounded(zorvtest.command(PROBE, args), env=zorvtest.clean_env(data_dir, env),
                                                           timeout=RUN_BOUND, repeatable=False)
        RESULTS[name] += (time.monotonic() - began,)

    # Natively every crash runs at once. Under Wine each spends tens of seconds of processor time on
    # its minidump, so a few at a time: all at once on a small machine would push each past the
    # process's own 120 s bound.
    gate = threading.BoundedSemaphore(max(1, len(os.sched_getaffinity(0)) // 4) if WINDOWS else len(runs) + len(probes))

    def gated(work, *args):
        with gate:
            work(*args)

    threads = [threading.Thread(target=gated, args=(one,) + run) for run in runs]
    threads += [threading.Thread(target=gated, args=(probe,) + run) for run in probes if PROBE]
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    print("start-up alone: %.2f s" % STARTUP_SECONDS)
    for kind in KINDS:
        print("%-9s exit %s, %.2f s from launch to exit" % (kind, RESULTS[kind][1], RESULTS[kind][4]))


def tearDownModule():
    TEMP.cleanup()


class CrashKinds(unittest.TestCase):
    def check_kind(self, kind):
        kind_text, details, exit_code = KINDS[kind]
        data_dir, code, _out, err, _seconds = RESULTS[kind]
        self.assertEqual(code, exit_code, err)

        files = crash_files(data_dir)
        logs = [f for f in files if f.endswith(".log")]
        self.assertEqual(len(logs), 1, files)
        self.assertRegex(logs[0], r"^zorvane-crash-\d{8}-\d{6}\.log$")
        report_path = os.path.join(data_dir, "Crashes", logs[0])

        notice = lines_of(err)
        self.assertEqual(notice[-2], "Zorvane crashed: " + kind_text + (", " + details if details else ""))
        self.assertEqual(notice[-1], "Crash report: " + zorvtest.host_path(report_path))

        with open(report_path, "rb") as f:
            raw = f.read()
        self.assertFalse(raw.startswith(b"\xef\xbb\xbf"))
        self.assertEqual(raw.count(b"\n"), raw.count(b"\r\n"))
        self.assertNotIn(b"\r\r", raw)
        text = raw.decode("utf-8").replace("\r\n", "\n")
        lines = text.split("\n")
        self.assertEqual(lines[0:3], ["Zorvane crash report", "=" * 20, "Product: Zorvane 1.1.1.0"])
        self.assertRegex(lines[3], r"^Build: \w{3} [ \d]\d \d{4} \d\d:\d\d:\d\d \((Release|Debug), (GCC|Clang) ")
        self.assertEqual(lines[5], "Platform: " + ("Windows" if WINDOWS else "Linux"))
        self.assertRegex(lines[6], r"^Session: started \d{4}-\d\d-\d\d \d\d:\d\d:\d\d, crashed .* \(uptime \d+:\d\d:\d\d\)$")
        # The hook crashes a background thread.
        self.assertRegex(lines[7], r"^Process: zorv(\.exe)? \(PID \d+\), thread \d+$")
        self.assertEqual(lines[8], "Report: " + zorvtest.host_path(report_path))
        stem = logs[0][:-4]
        if WINDOWS:
            self.assertEqual(lines[9], "Minidump: " + zorvtest.host_path(os.path.join(data_dir, "Crashes", stem + ".dmp")))
            self.assertEqual(files, [stem + ".dmp", stem + ".log"])
        else:
            # No minidump, no Minidump line.
            self.assertEqual(lines[9], "Log: " + os.path.join(data_dir, "startup.log"))
            self.assertEqual(files, [stem + ".log"])

        blocks = [line for line in lines if line and not line.startswith(" ") and ":" not in line]
        self.assertEqual(blocks[2:], ["Exception", "Stack", "Modules", "System", "Configuration", "Recent log"])
        self.assertIn("  Kind: " + kind_text + "\n", text)
        if details:
            self.assertIn("  Details: " + details + "\n", text)
        stack = text.split("\nStack\n")[1].split("\n\n")[0].split("\n")
        self.assertRegex(stack[0], r"^   0  \S")
        # The crash machinery's own frames are left out: the stack starts where the program failed.
        location = text.split("\n  Location: ")[1].split("\n")[0]
        self.assertEqual(location, stack[0][6:])
        self.assertNotRegex(function_of(stack[0][6:]), r"OnTerminate|OnInvalidParameter|OnAbortSignal|FatalExit|Capture")
        self.assertIn("  Environment: ZORVANE_API_KEY=***\n", text)
        self.assertIn("  Environment: ZORVANE_NOTE=two lines\n", text)
        self.assertIn("  Environment: WN_CRASH_TEST=" + kind + "\n", text)
        self.assertNotIn("hunter2", text)
        if WINDOWS and kind == "av":
            # Names come from the DWARF 4 debug information through dbghelp.
            self.assertIn("TriggerCrashTest", stack[0])
        return text, os.path.join(data_dir, "Crashes", stem + ".dmp")

    def test_access_violation(self):
        text, dump = self.check_kind("av")
        if WINDOWS:
            streams = minidump_streams(dump)
            self.assertIn(6, streams)  # the exception stream
            thread_id, _align, code = struct.unpack_from("<III", streams[6], 0)
            self.assertEqual(code, 0xC0000005)
            self.assertIn("thread %d\n" % thread_id, text)

    def test_uncaught_throw(self):
        self.check_kind("throw")

    def test_abort(self):
        self.check_kind("abort")

    def test_terminate(self):
        self.check_kind("terminate")

    def test_invalid_parameter(self):
        _text, dump = self.check_kind("invalid")
        if WINDOWS:
            self.assertIn(3, minidump_streams(dump))  # a thread list, without an exception stream


class NoCrash(unittest.TestCase):
    def test_unset_unknown_and_over_long_values_crash_nothing(self):
        ping = (b'{"jsonrpc":"2.0","id":1,"method":"ping"}\n', b'"id":1')
        for value in [None, "AV", "bogus", "a" * 32, "av" + " " * 30]:
            with tempfile.TemporaryDirectory(prefix="zorv-crash-none-") as data_dir:
                env = {"WN_CRASH_TEST_DELAY_MS": "0"}
                if value is not None:
                    env["WN_CRASH_TEST"] = value
                code, out, err, _ = run_open_stdin(env, data_dir, until_output=ping)
                self.assertEqual((code, err), (0, b""), value)
                self.assertIn(b'"id":1', out)
                self.assertEqual(crash_files(data_dir), [], value)


class SameSecond(unittest.TestCase):
    @unittest.skipIf(WINDOWS, "under Wine the two crashes rarely share a second; see the taken-stem test")
    def test_two_crashes_in_one_second_keep_two_reports(self):
        data_dir = RESULTS["twice-1"][0]
        logs = [f for f in crash_files(data_dir) if f.endswith(".log")]
        self.assertEqual(len(logs), 2, logs)
        named = sorted(lines_of(RESULTS[run][3])[-1] for run in ("twice-1", "twice-2"))
        self.assertEqual(named, sorted("Crash report: " + zorvtest.host_path(os.path.join(data_dir, "Crashes", f))
                                       for f in logs))

    def test_a_taken_stem_gets_the_next_number(self):
        data_dir, code, _out, err, _ = RESULTS["taken"]
        folder = os.path.join(data_dir, "Crashes")
        self.assertEqual(code, 3)
        logs = set(f for f in crash_files(data_dir) if f.endswith(".log"))
        self.assertTrue(TAKEN <= logs)
        for name in TAKEN:
            with open(os.path.join(folder, name)) as f:
                self.assertEqual(f.read(), "earlier")
        new = logs - TAKEN
        self.assertEqual(len(new), 1)
        new_name = new.pop()
        base = re.sub(r"(-\d{8}-\d{6})-\d+\.log$", r"\1.log", new_name)
        # Inside the window of taken seconds the crash takes -2; outside it, the plain stem.
        self.assertEqual(new_name, base[:-4] + "-2.log" if base in TAKEN else base)
        self.assertEqual(lines_of(err)[-1], "Crash report: " + zorvtest.host_path(os.path.join(folder, new_name)))


def read_report(test, name):
    """The one report of a run that ended by an abort: exit 3, a complete report and the notice
    naming it. Returns the report's text, its lines ended by LF, and the run's files."""
    data_dir, code, _out, err = RESULTS[name][:4]
    test.assertEqual(code, 3, err)
    files = crash_files(data_dir)
    logs = [f for f in files if f.endswith(".log")]
    test.assertEqual(len(logs), 1, files)
    path = os.path.join(data_dir, "Crashes", logs[0])
    test.assertEqual(lines_of(err)[-2:], [ABORT_NOTICE, "Crash report: " + zorvtest.host_path(path)])
    test.assertEqual(lines_of(err).count(ABORT_NOTICE), 1)
    with open(path, "rb") as f:
        text = f.read().decode("utf-8").replace("\r\n", "\n")
    test.assertTrue(text.startswith("Zorvane crash report\n"), text[:200])
    test.assertIn("\n  Kind: abort() was called\n", text)
    test.assertIn("\nRecent log\n", text)
    return text, files


class WorkerSteps(unittest.TestCase):
    """A report worker that faults, hangs or cannot write leaves no empty report and prints the
    notice; a minidump that never returns is given up and the report follows."""

    def check_given_up(self, name, bound_ms, kind="abort"):
        kind_text, details, exit_code = KINDS[kind]
        data_dir, code, _out, err, seconds = RESULTS[name]
        self.assertEqual(code, exit_code, err)
        files = crash_files(data_dir)
        self.assertEqual([f for f in files if f.endswith(".log")], [], files)
        notice = lines_of(err)
        self.assertEqual(notice[-2], "Zorvane crashed: " + kind_text + (", " + details if details else ""))
        self.assertRegex(notice[-1], "^Crash report could not be written to: " +
                         re.escape(zorvtest.host_path(os.path.join(data_dir, "Crashes", "zorvane-crash-"))) +
                         r"\d{8}-\d{6}\.log$")
        print("%s: exit %d after %.2f s (bound %d ms)" % (name, code, seconds, bound_ms))
        return files

    def test_a_worker_that_faults_for_every_kind(self):
        for kind in KINDS:
            with self.subTest(kind=kind):
                self.assertEqual(self.check_given_up("worker-fault-" + kind, 120000, kind), [])

    def test_a_worker_that_hangs_is_given_up_within_the_bound(self):
        self.assertEqual(self.check_given_up("worker-hang", 3000), [])
        self.assertLess(RESULTS["worker-hang"][4], 3 + STARTUP_SECONDS + 10)

    def test_a_report_that_cannot_be_written(self):
        # A minidump done within its share stays beside the notice; none is left half written.
        files = self.check_given_up("write-fails", 6000)
        self.assertTrue(all(f.endswith(".dmp") for f in files), files)

    @unittest.skipUnless(WINDOWS, "minidumps are written on Windows only")
    def test_a_minidump_that_never_returns_is_given_up(self):
        text, files = read_report(self, "minidump-hang")
        self.assertNotIn("\nMinidump:", text)
        self.assertEqual([f for f in files if f.endswith(".dmp")], [])
        self.assertLess(RESULTS["minidump-hang"][4], MINIDUMP_HANG_BOUND_MS / 1000 + STARTUP_SECONDS + 10)


@unittest.skipUnless(PROBE, "needs the crash probe")
class HostPaths(unittest.TestCase):
    def test_a_provider_that_faults_or_hangs_gives_the_report_without_its_sections(self):
        for name in ("provider-fault", "provider-hang"):
            text, _files = read_report(self, name)
            self.assertNotIn("Slow section", text)
        self.assertLess(RESULTS["provider-hang"][4], PROVIDER_HANG_BOUND_MS / 1000 + STARTUP_SECONDS + 10)

    def test_returning_from_main_or_exit_waits_for_the_crash_being_reported(self):
        for name in ("exit-return", "exit-exit"):
            text, _files = read_report(self, name)
            self.assertIn("\nSlow section\n  read after a second and a half\n", text)

    def test_two_threads_that_abort_give_one_report(self):
        for name in ("abort-together", "abort-apart"):
            _text, files = read_report(self, name)
            self.assertLessEqual(len([f for f in files if f.endswith(".dmp")]), 1, files)

    @unittest.skipUnless(WINDOWS, "the crash dialog is shown on Windows only")
    def test_the_dialog_stays_open_past_the_bound(self):
        read_report(self, "dialog-bound")
        with open(os.path.join(RESULTS["dialog-bound"][0], "seen.json")) as f:
            seen = json.load(f)
        self.assertGreaterEqual(seen["open_ms"], 3 * DIALOG_BOUND_MS)

    def report_of(self, name):
        data_dir, code, _out, err, _seconds = RESULTS[name]
        logs = [f for f in crash_files(data_dir) if f.endswith(".log")]
        self.assertEqual(len(logs), 1, (name, code, err))
        with open(os.path.join(data_dir, "Crashes", logs[0]), "rb") as f:
            return code, lines_of(err), f.read().decode("utf-8").replace("\r\n", "\n")

    def test_every_kind_on_the_ui_thread_crashes_at_a_retrieved_message(self):
        for kind, (kind_text, details, exit_code) in KINDS.items():
            with self.subTest(kind=kind):
                data_dir, code, _out, err, _seconds = RESULTS["ui-" + kind]
                if not WINDOWS:
                    # No message queue here: like a UI thread that never retrieves a message, nothing fires.
                    self.assertEqual((code, crash_files(data_dir)), (0, []))
                    continue
                code, notice, text = self.report_of("ui-" + kind)
                self.assertEqual(code, exit_code, notice)
                self.assertEqual(notice[-2], "Zorvane crashed: " + kind_text + (", " + details if details else ""))
                self.assertRegex(text, r"\nProcess: crash_probe\.exe \(PID \d+\), thread \d+ \(UI thread\)\n")

    def test_a_stack_overflow_is_reported_as_one_on_the_main_thread_and_on_the_programs_own(self):
        for where in ("main", "thread"):
            with self.subTest(where=where):
                code, notice, text = self.report_of("stack-overflow-" + where)
                self.assertEqual(code, 0xFD if WINDOWS else -signal.SIGSEGV, notice)
                self.assertRegex(notice[-2], r"^Zorvane crashed: Stack overflow, ")
                self.assertRegex(notice[-1], r"^Crash report: .*\.log$")
                self.assertIn("\n  Kind: Stack overflow\n", text)

    def test_a_pure_virtual_call_reaches_the_pure_call_handler(self):
        code, notice, text = self.report_of("pure-call")
        self.assertEqual(code, 3, notice)
        self.assertEqual(notice[-2], "Zorvane crashed: Pure virtual function called, "
                                     "an object was used during its construction or destruction")
        # Nothing of the runtime's own message.
        self.assertFalse([line for line in notice if "pure virtual method" in line], notice)
        self.assertIn("\n  Kind: Pure virtual function called\n", text)
        # The stack starts at the runtime's entry for pure calls, below it the caller.
        first = text.split("\nStack\n")[1].split("\n")[0][6:]
        name = function_of(first, PROBE)
        if WINDOWS or name:
            self.assertEqual(name, "__cxa_pure_virtual", first)

    def test_command_line_values_of_secret_options_are_masked_whole(self):
        code, notice, text = self.report_of("arguments")
        self.assertEqual(code, 3, notice)
        shown = text.split("\n  Command line: ")[1].split("\n")[0]
        self.assertTrue(shown.endswith(" " + SHOWN_WORDS), shown)
        for leak in LEAKS:
            self.assertNotIn(leak, shown)


@unittest.skipIf(WINDOWS, "under Wine each crash writes a minidump for tens of seconds; see the MCP runs")
class CrashWhileListing(unittest.TestCase):
    def test_every_run_ends_with_the_crash_and_its_report(self):
        """`zorv tools` ends normally while its test crash is reported on another thread."""
        def run(_):
            with tempfile.TemporaryDirectory(prefix="zorv-crash-tools-") as data_dir:
                code, _out, err = zorvtest.run_zorv(["tools"], data_dir=data_dir, timeout=RUN_BOUND,
                                                    env_extra={"WN_CRASH_TEST": "throw", "WN_CRASH_TEST_DELAY_MS": "0"},
                                                    repeatable=False)
                logs = [f for f in crash_files(data_dir) if f.endswith(".log")]
                sizes = [os.path.getsize(os.path.join(data_dir, "Crashes", f)) for f in logs]
                named = bool(logs) and lines_of(err)[-1:] == ["Crash report: " + os.path.join(data_dir, "Crashes", logs[0])]
                return code, sizes, named
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            results = list(pool.map(run, range(60)))
        failed = [r for r in results if r[0] != 3 or len(r[1]) != 1 or r[1][0] == 0 or not r[2]]
        self.assertEqual(failed, [])


class CrashStopsForwarding(unittest.TestCase):
    def test_calls_after_the_crash_never_reach_the_editor(self):
        """A crashed `zorv mcp` whose report is slow to write forwards nothing more: the editor double
        records the one call sent before the crash, none of the ten sent after it, 200 ms apart."""
        def call(number):
            return {"jsonrpc": "2.0", "id": number, "method": "tools/call",
                    "params": {"name": "project_state", "arguments": {}}}
        opening = [{"jsonrpc": "2.0", "id": 0, "method": "initialize",
                    "params": {"protocolVersion": "2025-11-25", "capabilities": {},
                               "clientInfo": {"name": "crash-test", "version": "1"}}},
                   {"jsonrpc": "2.0", "method": "notifications/initialized"}, call(1)]
        sent_after = []

        def feed(proc):
            proc.stdin.write("".join(json.dumps(m) + "\n" for m in opening).encode())
            proc.stdin.flush()
            while proc.poll() is None and not [f for f in crash_files(double.data) if f.endswith(".log")]:
                time.sleep(0.02)
            for number in range(2, 12):
                proc.stdin.write((json.dumps(call(number)) + "\n").encode())
                proc.stdin.flush()
                sent_after.append(number)
                time.sleep(0.2)

        with tempfile.TemporaryDirectory(prefix="zorv-crash-forward-") as root:
            double = zorvtest.EditorDouble(root, {})
            try:
                # Room for the first call to be answered before the crash, under Wine too.
                env = {"WN_CRASH_TEST": "av", "WN_CRASH_TEST_DELAY_MS": "5000" if WINDOWS else "1000",
                       "WN_CRASH_TEST_WORKER": "hang", "WN_CRASH_TEST_BOUND_MS": "6000"}
                code, out, err, _seconds = run_open_stdin(env, double.data, feed=feed)
                requests = double.requests()
            finally:
                double.close()
        answers = [json.loads(line) for line in lines_of(out)]
        self.assertEqual([a["result"]["structuredContent"] for a in answers if a.get("id") == 1],
                         [{"tool": "project_state"}], err)
        self.assertEqual(code, KINDS["av"][2], err)
        self.assertEqual(lines_of(err)[-2], "Zorvane crashed: Access violation, writing address 0x0000000000000010")
        self.assertTrue(sent_after)
        self.assertEqual([r["tool"] for r in requests], ["project_state"])


def mount_small_disk(folder, free_kib):
    """A 3 MiB tmpfs at folder with free_kib KiB left free (0: full); False when none can be mounted."""
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=3m", "tmpfs", folder], capture_output=True).returncode:
        return False
    filler = os.path.join(folder, "filler")
    with open(filler, "wb") as f:
        try:
            f.write(b"\0" * ((3072 - free_kib) * 1024 if free_kib else 4 * 1024 * 1024))
        except OSError:
            pass  # full
    return True


class NearlyFullDisk(unittest.TestCase):
    """The text report is written before the minidump takes the last space, and no cut-off minidump
    stays: on a data folder with little or no room left."""
    FREE_KIB = [0, 8, 172, 1024]

    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="zorv-crash-disk-")
        cls.mounted = []
        cls.results = {}
        for free in cls.FREE_KIB:
            folder = os.path.join(cls.root, str(free))
            os.makedirs(folder)
            if not mount_small_disk(folder, free):
                break
            cls.mounted.append(folder)

        def one(free):
            data_dir = os.path.join(cls.root, str(free), "data")
            env = dict(LONG, WN_CRASH_TEST="av", WN_CRASH_TEST_DELAY_MS=DELAY_MS)
            cls.results[free] = (data_dir,) + run_open_stdin(env, data_dir)[:3]

        if len(cls.mounted) == len(cls.FREE_KIB):
            with concurrent.futures.ThreadPoolExecutor(max_workers=len(cls.FREE_KIB)) as pool:
                list(pool.map(one, cls.FREE_KIB))

    @classmethod
    def tearDownClass(cls):
        for folder in cls.mounted:
            subprocess.run(["umount", folder], capture_output=True)
        shutil.rmtree(cls.root, ignore_errors=True)

    def test_the_report_comes_first(self):
        if len(self.mounted) != len(self.FREE_KIB):
            self.skipTest("a tmpfs could not be mounted here (it needs root)")
        for free in self.FREE_KIB:
            with self.subTest(free_kib=free):
                data_dir, code, _out, err = self.results[free]
                self.assertEqual(code, KINDS["av"][2], err)
                files = crash_files(data_dir)
                self.assertEqual([f for f in files if not f.endswith(".log")], [], files)
                notice = lines_of(err)
                if free == 0:
                    self.assertEqual(files, [])
                    self.assertRegex(notice[-1], "^Crash report could not be written to: ")
                    continue
                self.assertEqual(len(files), 1, files)
                path = os.path.join(data_dir, "Crashes", files[0])
                self.assertEqual(notice[-1], "Crash report: " + zorvtest.host_path(path))
                with open(path, "rb") as f:
                    text = f.read().decode("utf-8")
                self.assertIn("\r\n  Kind: Access violation\r\n", text)
                self.assertNotIn("\nMinidump:", text)


class StartUpPruning(unittest.TestCase):
    def test_only_this_programs_oldest_crashes_go(self):
        with tempfile.TemporaryDirectory(prefix="zorv-crash-prune-") as data_dir:
            folder = os.path.join(data_dir, "Crashes")
            os.makedirs(os.path.join(folder, "x-crash-y"))
            ours = []
            for day in range(1, 13):
                stem = "zorvane-crash-202601%02d-120000" % day
                ours.append(stem)
                for ext in ("log", "dmp"):
                    with open(os.path.join(folder, stem + "." + ext), "w") as f:
                        f.write("x")
            foreign = ["notes-crash-summary.txt", "other-crash-20200101-000000.log", "zorvane-crash-notes.log"]
            for name in foreign:
                with open(os.path.join(folder, name), "w") as f:
                    f.write("keep me")
            code, _out, _err = zorvtest.run_zorv(["--version"], data_dir=data_dir, timeout=RUN_BOUND)
            self.assertEqual(code, 0)
            left = crash_files(data_dir)
            expected = sorted([s + "." + e for s in ours[2:] for e in ("log", "dmp")] + foreign + ["x-crash-y"])
            self.assertEqual(left, expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
