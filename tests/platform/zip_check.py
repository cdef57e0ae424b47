"""Checks the archives written by zip_archive_driver with Python's zipfile and with `unzip -t`."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.join(os.environ.get("ZORV_SOURCE_DIR", "."), "tools"))
import zorvtest  # noqa: E402

DRIVER = sys.argv.pop(1) if len(sys.argv) > 1 else ""


def big_member():
    return bytes(((i * 31 + i // 7) & 0xFF) for i in range(3 * 1024 * 1024 + 17))


class ZipArchives(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="zorv-zip-")
        rc, _, err = zorvtest.run_bounded(zorvtest.command(DRIVER, [zorvtest.host_path(cls.folder)]), timeout=600)
        if rc != 0:
            raise AssertionError("driver failed: %r" % err)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def test_only_expected_files_remain(self):
        # refused archives were never created and no temporary sibling is left behind
        self.assertEqual(sorted(os.listdir(self.folder)), ["empty.zip", "many.zip", "members.zip"])

    def test_empty_archive_is_the_end_record_alone(self):
        with open(self.path("empty.zip"), "rb") as f:
            data = f.read()
        self.assertEqual(data, b"PK\x05\x06" + bytes(18))
        with zipfile.ZipFile(self.path("empty.zip")) as z:
            self.assertEqual(z.infolist(), [])

    def test_members_read_back(self):
        expected = [
            ("readme.txt", b"hello\n"),
            ("folder/\u00fcn\u00efc\u00f8d\u00e9 \u2013 \u540d\u524d.txt", b"utf-8 name"),
            ("empty.bin", b""),
            ("dup.txt", b"first"),
            ("dup.txt", b"second"),
            ("big.bin", big_member()),
        ]
        with zipfile.ZipFile(self.path("members.zip")) as z:
            self.assertIsNone(z.testzip())
            infos = z.infolist()
            self.assertEqual([i.filename for i in infos], [n for n, _ in expected])
            stamps = {i.date_time for i in infos}
            self.assertEqual(len(stamps), 1)
            self.assertGreaterEqual(next(iter(stamps))[0], 1980)
            for info, (_, data) in zip(infos, expected):
                self.assertEqual(info.flag_bits, 0x0800)
                self.assertEqual(info.compress_type, zipfile.ZIP_STORED)
                self.assertEqual((info.create_version, info.create_system, info.extract_version), (20, 0, 20))
                self.assertEqual(info.extra, b"")
                self.assertEqual(info.file_size, len(data))
                self.assertEqual(info.compress_size, len(data))
                self.assertEqual(z.open(info).read(), data)
            self.assertEqual(infos[2].CRC, 0)

    def test_many_members(self):
        with zipfile.ZipFile(self.path("many.zip")) as z:
            self.assertIsNone(z.testzip())
            names = z.namelist()
            self.assertEqual(len(names), 65535)
            self.assertEqual(names[0], "m/00000.txt")
            self.assertEqual(names[-1], "m/65534.txt")
            self.assertEqual(z.read("m/12345.txt"), b"12345")

    @unittest.skipUnless(shutil.which("unzip"), "unzip is not installed")
    def test_unzip_accepts_archives(self):
        for name in ("members.zip", "many.zip"):
            proc = subprocess.run(["unzip", "-tq", self.path(name)], capture_output=True, timeout=600)
            self.assertEqual(proc.returncode, 0, proc.stdout + proc.stderr)


if __name__ == "__main__":
    unittest.main()
