"""The crash-logs archive checked with Python's zipfile and unzip -t, and the crash dialog (Windows,
under Wine with a display) driven by messages from the crash probe."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402

PROBE = sys.argv.pop(1) if len(sys.argv) > 1 else ""
WINDOWS = zorvtest.UNDER_WINE
STEM = "zorvane-crash-20260102-030405"
MEMBER_LIMIT = 1000
MIB = 1024 * 1024


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def run_probe(args, data_dir):
    return zorvtest.run_bounded(zorvtest.command(PROBE, args), env=zorvtest.clean_env(data_dir), timeout=180)


@unittest.skipUnless(PROBE, "needs the crash probe")
class Archive(unittest.TestCase):
    def test_members_order_limits_and_names(self):
        with tempfile.TemporaryDirectory(prefix="zorv-archive-") as root:
            crashes = os.path.join(root, "Crashes")
            os.makedirs(crashes)
            files = {
                STEM + ".log": b"the report\r\n",
                STEM + ".dmp": b"MDMP dump",
                STEM + ".zip": b"an older archive of this crash",
                STEM + ".txt": b"t" * (MEMBER_LIMIT + 1),
                "zorvane-crash-20260101-000000.log": b"earlier report",
                "zorvane-crash-20260101-000000.dmp": b"earlier dump",
                "zorvane-crash-20260101-000000-2.log": b"earlier report, same second",
                "other-crash-20200101-000000.log": b"another program's report",
                "notes-crash-x.log": b"someone's notes",
            }
            for name, data in files.items():
                write(os.path.join(crashes, name), data)
            log = bytes((i * 7) % 251 for i in range(MIB + MIB // 2))
            write(os.path.join(root, "app.log"), log)
            archive = os.path.join(root, "out.zip")

            code, _out, err = run_probe(["archive", zorvtest.host_path(os.path.join(crashes, STEM + ".log")),
                                         zorvtest.host_path(archive), zorvtest.host_path(os.path.join(root, "app.log")),
                                         str(MEMBER_LIMIT)], root)
            self.assertEqual(code, 0, err)

            with zipfile.ZipFile(archive) as z:
                self.assertIsNone(z.testzip())
                self.assertEqual(z.namelist(), [
                    STEM + "/" + STEM + ".log",
                    STEM + "/" + STEM + ".dmp",
                    STEM + "/app.log",
                    "earlier/zorvane-crash-20260101-000000-2.log",
                    "earlier/zorvane-crash-20260101-000000.log",
                    STEM + "/" + STEM + "-2.log",
                    STEM + "/" + STEM + "-3.log",
                    STEM + "/evil.txt",
                    STEM + "/win.ini",
                    STEM + "/attachment",
                    STEM + "/skipped.txt",
                ])
                self.assertEqual(z.read(STEM + "/" + STEM + ".log"), b"the report\r\n")
                self.assertEqual(z.read(STEM + "/app.log"), log[-MIB:])
                self.assertEqual(z.read(STEM + "/" + STEM + "-2.log"), b"first attachment")
                self.assertEqual(z.read(STEM + "/" + STEM + "-3.log"), b"second attachment")
                self.assertEqual(z.read(STEM + "/evil.txt"), b"evil")
                skipped = z.read(STEM + "/skipped.txt").decode("utf-8")
                self.assertIn(STEM + "/" + STEM + ".txt (1001 bytes)", skipped)
                self.assertIn(STEM + "/big.bin (1001 bytes)", skipped)
                for info in z.infolist():
                    self.assertFalse(info.filename.startswith(("/", "..")) or "\\" in info.filename or ":" in info.filename)
            if shutil.which("unzip"):
                result = subprocess.run(["unzip", "-t", archive], capture_output=True, timeout=60)
                self.assertEqual(result.returncode, 0, result.stdout)


def scale(n, dpi):
    return (n * dpi + 48) // 96


@unittest.skipUnless(PROBE and WINDOWS, "the crash dialog is a Windows dialog")
class Dialog(unittest.TestCase):
    def open_dialog(self, root, help_target):
        out = os.path.join(root, "seen.json")
        code, _out, err = run_probe(["dialog", zorvtest.host_path(root), help_target, zorvtest.host_path(out)], root)
        self.assertEqual(code, 0, err)
        with open(out, encoding="utf-8") as f:
            return json.load(f)

    def test_every_button_and_the_layout(self):
        with tempfile.TemporaryDirectory(prefix="zorv-dialog-") as root:
            seen = self.open_dialog(root, "https://example.invalid/help")
            self.assertTrue(seen["found"])
            print("dialog at %d DPI, client %s" % (seen["dpi"], seen["client"]))
            for cid, control in sorted(seen["controls"].items(), key=lambda kv: int(kv[0])):
                print("  %3s %-6s %s %s" % (cid, control["class"], control["rect"], control.get("text", "")))
            self.assertEqual(seen["title"], "Zorvane")
            self.assertEqual(seen["style"] & 0x90C80000, 0x90C80000)  # the system adds WS_CLIPSIBLINGS
            controls = seen["controls"]
            classes = {cid: c["class"].lower() for cid, c in controls.items()}
            self.assertEqual(classes, {"200": "static", "201": "static", "202": "static", "203": "edit", "100": "button",
                                       "104": "button", "103": "button", "101": "button", "102": "button",
                                       "2": "button"})
            self.assertEqual(controls["203"]["style"] & 0x0844, 0x0844)  # multi-line, read-only, auto scroll
            self.assertEqual(controls["201"]["text"], "Zorvane has stopped because of an unexpected error.")
            self.assertEqual(controls["202"]["text"],
                             "A crash report was saved. Copy the details below and share them when you ask for help.")
            self.assertEqual([controls[i]["text"] for i in ("100", "104", "103", "101", "102", "2")],
                             ["Copy Details", "Copy Crash Logs", "Save Crash Logs...", "Open Report Folder", "Get Help",
                              "Close"])
            self.assertEqual(seen["details"], "Zorvane crash report\r\n====================\r\nKind: test\r\n")
            self.assertEqual((seen["default_id"], seen["focus_id"]), (2, 100))

            # Layout, from the dialog's own lengths at its DPI.
            dpi = seen["dpi"]
            s = lambda n: scale(n, dpi)  # noqa: E731
            width, height = seen["client"]
            self.assertEqual(controls["200"]["rect"], [s(16), s(16), s(32), s(32)])
            self.assertEqual(controls["201"]["rect"], [s(64), s(18), width - s(80), s(22)])
            self.assertEqual(controls["202"]["rect"], [s(64), s(44), width - s(80), s(44)])
            close = controls["2"]["rect"]
            self.assertEqual((close[0] + close[2], close[1] + close[3], close[3]), (width - s(16), height - s(16), s(30)))
            # The buttons flow in rows beside Close; a narrow work area (or a high DPI) wraps them.
            flow = [controls[i]["rect"] for i in ("100", "104", "103", "101", "102")]
            limit = s(16) + (width - s(32)) - close[2] - s(8)
            self.assertEqual(flow[0][0], s(16))
            for left, right in zip(flow, flow[1:]):
                same_row = (right[0], right[1]) == (left[0] + left[2] + s(8), left[1])
                new_row = (right[0], right[1]) == (s(16), left[1] + s(30) + s(8))
                self.assertTrue(same_row or new_row, (left, right))
                if new_row:
                    self.assertGreater(left[0] + left[2] + s(8) + right[2], limit)
            for rect in flow:
                self.assertGreaterEqual(rect[2], s(96))
                self.assertLessEqual(rect[0] + rect[2], limit)
                self.assertEqual(rect[3], s(30))
            self.assertEqual(flow[-1][1] + s(30), height - s(16))
            details = controls["203"]["rect"]
            self.assertEqual(details, [s(16), s(96), width - s(32), flow[0][1] - s(8) - s(96)])

            # What each button did.
            self.assertEqual(seen["copy_details"]["caption"], "Copied")
            self.assertEqual(seen["copy_details"]["text"], seen["details"])
            self.assertEqual(seen["copy_logs"]["caption"], "Copied")
            archive = os.path.join(root, STEM + ".zip")
            self.assertEqual(seen["copy_logs"]["files"], [zorvtest.host_path(archive)])
            with zipfile.ZipFile(archive) as z:
                self.assertEqual(z.namelist()[0], STEM + "/" + STEM + ".log")
            report = zorvtest.host_path(os.path.join(root, STEM + ".log"))
            self.assertEqual(seen["shell"], [["explorer.exe", '/select,"%s"' % report],
                                             ["https://example.invalid/help", ""]])
            self.assertTrue(seen["save"]["picker"], seen["save"])
            self.assertTrue(seen["save"]["saved_caption"], seen["save"])
            # The name typed had no extension: the save dialog added the default one.
            with zipfile.ZipFile(os.path.join(root, "saved.zip")) as z:
                self.assertIsNone(z.testzip())
            self.assertFalse(os.path.exists(os.path.join(root, "saved")))
            self.assertTrue(seen["captions_restored"])
            # With the clipboard held elsewhere a failed Copy Details says nothing; Copy Crash Logs tells
            # its failure. Neither caption changes.
            self.assertEqual(seen["clipboard_held"], {
                "copy_details": {"caption": "Copy Details", "box": ""},
                "copy_logs": {"caption": "Copy Crash Logs", "box": "The crash logs could not be copied."},
            })
            self.assertTrue(seen["closed_by_default"])

    def test_without_help_the_button_is_hidden_and_out_of_the_flow(self):
        with tempfile.TemporaryDirectory(prefix="zorv-dialog-") as root:
            seen = self.open_dialog(root, "-")
            controls = seen["controls"]
            self.assertFalse(controls["102"]["visible"])
            self.assertTrue(controls["101"]["visible"])
            self.assertEqual([call[0] for call in seen["shell"]], ["explorer.exe"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
