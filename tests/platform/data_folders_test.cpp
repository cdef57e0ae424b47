#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/environment.h"
#include "platform/path_text.h"

namespace wn::platform {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterApplication();
        std::random_device random;
        root_ = fs::temp_directory_path() / ("zorv-data-" + std::to_string(random()));
        fs::create_directories(root_);
        previousDirectory_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(previousDirectory_);
        EXPECT_TRUE(UnsetEnvironmentUtf8("ZORVANE_DATA_DIR"));
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path root_;
    fs::path previousDirectory_;
};

TEST_F(DataFoldersTest, OverrideHoldsTheRootAndItsFolders) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "d")));
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), root_ / "d");
    for (const char* sub : {"Cache", "Autosave", "Cache/peaks", "Cache/filmstrips", "Cache/proxies", "Cache/previews"}) {
        EXPECT_TRUE(fs::is_directory(root_ / "d" / PathFromUtf8(sub))) << sub;
    }
    EXPECT_EQ(folders->workspacesFile, folders->secondWorkspacesFile);
    EXPECT_EQ(PathFromWide(folders->settingsFile), root_ / "d" / "settings.json");
    EXPECT_TRUE(fs::is_directory(PathFromWide(folders->tempFolder)));
    EXPECT_EQ(PathFromWide(folders->tempFolder).filename(), "Zorvane");
    EXPECT_FALSE(folders->executableFolder.empty());
}

TEST_F(DataFoldersTest, RelativeOverrideIsMadeAbsoluteOnce) {
    fs::current_path(root_);
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", "rel-data"));
    const auto first = ResolveDataFolders();
    ASSERT_TRUE(first);
    EXPECT_TRUE(PathFromWide(first->root).is_absolute());
    EXPECT_TRUE(fs::is_directory(root_ / "rel-data"));
    fs::create_directories(root_ / "elsewhere");
    fs::current_path(root_ / "elsewhere");
    const auto second = ResolveDataFolders();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->root, first->root);
}

TEST_F(DataFoldersTest, OnlyTheRootCanStandInTheWay) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "d")));
    fs::create_directories(root_ / "d");
    std::ofstream(root_ / "d" / "Cache") << "x";
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), root_ / "d");
    EXPECT_TRUE(fs::is_regular_file(root_ / "d" / "Cache"));
    EXPECT_TRUE(fs::is_directory(root_ / "d" / "Autosave"));

    std::ofstream(root_ / "file") << "x";
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "file")));
    EXPECT_FALSE(ResolveDataFolders());
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "file" / "below")));
    EXPECT_FALSE(ResolveDataFolders());
}

#ifndef _WIN32
TEST_F(DataFoldersTest, ACacheOnAMissingDriveIsPassedOver) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "d")));
    fs::create_directories(root_ / "d" / "Cache");
    fs::create_symlink(root_ / "unplugged" / "proxies", root_ / "d" / "Cache" / "proxies");
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_TRUE(fs::is_directory(root_ / "d" / "Cache" / "previews"));
    EXPECT_FALSE(fs::exists(root_ / "unplugged"));
}
#endif

TEST_F(DataFoldersTest, TheRootAloneCreatesNothing) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(root_ / "d")));
    const auto root = ResolveDataRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(PathFromWide(*root), root_ / "d");
    EXPECT_FALSE(fs::exists(root_ / "d"));
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->root, *root);
}

#ifndef _WIN32
TEST_F(DataFoldersTest, EmptyOverrideFallsBackToLocalAppData) {
    const auto previous = GetEnvironmentUtf8("LOCALAPPDATA");
    ASSERT_TRUE(SetEnvironmentUtf8("LOCALAPPDATA", PathToUtf8(root_ / "local")));
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", ""));
    EXPECT_EQ(ResolveDataRoot(), (root_ / "local" / "Zorvane").wstring());
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), root_ / "local" / "Zorvane");
    EXPECT_TRUE(fs::is_directory(root_ / "local" / "Zorvane" / "Cache" / "previews"));
    if (previous) {
        EXPECT_TRUE(SetEnvironmentUtf8("LOCALAPPDATA", *previous));
    } else {
        EXPECT_TRUE(UnsetEnvironmentUtf8("LOCALAPPDATA"));
    }
}
#endif

}  // namespace
}  // namespace wn::platform
