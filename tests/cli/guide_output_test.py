"""Runs zorv guide and zorv user-guide (natively or under Wine) and checks their output.

The text forms are compared with golden files; ZORV_UPDATE_GOLDEN=1 rewrites them instead.
"""
import json
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", os.path.dirname(os.path.dirname(HERE))), "tools"))
from zorvtest import run_zorv  # noqa: E402

GOLDEN = os.path.join(HERE, "golden")


def run_text(args):
    code, out, err = run_zorv(args)
    # The console runtime under Wine writes CRLF line ends.
    return code, out.replace(b"\r\n", b"\n").decode("utf-8"), err.replace(b"\r\n", b"\n").decode("utf-8")


class GuideOutput(unittest.TestCase):
    maxDiff = None

    def check_golden(self, args, name):
        code, out, err = run_text(args)
        self.assertEqual((code, err), (0, ""))
        path = os.path.join(GOLDEN, name)
        if os.environ.get("ZORV_UPDATE_GOLDEN") == "1":
            with open(path, "w", encoding="utf-8", newline="\n") as f:
                f.write(out)
        with open(path, encoding="utf-8", newline="") as f:
            self.assertEqual(out, f.read())

    def test_guide_text_matches_golden(self):
        self.check_golden(["guide"], "guide.txt")

    def test_user_guide_text_matches_golden(self):
        self.check_golden(["user-guide"], "user_guide.txt")

    def test_guide_json_is_one_line_with_full_coverage(self):
        code, out, err = run_text(["guide", "--json"])
        self.assertEqual((code, err), (0, ""))
        self.assertEqual(out.count("\n"), 1)
        guide = json.loads(out)
        self.assertEqual(list(guide), sorted(guide))
        self.assertEqual(guide["coverage"], {"classified_count": 277, "duplicate_tool_references": [],
                                             "tool_count": 277, "unclassified_tools": [],
                                             "unknown_tool_references": []})
        names = [t["name"] for g in guide["capability_groups"] for t in g["tools"]]
        self.assertEqual(len(names), 277)
        self.assertEqual(len(set(names)), 277)
        self.assertEqual([len(r["steps"]) for r in guide["recipes"]], [13, 7, 7, 6, 5, 9])

    def test_user_guide_json_carries_the_book(self):
        code, out, err = run_text(["user-guide", "--json"])
        self.assertEqual((code, err), (0, ""))
        book = json.loads(out)
        self.assertEqual(book["schema_version"], 1)
        self.assertEqual([p["id"] for p in book["pages"]], [
            "getting-started", "workspace", "project-and-media", "timeline", "playback", "effects", "export",
            "mcp", "agent-workflows", "agent-creative", "agent-trailers", "shortcuts", "third-party-licenses"])
        for page in book["pages"]:
            self.assertEqual(sorted(page), ["id", "markdown", "section", "title"])
            self.assertTrue(page["markdown"].startswith("# " + page["title"] + "\n"))
            for leftover in ("{Primary}", "{Alternate}", "{Shift}"):
                self.assertNotIn(leftover, page["markdown"])
        # The JSON examples in the pages are real JSON.
        for page in book["pages"]:
            for block in page["markdown"].split("```json\n")[1:]:
                json.loads(block.split("```")[0])

    def test_unknown_options_exit_2(self):
        for args, message in ((["guide", "--bogus", "--help"], "Unknown guide option: --bogus\n"),
                              (["user-guide", "--jsonx"], "Unknown user-guide option: --jsonx\n")):
            code, out, err = run_text(args)
            self.assertEqual((code, out, err), (2, "", message))


if __name__ == "__main__":
    unittest.main(verbosity=2)
