/*
 * Checks SaveToolImages, which writes a tool's image results into a folder under names that never
 * replace an existing entry and reports the written paths as a JSON array of UTF-8 strings. A name
 * joins the cleaned tool name, the image's position counted from 1, and an extension from the MIME
 * type. When that plain name is taken, a "-2", "-3" suffix is added. The tests cover taken names,
 * concurrent callers, a dangling link, a failure partway through a call and a folder that cannot
 * be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "automation/tool_images.h"
#include "platform/atomic_file.h"
#include "platform/path_text.h"
#include "test_support/temp_folder.h"

namespace wn::automation {
namespace {

namespace fs = std::filesystem;
using platform::Json;

class ToolImagesTest : public test_support::TempFolderTest {
  protected:
    // Keeps only the file name of each saved path, so expectations do not depend on where the
    // temporary folder is.
    static std::vector<std::string> Names(const Json& saved) {
        std::vector<std::string> names;
        for (const auto& path : saved.AsArray())
            names.push_back(platform::PathFromUtf8(path.AsString()).filename().string());
        return names;
    }
    // Not made yet: a test makes it, or has it made.
    const fs::path root_ = folder_ / "images";
};

ToolImage Image(std::string mime, std::string bytes) {
    // The characters of the string become the image bytes unchanged.
    return ToolImage{std::move(mime), std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

TEST_F(ToolImagesTest, NamesNeverOverwriteAnything) {
    const std::vector<ToolImage> images = {Image("image/png", "one"), Image("image/png", "two")};
    Json saved;
    std::string error;
    // The first call into an empty folder takes the plain names. Later calls with the same names
    // find them taken, and each image gets the smallest free suffix, -2 and then -3.
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error)) << error;
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1.png", "frame_image-2.png"}));
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-2.png", "frame_image-2-2.png"}));
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-3.png", "frame_image-2-3.png"}));
    // The -2-3 file holds the second image's bytes, so suffixes keep each image at its own
    // position.
    std::ifstream in(root_ / "out" / "frame_image-2-3.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "two");
    // The saved array holds full paths, not bare file names.
    EXPECT_EQ(saved.At(0).AsString(), platform::PathToUtf8(root_ / "out" / "frame_image-1-3.png"));
}

TEST_F(ToolImagesTest, ExtensionsBaseNamesAndEmptyData) {
    // Because a directory occupies the plain name, the empty image goes to -1-2. Its data is
    // empty, but a zero-byte file is still written.
    fs::create_directories(root_ / "frame_image-1.png");  // a directory in the way counts too
    Json saved;
    ASSERT_TRUE(SaveToolImages("frame_image", {Image("image/png", "")}, root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-2.png"}));
    EXPECT_EQ(fs::file_size(root_ / "frame_image-1-2.png"), 0u);
    // An empty tool name falls back to "tool-image". Only lower-case image/jpeg and image/png get
    // named extensions here, so IMAGE/PNG and image/gif get .bin. Each call overwrites saved with
    // only its own paths.
    ASSERT_TRUE(SaveToolImages("", {Image("image/jpeg", "j"), Image("IMAGE/PNG", "p"), Image("image/gif", "g")}, root_,
                               &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"tool-image-1.jpg", "tool-image-2.bin", "tool-image-3.bin"}));
    // Each disallowed byte becomes one underscore: the space, the slash and both bytes of the
    // final two-byte character, which gives a_b___.
    ASSERT_TRUE(SaveToolImages("a b/\xc3\xa9", {Image("image/png", "x")}, root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"a_b___-1.png"}));
}

TEST_F(ToolImagesTest, NothingToSaveCreatesNothing) {
    // Starting saved as a string shows that even an empty save replaces it with an empty array,
    // and no folder is made.
    Json saved = Json("stale");
    EXPECT_TRUE(SaveToolImages("t", {}, root_ / "never", &saved));
    EXPECT_TRUE(saved.IsArray());
    EXPECT_EQ(saved.Size(), 0u);
    EXPECT_FALSE(fs::exists(root_ / "never"));
    // A null output pointer makes the call fail.
    EXPECT_FALSE(SaveToolImages("t", {Image("image/png", "x")}, root_, nullptr));
}

TEST_F(ToolImagesTest, SavesAtOnceIntoOneFolderEachTakeTheirOwnNames) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 6;
    std::vector<std::vector<std::string>> saved(kThreads);
    std::vector<std::string> errors(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied so each thread keeps its own index, while the vectors are shared by
        // reference. Each thread writes only its own slot of saved and errors.
        threads.emplace_back([&, t] {
            const std::string mine = "thread " + std::to_string(t);
            for (int round = 0; round < kRounds; ++round) {
                Json paths;
                if (!SaveToolImages("frame_image", {Image("image/png", mine + " a"), Image("image/png", mine + " b")},
                                    root_, &paths, &errors[t])) {
                    // A thread stops on its first failure, and the error and size checks below
                    // then report it.
                    return;
                }
                for (const auto& path : paths.AsArray()) saved[t].push_back(path.AsString());
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::set<std::string> named;
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(errors[t], "") << t;
        // Eight threads times six rounds times two images gives 96 files, and every reported path
        // must be distinct. Even positions hold the thread's " a" image and odd positions hold the
        // " b" image.
        ASSERT_EQ(saved[t].size(), 2u * kRounds) << t;
        for (std::size_t i = 0; i < saved[t].size(); ++i) {
            EXPECT_TRUE(named.insert(saved[t][i]).second) << "named twice: " << saved[t][i];
            std::ifstream in(platform::PathFromUtf8(saved[t][i]), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                      "thread " + std::to_string(t) + (i % 2 == 0 ? " a" : " b"));
        }
    }
    std::set<std::string> present;
    for (const auto& entry : fs::directory_iterator(root_)) present.insert(platform::PathToUtf8(entry.path()));
    // The folder holds exactly the reported files, so racing saves leave no temporary or extra
    // file behind.
    EXPECT_EQ(present, named);
}

#ifndef _WIN32
TEST_F(ToolImagesTest, ALinkWithNothingBehindItIsNotWrittenThrough) {
    fs::create_directories(root_);
    // A dangling link at the plain name counts as taken. The file it points at is never created,
    // and the link itself stays in place.
    fs::create_symlink(root_ / "elsewhere.png", root_ / "frame_image-1.png");
    Json saved;
    ASSERT_TRUE(SaveToolImages("frame_image", {Image("image/png", "x")}, root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-2.png"}));
    EXPECT_FALSE(fs::exists(root_ / "elsewhere.png"));
    EXPECT_TRUE(fs::is_symlink(root_ / "frame_image-1.png"));
}
#endif

TEST_F(ToolImagesTest, AFailedCallLeavesNoImageOfItsOwn) {
    fs::create_directories(root_);
    // Another writer's file holds the first plain name, so the first image would become -1-2.png.
    std::ofstream(root_ / "frame_image-1.png") << "theirs";
    // The second image cannot get a temporary file: a folder sits at its name.
    fs::create_directories(platform::TempSiblingPath(root_ / "frame_image-2.jpg"));
    Json saved;
    std::string error;
    EXPECT_FALSE(
        SaveToolImages("frame_image", {Image("image/png", "one"), Image("image/jpeg", "two")}, root_, &saved, &error));
    // The failed call removes the -1-2.png it had already written, reports no paths, and leaves
    // the other writer's file untouched.
    EXPECT_EQ(error, "an image result could not be written");
    EXPECT_TRUE(saved.IsArray());
    EXPECT_EQ(saved.Size(), 0u);
    EXPECT_FALSE(fs::exists(root_ / "frame_image-1-2.png"));
    std::ifstream in(root_ / "frame_image-1.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs");
}

TEST_F(ToolImagesTest, AFileInPlaceOfTheFolderFails) {
    fs::create_directories(root_);
    std::ofstream(root_ / "file") << "x";
    Json saved;
    std::string error;
    // A regular file used as a parent component makes the output folder impossible to create.
    EXPECT_FALSE(SaveToolImages("t", {Image("image/png", "x")}, root_ / "file" / "sub", &saved, &error));
    EXPECT_EQ(error, "the image output directory could not be created");
}

}  // namespace
}  // namespace wn::automation
