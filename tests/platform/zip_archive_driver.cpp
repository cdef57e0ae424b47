// Writes the archives that zip_check.py inspects with Python's zipfile and unzip.
// Usage: zip_archive_driver <folder>. Exit code 0 when every archive was written as expected.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/zip_writer.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Must match big_member() in zip_check.py.
std::vector<std::uint8_t> BigMember() {
    // 3 * 1024 * 1024 + 17 = 3145745 bytes, each derived only from its index, so the checker can
    // rebuild the same bytes and compare them with what it extracts.
    std::vector<std::uint8_t> data(3 * 1024 * 1024 + 17);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 31 + i / 7) & 0xFF);
    return data;
}

bool Expect(bool condition, const char* what) {
    if (!condition) std::fprintf(stderr, "zip_archive_driver: %s\n", what);
    return condition;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit 2 marks a wrong argument count, kept apart from 1, which means an archive did not come
    // out as expected.
    if (argc != 2) return 2;
    const std::filesystem::path folder(argv[1]);
    using wn::platform::WriteZip;
    using wn::platform::ZipEntry;
    bool ok = true;

    // Even an empty entry list must produce an archive.
    ok &= Expect(WriteZip(folder / "empty.zip", {}), "empty.zip");

    // The list covers a plain file, a non-ASCII name, an empty member, the name dup.txt given
    // twice with different contents, and the large member.
    const std::vector<ZipEntry> members = {
        {"readme.txt", Bytes("hello\n")},
        {"folder/\xC3\xBCn\xC3\xAF"
         "c\xC3\xB8"
         "d\xC3\xA9 \xE2\x80\x93 \xE5\x90\x8D\xE5\x89\x8D.txt",
         Bytes("utf-8 name")},
        {"empty.bin", {}},
        {"dup.txt", Bytes("first")},
        {"dup.txt", Bytes("second")},
        {"big.bin", BigMember()},
    };
    ok &= Expect(WriteZip(folder / "members.zip", members), "members.zip");

    std::vector<ZipEntry> many;
    // 65535 entries fill the 16-bit entry count; the spare slot holds the member pushed after
    // many.zip is written.
    many.reserve(65536);
    for (int i = 0; i < 65535; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "m/%05d.txt", i);
        many.push_back({name, Bytes(std::to_string(i))});
    }
    ok &= Expect(WriteZip(folder / "many.zip", many), "many.zip");
    many.push_back({"one-too-many.txt", {}});
    ok &= Expect(!WriteZip(folder / "too-many.zip", many), "too-many.zip was written");

    for (const char* name : {"../escape.txt", "/abs.txt", "C:/drive.txt", "a\\b.txt", "a/../../x.txt"}) {
        // Each of these names must make WriteZip fail; all of them reuse the same target name.
        ok &= Expect(!WriteZip(folder / "unsafe.zip", {{name, Bytes("x")}}), name);
    }
    // ok is false if any Expect failed, and every failure has already been printed to stderr.
    return ok ? 0 : 1;
}
