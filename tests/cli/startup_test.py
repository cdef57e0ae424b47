"""The real executable: start-up, version and the exit code of a bare call."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402


def text(data):
    # Standard output is in text mode on Windows: lines end in CR LF there.
    return data.replace(b"\r\n", b"\n").decode("utf-8")


class Startup(unittest.TestCase):
    def test_version_text_and_json(self):
        code, out, err = zorvtest.run_zorv(["--version"])
        self.assertEqual((code, text(out), err), (0, "Zorvane 1.1.1 (build 10110)\n", b""))
        code, out, err = zorvtest.run_zorv(["-V", "--json", "ignored"])
        self.assertEqual(code, 0)
        self.assertEqual(text(out), '{"build":10110,"engine_build":10110,"engine_version":"1.1.1",'
                                    '"file_version":"1.1.1.0","version":"1.1.1"}\n')

    def test_bare_call_prints_usage_and_exits_2(self):
        code, out, err = zorvtest.run_zorv([])
        self.assertEqual(code, 2)
        self.assertTrue(text(out).startswith("Usage:\n  zorv --version [--json]\n"))
        self.assertEqual(err, b"")

    def test_non_ascii_tool_name_survives_start_up(self):
        # Arguments are read as UTF-16 on Windows and converted once; the name comes back intact.
        code, out, err = zorvtest.run_zorv(["caf\u00e9_\U0001F600"])
        self.assertEqual(code, 2)
        self.assertIn("caf\u00e9_\U0001F600", err.decode("utf-8"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
