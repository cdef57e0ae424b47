#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "automation/tool_images.h"
#include "platform/path_text.h"

namespace wn::automation {
namespace {

namespace fs = std::filesystem;
using platform::Json;

class ToolImagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        root_ = fs::temp_directory_path() / ("zorv-images-" + std::to_string(random()));
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    static std::vector<std::string> Names(const Json& saved) {
        std::vector<std::string> names;
        for (const auto& path : saved.AsArray()) names.push_back(platform::PathFromUtf8(path.AsString()).filename().string());
        return names;
    }
    fs::path root_;
};

ToolImage Image(std::string mime, std::string bytes) {
    return ToolImage{std::move(mime), std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

TEST_F(ToolImagesTest, NamesNeverOverwriteAnything) {
    const std::vector<ToolImage> images = {Image("image/png", "one"), Image("image/png", "two")};
    Json saved;
    std::string error;
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error)) << error;
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1.png", "frame_image-2.png"}));
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-2.png", "frame_image-2-2.png"}));
    ASSERT_TRUE(SaveToolImages("frame_image", images, root_ / "out", &saved, &error));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-3.png", "frame_image-2-3.png"}));
    std::ifstream in(root_ / "out" / "frame_image-2-3.png", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "two");
    EXPECT_EQ(saved.At(0).AsString(), platform::PathToUtf8(root_ / "out" / "frame_image-1-3.png"));
}

TEST_F(ToolImagesTest, ExtensionsBaseNamesAndEmptyData) {
    fs::create_directories(root_ / "frame_image-1.png");  // a directory in the way counts too
    Json saved;
    ASSERT_TRUE(SaveToolImages("frame_image", {Image("image/png", "")}, root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"frame_image-1-2.png"}));
    EXPECT_EQ(fs::file_size(root_ / "frame_image-1-2.png"), 0u);
    ASSERT_TRUE(SaveToolImages("", {Image("image/jpeg", "j"), Image("IMAGE/PNG", "p"), Image("image/gif", "g")},
                               root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"tool-image-1.jpg", "tool-image-2.bin", "tool-image-3.bin"}));
    ASSERT_TRUE(SaveToolImages("a b/\xc3\xa9", {Image("image/png", "x")}, root_, &saved));
    EXPECT_EQ(Names(saved), (std::vector<std::string>{"a_b___-1.png"}));
}

TEST_F(ToolImagesTest, NothingToSaveCreatesNothing) {
    Json saved = Json("stale");
    EXPECT_TRUE(SaveToolImages("t", {}, root_ / "never", &saved));
    EXPECT_TRUE(saved.IsArray());
    EXPECT_EQ(saved.Size(), 0u);
    EXPECT_FALSE(fs::exists(root_ / "never"));
    EXPECT_FALSE(SaveToolImages("t", {Image("image/png", "x")}, root_, nullptr));
}

TEST_F(ToolImagesTest, AFileInPlaceOfTheFolderFails) {
    fs::create_directories(root_);
    std::ofstream(root_ / "file") << "x";
    Json saved;
    std::string error;
    EXPECT_FALSE(SaveToolImages("t", {Image("image/png", "x")}, root_ / "file" / "sub", &saved, &error));
    EXPECT_EQ(error, "the image output directory could not be created");
}

}  // namespace
}  // namespace wn::automation
