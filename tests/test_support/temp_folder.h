#pragma once
// A fresh temporary folder for a test, removed with all it holds afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace wn::test_support {

class TempFolder {
  public:
    TempFolder() {
        namespace fs = std::filesystem;
        std::random_device random;
        const fs::path base = fs::temp_directory_path();
        // create_directory says whether it made the folder, so two tests never share one.
        for (int attempt = 0; attempt < 100; ++attempt) {
            fs::path candidate = base / ("zorv-gtest-" + std::to_string(random()) + "-" + std::to_string(random()));
            if (fs::create_directory(candidate)) {
                path_ = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("no fresh temporary folder could be made");
    }
    ~TempFolder() {
        MakeRemovable(path_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    // Tests take permissions away from the folder or what it holds; give them back first, or the
    // removal fails and the folder stays behind.
    static void MakeRemovable(const std::filesystem::path& folder) {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        std::error_code walk;
        for (fs::directory_iterator it(folder, walk), end; !walk && it != end; it.increment(walk)) {
            const fs::file_status status = it->symlink_status(ignored);
            if (fs::is_directory(status)) {
                MakeRemovable(it->path());
            } else if (fs::is_regular_file(status)) {
                fs::permissions(it->path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                                ignored);
            }
        }
    }

    std::filesystem::path path_;
};

// A fixture whose tests each get their own temporary folder, `folder_`.
class TempFolderTest : public ::testing::Test {
  protected:
    static void Write(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

  private:
    const TempFolder temp_;

  protected:
    const std::filesystem::path folder_ = temp_.path();
};

}  // namespace wn::test_support
