/*
 * Tests how the data root is chosen from ZORVANE_DATA_DIR and which folders ResolveDataFolders
 * creates under it, each test in a fresh temporary folder. The fixture registers the application
 * first. Afterwards it restores the working directory and unsets the override, so a test that
 * changes either leaves nothing behind for the next. Cases cover a relative override, a plain file
 * where the root or a subfolder should be, a dangling cache link, resolving the root without
 * creating it, and an empty override.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app_identity.h"
#include "platform/data_folders.h"
#include "platform/environment.h"
#include "platform/path_text.h"
#include "test_support/temp_folder.h"

namespace wn::platform {
namespace {

namespace fs = std::filesystem;

class DataFoldersTest : public test_support::TempFolderTest {
  protected:
    void SetUp() override {
        RegisterApplication();
        previousDirectory_ = fs::current_path();
    }
    void TearDown() override {
        fs::current_path(previousDirectory_);
        EXPECT_TRUE(UnsetEnvironmentUtf8("ZORVANE_DATA_DIR"));
    }
    fs::path previousDirectory_;
};

TEST_F(DataFoldersTest, OverrideHoldsTheRootAndItsFolders) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "d")));
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), folder_ / "d");
    for (const char* sub :
         {"Cache", "Autosave", "Cache/peaks", "Cache/filmstrips", "Cache/proxies", "Cache/previews"}) {
        EXPECT_TRUE(fs::is_directory(folder_ / "d" / PathFromUtf8(sub))) << sub;
    }
    // Under an override both workspace file paths are the same.
    EXPECT_EQ(folders->workspacesFile, folders->secondWorkspacesFile);
    EXPECT_EQ(PathFromWide(folders->settingsFile), folder_ / "d" / "settings.json");
    EXPECT_TRUE(fs::is_directory(PathFromWide(folders->tempFolder)));
    EXPECT_EQ(PathFromWide(folders->tempFolder).filename(), "Zorvane");
    EXPECT_FALSE(folders->executableFolder.empty());
}

TEST_F(DataFoldersTest, RelativeOverrideIsMadeAbsoluteOnce) {
    // Run from inside the temporary folder so rel-data resolves there.
    fs::current_path(folder_);
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", "rel-data"));
    const auto first = ResolveDataFolders();
    ASSERT_TRUE(first);
    EXPECT_TRUE(PathFromWide(first->root).is_absolute());
    EXPECT_TRUE(fs::is_directory(folder_ / "rel-data"));
    fs::create_directories(folder_ / "elsewhere");
    fs::current_path(folder_ / "elsewhere");
    // Resolved again from another directory, the root is still the first absolute path, not
    // rel-data under elsewhere.
    const auto second = ResolveDataFolders();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->root, first->root);
}

TEST_F(DataFoldersTest, OnlyTheRootCanStandInTheWay) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "d")));
    fs::create_directories(folder_ / "d");
    // A plain file named Cache blocks that subfolder, yet resolving still succeeds, leaves the
    // file alone and creates the other folders.
    std::ofstream(folder_ / "d" / "Cache") << "x";
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), folder_ / "d");
    EXPECT_TRUE(fs::is_regular_file(folder_ / "d" / "Cache"));
    EXPECT_TRUE(fs::is_directory(folder_ / "d" / "Autosave"));

    std::ofstream(folder_ / "file") << "x";
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "file")));
    // A file as the root, or a root path below a file, makes the whole resolve fail.
    EXPECT_FALSE(ResolveDataFolders());
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "file" / "below")));
    EXPECT_FALSE(ResolveDataFolders());
}

#ifndef _WIN32
TEST_F(DataFoldersTest, ACacheOnAMissingDriveIsPassedOver) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "d")));
    fs::create_directories(folder_ / "d" / "Cache");
    // The proxies link points into a folder that does not exist; resolving passes over it, still
    // makes the other cache folders and does not create the link's target.
    fs::create_symlink(folder_ / "unplugged" / "proxies", folder_ / "d" / "Cache" / "proxies");
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_TRUE(fs::is_directory(folder_ / "d" / "Cache" / "previews"));
    EXPECT_FALSE(fs::exists(folder_ / "unplugged"));
}
#endif

TEST_F(DataFoldersTest, TheRootAloneCreatesNothing) {
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", PathToUtf8(folder_ / "d")));
    const auto root = ResolveDataRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(PathFromWide(*root), folder_ / "d");
    // ResolveDataRoot only computes the path: the folder is still absent, and the later full
    // resolve yields the same root.
    EXPECT_FALSE(fs::exists(folder_ / "d"));
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(folders->root, *root);
}

#ifndef _WIN32
TEST_F(DataFoldersTest, EmptyOverrideFallsBackToLocalAppData) {
    const auto previous = GetEnvironmentUtf8("LOCALAPPDATA");
    ASSERT_TRUE(SetEnvironmentUtf8("LOCALAPPDATA", PathToUtf8(folder_ / "local")));
    // An empty override counts as none, so the root becomes Zorvane under LOCALAPPDATA, pointed
    // here at the temporary folder; the previous value is put back, or unset, at the end.
    ASSERT_TRUE(SetEnvironmentUtf8("ZORVANE_DATA_DIR", ""));
    EXPECT_EQ(ResolveDataRoot(), (folder_ / "local" / "Zorvane").wstring());
    const auto folders = ResolveDataFolders();
    ASSERT_TRUE(folders);
    EXPECT_EQ(PathFromWide(folders->root), folder_ / "local" / "Zorvane");
    EXPECT_TRUE(fs::is_directory(folder_ / "local" / "Zorvane" / "Cache" / "previews"));
    if (previous) {
        EXPECT_TRUE(SetEnvironmentUtf8("LOCALAPPDATA", *previous));
    } else {
        EXPECT_TRUE(UnsetEnvironmentUtf8("LOCALAPPDATA"));
    }
}
#endif

}  // namespace
}  // namespace wn::platform
